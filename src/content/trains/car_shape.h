// The shape every car is modelled in, and the paints of a train: the heights and widths of the body,
// the places of its doors, its cross-section, and the surfaces its parts are drawn in.
//
// The "model frame": +x towards the cab end, +y up, the right side at -z, the origin in the middle of
// the body, 2 units above the rail top.
#pragma once

#include <vector>

#include "content/kit/surfaces.h"
#include "content/trains/train_looks.h"

namespace content::trains::car {

using engine::Vec2;

// Heights in the model frame.
inline constexpr float kRail = -2.0f;
inline constexpr float kShellBottom = -1.0f;
inline constexpr float kFloor = -0.8f;
inline constexpr float kWindowBottom = 0.35f;
inline constexpr float kDoorTop = 1.25f;
inline constexpr float kRoofLine = 1.65f;  // where the sides turn into the roof
inline constexpr float kRoofTop = 1.9f;
inline constexpr float kHalfWidth = 1.35f;
inline constexpr float kWall = 0.06f;
inline constexpr float kCabLength = 2.3f;
inline constexpr float kDoorWidth = 1.3f;
// The leaves slide outside the body.
inline constexpr float kLeafOut = 0.03f;
// Half the width of the front door on the fronts that have one.
inline constexpr float kDoorPost = 0.36f;
// The wheels' radius on the tread, and the bogies' places from the car's ends.
inline constexpr float kWheelRadius = 0.42f;
inline constexpr float kBogieFromEnd = 2.6f;
inline constexpr float kAxleSpacing = 1.9f;

// Door centres along the car.
std::vector<float> doorCentres(const TrainLook& look);
// The front end's reach beyond the body's end, at the bottom of the nose.
float noseLength(const TrainLook& look);
// The windscreen's bottom and top edges, and how far ahead of the body's end each stands.
struct Windscreen {
    float bottom, top;
    float bottomAhead, topAhead;
};
Windscreen windscreenOf(const TrainLook& look);

// The right half of the body's cross-section (x across, y up) from the skirt's lower edge up the
// side and over the roof to the middle, rising all the way; the left half is its mirror.
std::vector<Vec2> sideProfile(const TrainLook& look);
// The part of a rising profile between two heights, cut where it crosses them.
std::vector<Vec2> between(const std::vector<Vec2>& rising, float y0, float y1);
// The whole cross-section, closed, counter-clockwise seen from the cab end, between two heights.
std::vector<Vec2> outline(const TrainLook& look, float y0, float y1);
// The same, shrunk by the wall's thickness: the saloon's lining.
std::vector<Vec2> insideProfile(const TrainLook& look);

// The surfaces of one train's parts, in its livery.
struct Paints {
    kit::Paint body, lower, stripe, stripe2, mask, roof, door, glass, rubber, metal, dark, under, wheel, head, tail,
        board, interior, seats, desk, floor, ceiling, lamp, dial, dialRed;
};
Paints paintsOf(engine::Engine& engine, const TrainLook& look);

// The colour of the side at a height: the lower band, the body and the stripes.
engine::Color sideColour(const TrainLook& look, float y);
// The heights at which the side's colour changes, rising.
std::vector<float> colourEdges(const TrainLook& look);

}  // namespace content::trains::car
