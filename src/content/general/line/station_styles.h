// How each line dresses its stations: the columns or arches of its halls, their lamps and its trim,
// one row per line of the line table. The textures of the walls, floors and columns are the line
// builder's, chosen anew at every station; what a row sets stays the same along the line.
#pragma once

#include <array>

#include "content/kit/surfaces.h"
#include "engine/math/math.h"
#include "game/shared/line_table.h"

namespace content::line {

enum class Columns {
    Round,     // turned columns with a base and a flared capital
    Arcade,    // square piers joined by round arches
    Stepped,   // square pylons with chamfered edges under stepped capitals
    Mushroom,  // octagonal shafts spreading into wide round capitals with a ring of light
    Steel,     // slender steel columns in pairs on low plinths
};

enum class Lamps {
    Chandeliers,  // hanging over the middle of the hall between the columns
    Globes,       // one hanging in each arch
    Troughs,      // long lamp troughs along the vault
    Rings,        // the capitals' rings of light
    Lines,        // lines of light along the beams
};

struct StationStyle {
    Columns columns;
    Lamps lamps;
    float bay;                 // from one column to the next along the platform
    kit::Surface trimSurface;  // bases, capitals, beams, ribs and the benches' frames
    engine::Color trim;
};

// clang-format off
inline constexpr std::array<StationStyle, 5> kStationStyles = {{
    {.columns = Columns::Round,    .lamps = Lamps::Chandeliers, .bay = 8.0f,
     .trimSurface = kit::Surface::PolishedMetal, .trim = {0.80f, 0.62f, 0.30f, 1}},
    {.columns = Columns::Arcade,   .lamps = Lamps::Globes,      .bay = 8.0f,
     .trimSurface = kit::Surface::Marble,        .trim = {0.90f, 0.89f, 0.86f, 1}},
    {.columns = Columns::Stepped,  .lamps = Lamps::Troughs,     .bay = 8.0f,
     .trimSurface = kit::Surface::GlossPaint,    .trim = {0.24f, 0.40f, 0.32f, 1}},
    {.columns = Columns::Mushroom, .lamps = Lamps::Rings,       .bay = 9.0f,
     .trimSurface = kit::Surface::GlossPaint,    .trim = {0.76f, 0.58f, 0.24f, 1}},
    {.columns = Columns::Steel,    .lamps = Lamps::Lines,       .bay = 9.0f,
     .trimSurface = kit::Surface::PolishedMetal, .trim = {0.58f, 0.55f, 0.64f, 1}},
}};
// clang-format on
static_assert(kStationStyles.size() == game::kLines.size(), "every line of the line table has its station style");

inline const StationStyle& stationStyle(int line) {
    return kStationStyles[static_cast<size_t>(line - 1)];
}

}  // namespace content::line
