// The station's parts, in the station's frame: its origin above the island platform's middle, x along
// the platform, the train's track at z kStationTrackZ and the other track across the platform. The
// shell (tracks, platform, walls, vault, end walls) carries the materials the line builder dresses;
// each line's style (columns or arches, lamps, trim) and the fittings stand in it.
#pragma once

#include <vector>

#include "content/general/line/line_layout.h"
#include "content/general/line/platform_places.h"
#include "content/general/line/station_styles.h"
#include "content/kit/mesh_kit.h"

namespace content::line {

inline constexpr float kWallZ = 10.4f;                      // the track walls
inline constexpr float kPitFloorY = kStationRailY - 0.32f;  // the floor of the tracks' pits
inline constexpr float kBandTopY = kPlatformY + 1.0f;       // the walls' lower band
inline constexpr float kVaultSpringY = kPlatformY + 4.6f;   // where the vault starts on the walls
inline constexpr float kVaultRise = 2.6f;
inline constexpr float kColumnRowZ = 2.0f;   // the two rows of columns
inline constexpr float kBeamBottomY = 4.5f;  // the beams the columns carry
inline constexpr float kBeamTopY = 5.2f;
inline constexpr float kColumnsEnd = 36.0f;                        // the outermost columns stand within this
inline constexpr float kEdgeWidth = 0.55f;                         // the coping along the platform's edge
inline constexpr float kTactileWidth = 0.5f;                       // the ribbed strip behind it
inline constexpr float kPlatformEnd = kStationHalfLength - 0.15f;  // the platform runs from end wall to end wall
inline constexpr float kExitHalfWidth = 2.2f;                      // the exit's arch in the near end wall
inline constexpr float kExitSpringY = kPlatformY + 2.4f;

// The vault's underside at a place across the hall.
float vaultY(float z);
// The columns' places along a row, for a bay.
std::vector<float> columnXs(float bay);

// The materials of the shell that the line builder dresses at every station.
struct DressedMaterials {
    engine::MaterialPtr lowerWall, platform, wall;
};
// The shell as seen near, and a simpler shell for afar; its slots are the line builder's.
kit::MeshBuilder::Built buildStationShell(engine::Engine& engine, const DressedMaterials& dressed);

// A style's columns or arches, beams, vault ribs, benches and `lamps` lamps down the hall, in the
// column material (slot 0) and the style's trim.
kit::MeshBuilder::Built buildStationStyle(engine::Engine& engine, const StationStyle& style,
                                          const engine::MaterialPtr& columns, int lamps);
// Where the hall's lamps hang along it, for a count.
std::vector<float> lampXs(int lamps);

// The header bands along both track walls, in the header material.
kit::MeshBuilder::Built buildStationHeader(engine::Engine& engine, const engine::MaterialPtr& header);

// The exit's escalators rising beyond the near end wall (ahead of a stopped train), and the short
// tunnels behind the other track's portals: the parts that stand outside the shell's box.
kit::MeshBuilder::Built buildStationExit(engine::Engine& engine);
// The short tunnel behind the other track's portal at one end (+1 the near end, −1 the far one).
kit::MeshBuilder::Built buildPortalStub(engine::Engine& engine, float end);

}  // namespace content::line
