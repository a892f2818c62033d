// The lines' map that hangs in every saloon: one picture for the scene, drawn in the player's language
// by the saloon_line_map component when the scene starts, and the material its frames show it with.
#pragma once

#include "engine/core/scene.h"
#include "engine/render/material.h"

namespace content::trains {

inline constexpr const char* kSaloonMapObject = "saloon_line_map";

// The scene's map material, with the object that draws its picture made on first asking.
engine::MaterialPtr saloonMapMaterial(engine::Scene& scene);

}  // namespace content::trains
