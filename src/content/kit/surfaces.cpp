// The shared materials of the material list and their textures, drawn pale so that a tint colours them.
#include "content/kit/surfaces.h"

#include <algorithm>
#include <cstdio>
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
            return textures::weave("fabric", {1, 1, 1, 1}, {0.88f, 0.88f, 0.9f, 1});
        case Surface::CeramicTiles:
            return textures::tiles("ceramic_tiles", {1, 1, 1, 1}, {0.62f, 0.62f, 0.60f, 1}, 8);
        case Surface::Marble:
            return textures::marble("marble", {1, 1, 1, 1}, {0.72f, 0.72f, 0.74f, 1}, 11);
        case Surface::Concrete:
            return textures::concrete("concrete", {0.88f, 0.88f, 0.88f, 1}, 5);
        case Surface::Ballast:
            return textures::ballast("ballast", {1, 1, 1, 1}, 7);
        case Surface::Brick:
            // In their own colours (a tint could not make the mortar paler than the bricks).
            return textures::bricks("brick", {0.64f, 0.37f, 0.27f, 1}, {0.78f, 0.76f, 0.71f, 1}, 9);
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
    return {surfaceMaterial(engine, surface), tint, info.tile > 0.0f ? 1.0f / info.tile : 1.0f, info.smoothAngle,
            std::nullopt};
}

Paint lamp(engine::Engine& engine, Color glow) {
    char key[64];
    std::snprintf(key, sizeof key, "lamp/%.3f,%.3f,%.3f", glow.r, glow.g, glow.b);
    auto m = engine.resources().get<engine::Material>(key, [&] {
        auto l = material("lamp", Color::white());
        l->emission = glow;
        return l;
    });
    // Lit by the scene too, in its own colour, so that a dim lamp still reads as that colour.
    const float top = std::max({glow.r, glow.g, glow.b, 1e-3f});
    return {
        m, {glow.r / top, glow.g / top, glow.b / top, 1}, 1.0f, surfaceInfo(Surface::Glass).smoothAngle, std::nullopt};
}

}  // namespace content::kit
