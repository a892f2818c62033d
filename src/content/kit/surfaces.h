// The material list every 3D builder draws with. Each surface is one material for the whole game,
// made once and shared by every object that uses it (its texture, where it has one, drawn once and
// mip-mapped); the colour of a part is its tint, carried by the mesh's vertex colours, so that parts
// of many colours on one surface are one draw.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/material.h"

namespace content::kit {

enum class Surface {
    PaintedMetal,   // car bodies, frames, hall steel: matte, smooth over rounds
    GlossPaint,     // fronts, signs: a little sheen
    Glass,          // windows, lamp covers
    Rubber,         // seals, gangways, tyres of the trolleys
    Plastic,        // panels, seats' shells, desk tops
    Fabric,         // seat cushions
    CeramicTiles,   // station walls
    Marble,         // station columns and floors
    Concrete,       // tunnels, pits, the hall's floor
    Ballast,        // the track bed
    PolishedMetal,  // poles, rails, handles
    DarkMetal,      // running gear, under-frames, rails' sides
    Skin,           // people's faces, hands, hair and shoes: matte, smooth
    Brick,          // the depot's walls
};

struct SurfaceInfo {
    Surface surface;
    std::string_view name;
    float smoothness;
    // Neighbouring faces shade smoothly below this angle in the extrusions and lathes of this
    // surface; 0 keeps every face flat.
    float smoothAngle;
    // Scene units across one repeat of its texture; 0: untextured, the cheapest to draw.
    float tile;
};

// clang-format off
inline constexpr std::array<SurfaceInfo, 14> kSurfaces = {{
    {.surface = Surface::PaintedMetal,  .name = "painted_metal",  .smoothness = 0.35f, .smoothAngle = 35, .tile = 0},
    {.surface = Surface::GlossPaint,    .name = "gloss_paint",    .smoothness = 0.7f,  .smoothAngle = 35, .tile = 0},
    {.surface = Surface::Glass,         .name = "glass",          .smoothness = 0.95f, .smoothAngle = 0,  .tile = 0},
    {.surface = Surface::Rubber,        .name = "rubber",         .smoothness = 0.1f,  .smoothAngle = 50, .tile = 0},
    {.surface = Surface::Plastic,       .name = "plastic",        .smoothness = 0.4f,  .smoothAngle = 35, .tile = 0},
    {.surface = Surface::Fabric,        .name = "fabric",         .smoothness = 0.05f, .smoothAngle = 50, .tile = 0.2f},
    {.surface = Surface::CeramicTiles,  .name = "ceramic_tiles",  .smoothness = 0.8f,  .smoothAngle = 0,  .tile = 1.2f},
    {.surface = Surface::Marble,        .name = "marble",         .smoothness = 0.75f, .smoothAngle = 20, .tile = 2.0f},
    {.surface = Surface::Concrete,      .name = "concrete",       .smoothness = 0.1f,  .smoothAngle = 0,  .tile = 3.0f},
    {.surface = Surface::Ballast,       .name = "ballast",        .smoothness = 0.05f, .smoothAngle = 0,  .tile = 1.5f},
    {.surface = Surface::PolishedMetal, .name = "polished_metal", .smoothness = 0.9f,  .smoothAngle = 60, .tile = 0},
    {.surface = Surface::DarkMetal,     .name = "dark_metal",     .smoothness = 0.3f,  .smoothAngle = 35, .tile = 0},
    {.surface = Surface::Skin,          .name = "skin",           .smoothness = 0.15f, .smoothAngle = 60, .tile = 0},
    {.surface = Surface::Brick,         .name = "brick",          .smoothness = 0.1f,  .smoothAngle = 0,  .tile = 1.0f},
}};
// clang-format on

constexpr const SurfaceInfo& surfaceInfo(Surface s) {
    return kSurfaces[static_cast<size_t>(s)];
}

// A surface in a colour: what a part of a mesh is drawn with.
struct Paint {
    engine::MaterialPtr material;
    engine::Color tint = engine::Color::white();
    float uvScale = 1.0f;      // texture repeats per scene unit
    float smoothAngle = 0.0f;  // for the shapes that shade smoothly
    // When set, the tint blends up a part to this colour at its top: glass that catches the light
    // from above, a wall darker at its foot.
    std::optional<engine::Color> tintTop;

    Paint tinted(engine::Color c) const {
        Paint p = *this;
        p.tint = c;
        p.tintTop.reset();
        return p;
    }
};

// The shared material of a surface, made on first use.
engine::MaterialPtr surfaceMaterial(engine::Engine& engine, Surface surface);
Paint paint(engine::Engine& engine, Surface surface, engine::Color tint);
// A lamp that shines in its colour whatever the light (one shared material per colour).
Paint lamp(engine::Engine& engine, engine::Color glow);

}  // namespace content::kit
