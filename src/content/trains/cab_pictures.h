// The pictures on a cab's desk, drawn once and shared by every cab: the gauges' faces, each a scale of
// marks and figures round a pale dial with its red band, and the displays' pages.
#pragma once

#include "content/trains/cab_layout.h"
#include "engine/core/engine.h"
#include "engine/render/texture.h"

namespace content::trains::car {

// Every dial face side by side in one picture.
engine::TexturePtr dialFaces(engine::Engine& engine);
// Where a face lies in the picture: its middle and its radius, in texture coordinates (v upwards).
struct FaceArea {
    engine::Vec2 centre;
    float radius;
};
FaceArea faceArea(DialFace face);
// The direction (x right, y up) in which the needle points at a value of the face's scale.
engine::Vec2 needleDirection(DialFace face, float value);

// The displays' pages: the first shows the train and its doors, the second the line ahead.
engine::TexturePtr screenPages(engine::Engine& engine);
inline constexpr int kScreenPages = 2;

}  // namespace content::trains::car
