// Builders of the line's sections: the station, the two tunnels, the turnaround and the depot exit.
#pragma once

#include <vector>

#include "content/general/line/art/line_textures.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"

namespace content::line {

struct StationParts {
    engine::GameObject* root = nullptr;
    engine::MaterialPtr columnMaterial;
    engine::MaterialPtr headerMaterial;
};

// The station, its origin at `origin` (world); markers and dressing are children found by name.
StationParts buildStation(engine::Scene& scene, const engine::Vec3& origin);
// The straight tunnel, origin on the rail top at the track's middle.
engine::GameObject& buildStraightTunnel(engine::Scene& scene, const engine::Vec3& origin);
// The curved tunnel: entry along +x, a right bend onto −z, the middle, a left bend back onto +x 524.89 lower in z.
engine::GameObject& buildCurvedTunnel(engine::Scene& scene, const engine::Vec3& origin);
// The turnaround with its end point, waiting at `origin` until the line builder lays it.
engine::GameObject& buildTurnaround(engine::Scene& scene, const engine::Vec3& origin);
// The track from the train's start onto the main track: an S-bend when the start lies off it, then
// straight along the main track far enough for the train to settle. Its four points are the children of
// kDepotExitPoints; stationEntryX receives where the first station's entry lies.
engine::GameObject& buildDepotExit(engine::Scene& scene, const engine::Vec3& railStart, float& stationEntryX);

// Where the curved tunnel's track runs, in its own frame (x from the entry face, centred on the box).
struct CurvedTunnelShape {
    float halfLength;  // half the x extent
    float entryZ;      // the entering track's local z
    float exitZ;       // the leaving track's local z
    float middleX;     // the local x of the middle section
    // The entry, the right bend, the middle, the left bend and the exit, each from where the one
    // before it ends; the centreline runs through them all.
    std::vector<std::vector<engine::Vec3>> stretches;
    std::vector<engine::Vec3> centreline;
};
CurvedTunnelShape curvedTunnelShape();

// Shared pieces.
engine::MaterialPtr litMaterial(const char* name, engine::Color color, engine::TexturePtr tex = nullptr);
engine::MaterialPtr lampMaterial(const char* name, engine::Color glow);
engine::GameObject& marker(engine::GameObject& parent, const char* name, const engine::Vec3& local);

}  // namespace content::line
