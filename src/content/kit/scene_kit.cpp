// The shared 3D pieces.
#include "content/kit/scene_kit.h"

#include <random>

namespace content::kit {

// Builds small pieces of a 3D scene as named children of a parent object, and paints simple
// textures pixel by pixel. The object builders share one path: create the child, set its local
// position and angles, then add the component that makes it a mesh, light or camera. The light and
// camera builders return the component, while shape and box return the object. Textures are
// finished before they are returned, ready to hand to a material.
engine::MaterialPtr material(std::string name, Color color, engine::TexturePtr texture, std::string_view shader) {
    auto m = std::make_shared<engine::Material>(std::move(name), std::string(shader));
    m->color = color;
    // Without a texture the material keeps whatever main texture its constructor left it with.
    if (texture) m->setMainTexture(std::move(texture));
    return m;
}

GameObject& shape(GameObject& parent, std::string name, engine::MeshPtr mesh, engine::MaterialPtr mat, Vec3 localPos,
                  Vec3 localEuler) {
    GameObject& o = parent.createChild(std::move(name));
    o.setLocalPosition(localPos);
    o.setLocalEulerAngles(localEuler);
    o.addComponent<engine::MeshRenderer>(std::move(mesh), std::vector<engine::MaterialPtr>{std::move(mat)});
    return o;
}

GameObject& box(GameObject& parent, std::string name, Vec3 size, engine::MaterialPtr mat, Vec3 localPos,
                Vec3 localEuler) {
    return shape(parent, std::move(name), engine::shapes::box(size), std::move(mat), localPos, localEuler);
}

engine::Light& light(GameObject& parent, std::string name, engine::Light::Type type, Color color, float intensity,
                     float range, Vec3 localPos, Vec3 localEuler) {
    GameObject& o = parent.createChild(std::move(name));
    o.setLocalPosition(localPos);
    o.setLocalEulerAngles(localEuler);
    auto& l = o.addComponent<engine::Light>();
    l.type = type;
    l.color = color;
    l.intensity = intensity;
    l.range = range;
    return l;
}

engine::Camera& camera(GameObject& parent, std::string name, Vec3 localPos, Vec3 localEuler, float depth, float fov) {
    GameObject& o = parent.createChild(std::move(name));
    o.setLocalPosition(localPos);
    o.setLocalEulerAngles(localEuler);
    auto& c = o.addComponent<engine::Camera>();
    c.depth = depth;
    c.fieldOfView = fov;
    return c;
}

namespace textures {

engine::TexturePtr tiles(std::string name, Color tile, Color grout, int tilesAcross, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    t->fill(tile);
    // Grout is drawn on the first row and column of each step: 128 pixels with 8 tiles give a step
    // of 16, with lines at 0, 16 and so on to 112. The lower limit of 1 avoids a division by zero,
    // and that of 2 leaves a tile pixel between lines.
    const int step = std::max(2, size / std::max(1, tilesAcross));
    for (int i = 0; i < size; i += step) {
        t->fillRect(i, 0, 1, size, grout);
        t->fillRect(0, i, size, 1, grout);
    }
    return t;
}

engine::TexturePtr stripes(std::string name, Color a, Color b, int count, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    // With 4 stripes on 64 pixels each band is 16 rows high: a starts at rows 0 and 32, b at 16
    // and 48.
    const int h = std::max(1, size / std::max(1, count));
    for (int i = 0; i < count; ++i) t->fillRect(0, i * h, size, h, i % 2 ? b : a);
    return t;
}

engine::TexturePtr noisy(std::string name, Color base, float amount, unsigned seed, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-amount, amount);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // One draw shifts red, green and blue alike, so the grain changes brightness and adds
            // no colour specks. The amount must not be negative, or the distribution's range would
            // be reversed.
            const float n = d(rng);
            t->setPixel(x, y, {base.r + n, base.g + n, base.b + n, base.a});
        }
    return t;
}

}  // namespace textures
}  // namespace content::kit
