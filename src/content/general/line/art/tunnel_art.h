// The tunnels' parts: the lining's horseshoe section, the cable runs on its left wall and the lamps
// on its right one, and the detail seen only near (the lining's rings, sleepers, insulators, cable
// brackets), laid in pieces a little longer than a car that share their mesh wherever they have the
// same shape.
#pragma once

#include <vector>

#include "content/general/line/art/line_paths.h"
#include "content/general/line/art/track_art.h"
#include "content/kit/mesh_kit.h"
#include "engine/core/game_object.h"

namespace content::line {

// The lining's section, in the track's frame: from the left floor up over the roof to the right floor,
// so that its faces look inward.
const std::vector<engine::Vec2>& liningSection();
inline constexpr float kRingSpacing = 2.0f;
// The cast iron's colour; a tint over the lining's pale picture.
inline constexpr engine::Color kLiningTint{0.34f, 0.33f, 0.31f, 1};
// The third rail's cover, a worn yellow that marks it for whoever walks the track.
inline constexpr engine::Color kCoverTint{0.62f, 0.54f, 0.26f, 1};
inline constexpr float kDetailPiece = 20.0f;
// Beyond this far from the camera (at the quality's detail scale) the detail is not drawn.
inline constexpr float kDetailReach = 40.0f;

// What a stretch of tunnel is drawn with.
struct TunnelPaints {
    kit::Paint lining, floor, cable, glass, housing;
    TrackPaints track;
};
// The paints of a tunnel whose materials nothing changes during a run (the turnaround, the depot
// exit): shared materials, the lining's among them.
TunnelPaints sharedTunnelPaints(engine::Engine& engine);

// A stretch of tunnel as seen from afar: its lining, floor, track and wall lamps (every `lampEvery`
// units), with the third rail on the track's right.
void addTunnelStretch(kit::MeshBuilder& mb, const TunnelPaints& p, const std::vector<engine::Vec3>& path,
                      float lampEvery);

void addLining(kit::MeshBuilder& mb, const kit::Paint& lining, const std::vector<engine::Vec3>& path);
void addTunnelFloor(kit::MeshBuilder& mb, const kit::Paint& floor, const std::vector<engine::Vec3>& path);
void addCables(kit::MeshBuilder& mb, const kit::Paint& cable, const std::vector<engine::Vec3>& path);
// Bulkhead lamps on the right wall every `every` units, the first half that far in.
void addWallLamps(kit::MeshBuilder& mb, const kit::Paint& housing, const kit::Paint& glass,
                  const std::vector<engine::Vec3>& path, float every);

// The detail along a stretch of the tunnel (in the parent's frame): the lining's rings, the cable runs,
// the sleepers, the third rail's conductor; a child of the parent for each piece, named "tunnel_detail",
// each one draw.
void addTunnelDetail(engine::GameObject& parent, const std::vector<engine::Vec3>& stretch, float thirdRailSide);
// Where the rings of a piece stand, in the piece's frame (it starts at the origin, heading +x).
std::vector<TrackPlace> ringPlaces(const std::vector<engine::Vec3>& piece);

}  // namespace content::line
