// The shared materials of the material list and their textures, drawn pale so that a tint colours them.
#include "content/kit/surfaces.h"

#include <string>

#include "content/kit/scene_kit.h"

namespace content::kit {

namespace {

static_assert(
    [] {
        for (size_t i = 0; i < kSurfaces.size(); ++i)
            if (static_cast<size_t>(kSurfaces[i].surface) != i) return false;
        return true;
    }(),
    "kSurfaces stands in the order of Surface");

engine::TexturePtr textureOf(Surface s) {
    switch (s) {
        case Surface::Fabric:
            return textures::weave("fabric", {1, 1, 1, 1}, {0.82f, 0.82f, 0.84f, 1});
        case Surface::CeramicTiles:
            return textures::tiles("ceramic_tiles", {1, 1, 1, 1}, {0.62f, 0.62f, 0.60f, 1}, 8);
        case Surface::Marble:
            return textures::marble("marble", {1, 1, 1, 1}, {0.72f, 0.72f, 0.74f, 1}, 11);
        case Surface::Concrete:
            return textures::noisy("concrete", {0.9f, 0.9f, 0.9f, 1}, 0.06f, 5);
        case Surface::Ballast:
            return textures::ballast("ballast", {1, 1, 1, 1}, 7);
        default:
            return nullptr;
    }
}

}  // namespace

engine::MaterialPtr surfaceMaterial(engine::Engine& engine, Surface surface) {
    const SurfaceInfo& info = surfaceInfo(surface);
    return engine.resources().get<engine::Material>("surface/" + std::string(info.name), [&] {
        auto m = material(std::string(info.name), Color::white());
        m->smoothness = info.smoothness;
        if (info.tile > 0.0f)
            m->setMainTexture(engine.resources().get<engine::Texture>("texture/" + std::string(info.name),
                                                                      [&] { return textureOf(surface); }));
        return m;
    });
}

Paint paint(engine::Engine& engine, Surface surface, Color tint) {
    const SurfaceInfo& info = surfaceInfo(surface);
    return {surfaceMaterial(engine, surface), tint, info.tile > 0.0f ? 1.0f / info.tile : 1.0f, info.smoothAngle};
}

Paint lamp(engine::Engine& engine, Color glow) {
    char key[64];
    std::snprintf(key, sizeof key, "lamp/%.3f,%.3f,%.3f", glow.r, glow.g, glow.b);
    auto m = engine.resources().get<engine::Material>(key, [&] {
        auto l = material("lamp", Color::white());
        l->emission = glow;
        return l;
    });
    return {m, Color::white(), 1.0f, surfaceInfo(Surface::Glass).smoothAngle};
}

}  // namespace content::kit
