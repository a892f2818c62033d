// The shared 3D pieces.
#include "content/kit/scene_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content::kit {

// Each call makes a new material; one meant to be shared has to go through the resource cache, as
// surfaceMaterial does. A null texture leaves the main texture unset, so a caller can still add
// one later.
engine::MaterialPtr material(std::string name, Color color, engine::TexturePtr texture, std::string_view shader) {
    auto m = std::make_shared<engine::Material>(std::move(name), std::string(shader));
    m->color = color;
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

engine::MeshPtr boxMesh(engine::Engine& engine, Vec3 size) {
    // Boxes of the same size, to a tenth of a millimetre, are one mesh: the renderer draws neighbours
    // that share a mesh and a material at once.
    char key[96];
    // The first size to arrive under a key decides the mesh: 1.00001 and 1.00004 both print as
    // 1.0000, so the second gets the box built for the first.
    std::snprintf(key, sizeof key, "box/%.4f,%.4f,%.4f", size.x, size.y, size.z);
    return engine.resources().get<engine::Mesh>(key, [&] { return engine::shapes::box(size); });
}

GameObject& box(GameObject& parent, std::string name, Vec3 size, engine::MaterialPtr mat, Vec3 localPos,
                Vec3 localEuler) {
    // The mesh cache is reached through the parent's scene, so the parent has to belong to one
    // already.
    return shape(parent, std::move(name), boxMesh(parent.scene().engine(), size), std::move(mat), localPos, localEuler);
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
    // The inner limit keeps a count of 0 from dividing by zero, the outer one keeps the loop
    // moving and leaves tile colour between lines. 128 pixels and 8 tiles give a line every 16.
    const int step = std::max(2, size / std::max(1, tilesAcross));
    // No line is drawn at the far edge, since the next repeat's line at 0 closes the last tile.
    // Tiles come out equal when the count divides the size.
    for (int i = 0; i < size; i += step) {
        t->fillRect(i, 0, 1, size, grout);
        t->fillRect(0, i, size, 1, grout);
    }
    return t;
}

engine::TexturePtr stripes(std::string name, Color a, Color b, int count, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    // 64 pixels and 4 stripes give bands 16 high. An even count keeps the colours alternating
    // where the picture repeats.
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
            // One draw shifts all three channels alike, so a pixel gets lighter or darker rather
            // than speckled with colour.
            const float n = d(rng);
            t->setPixel(x, y, {base.r + n, base.g + n, base.b + n, base.a});
        }
    return t;
}

engine::TexturePtr concrete(std::string name, Color base, unsigned seed, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Value noise on a coarse lattice that wraps, so that the picture repeats without a seam.
    constexpr int kLattice = 6;
    float lattice[kLattice][kLattice];
    // The lattice takes the first 36 draws, then each pixel takes two; changing that order changes
    // the picture a seed gives.
    for (auto& row : lattice)
        for (float& v : row) v = unit(rng);
    // The curve is flat at 0 and 1, so the blend has no visible crease along the lattice lines.
    auto smooth = [](float x) { return x * x * (3.0f - 2.0f * x); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) * kLattice / static_cast<float>(size);
            const float fy = static_cast<float>(y) * kLattice / static_cast<float>(size);
            const int x0 = static_cast<int>(fx) % kLattice, y0 = static_cast<int>(fy) % kLattice;
            // The last lattice column blends into the first: at size 128, x 118 gives fx 5.53, so
            // x0 is 5 and x1 is 0.
            const int x1 = (x0 + 1) % kLattice, y1 = (y0 + 1) % kLattice;
            const float tx = smooth(fx - std::floor(fx)), ty = smooth(fy - std::floor(fy));
            const float top = lattice[y0][x0] + (lattice[y0][x1] - lattice[y0][x0]) * tx;
            const float bottom = lattice[y1][x0] + (lattice[y1][x1] - lattice[y1][x0]) * tx;
            const float patch = (top + (bottom - top) * ty - 0.5f) * 0.16f;
            const float grain = (unit(rng) - 0.5f) * 0.07f;
            const float speck = unit(rng) < 0.01f ? -0.18f : 0.0f;
            // The patches add up to 0.08 either way, the grain up to 0.035, and about one pixel in
            // a hundred loses 0.18, so k stays between about 0.7 and 1.12.
            const float k = 1.0f + patch + grain + speck;
            t->setPixel(x, y, {base.r * k, base.g * k, base.b * k, 1});
        }
    return t;
}

engine::TexturePtr marble(std::string name, Color ground, Color vein, unsigned seed, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> phase(0.0f, 6.2831853f);
    // The random phases only shift the waves and leave their periods whole, so any seed still
    // tiles.
    const float p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
    // One full turn across the picture; whole multiples of fx and fy therefore end where they
    // began.
    const float k = 6.2831853f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) * k, fy = static_cast<float>(y) * k;
            // Whole periods across the picture, so that it repeats without a seam.
            const float warp = std::sin(fy * 2.0f + p1) * 1.3f + std::sin(fx * 3.0f + fy + p2) * 0.7f;
            // Veins run where the sine crosses zero, and the warp bends those lines.
            const float v = std::abs(std::sin(fx * 2.0f + fy + warp + p3));
            // The high power keeps veins thin: v 0 gives the full vein colour, 0.1 about 0.53 of
            // it and 0.5 under 0.02.
            const float amount = std::pow(1.0f - v, 6.0f);
            t->setPixel(x, y, ground + (vein - ground) * amount);
        }
    return t;
}

engine::TexturePtr ballast(std::string name, Color stone, unsigned seed, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> shade(0.55f, 1.15f);
    // Stones on a grid of cells, each a rounded blob of its own shade over dark gaps.
    const int cell = std::max(4, size / 16);
    const int cells = size / cell;
    std::vector<float> shades(static_cast<size_t>(cells * cells));
    for (auto& s : shades) s = shade(rng);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int cx = x / cell, cy = y / cell;
            const float dx = (static_cast<float>(x % cell) + 0.5f) / static_cast<float>(cell) - 0.5f;
            const float dy = (static_cast<float>(y % cell) + 0.5f) / static_cast<float>(cell) - 0.5f;
            // 0 at the cell's centre, 1 at the middle of a side and about 1.4 in a corner.
            const float edge = std::sqrt(dx * dx + dy * dy) * 2.0f;
            // The remainder wraps pixels past the last whole cell: size 100 has 16 cells of 6, so
            // x 96 falls in cell 16 and takes the shade of cell 0.
            const float s = shades[static_cast<size_t>((cy % cells) * cells + cx % cells)];
            // A stone darkens by a fifth towards its rim. Even the darkest, 0.55 times 0.8 or
            // 0.44, stays above the gaps' 0.35.
            const float k = edge < 0.8f ? s * (1.0f - 0.25f * edge) : 0.35f;
            t->setPixel(x, y, {stone.r * k, stone.g * k, stone.b * k, 1});
        }
    return t;
}

engine::TexturePtr bricks(std::string name, Color brick, Color mortar, unsigned seed, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> shade(0.85f, 1.1f);
    // Eight courses of four bricks across the picture, so that it repeats without a seam.
    const int course = size / 8, length = size / 4;
    for (int row = 0; row < 8; ++row) {
        const int offset = row % 2 ? length / 2 : 0;
        for (int b = -1; b < 4; ++b) {
            const float k = shade(rng);
            const Color c{brick.r * k, brick.g * k, brick.b * k, 1};
            for (int y = row * course; y < (row + 1) * course; ++y)
                for (int x = b * length + offset; x < (b + 1) * length + offset; ++x) {
                    // Brings both overhangs into the picture, negative x included: at size 128 a
                    // shifted row's last brick covers 112 to 143, and its part from 128 on lands
                    // at 0 to 15, one brick across the seam.
                    const int px = (x % size + size) % size;
                    // Each brick draws mortar on only two of its sides; its neighbours' joints
                    // close the others, which keeps joints one pixel wide.
                    const bool joint = y == row * course || x == b * length + offset;
                    t->setPixel(px, y, joint ? mortar : c);
                }
        }
    }
    return t;
}

engine::TexturePtr hazard(std::string name, Color a, Color b, int stripes, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    const int period = std::max(2, size / std::max(1, stripes));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->setPixel(x, y, ((x + y) % period) < period / 2 ? a : b);
    return t;
}

engine::TexturePtr weave(std::string name, Color a, Color b, int threads, int size) {
    auto t = std::make_shared<engine::Texture>(std::move(name), size, size);
    const int w = std::max(1, size / std::max(1, threads));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->setPixel(x, y, ((x / w) + (y / w)) % 2 ? a : b);
    return t;
}

}  // namespace textures
}  // namespace content::kit
