// How each of the six trains looks: body shape details and livery, shared by the 3D models and the
// carousel's pictures so that both show the same train.
#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace content::trains {

using engine::Color;

enum class FrontShape {
    Flat,     // an upright front with two windscreens
    Sloped,   // a raked front with one wide windscreen over a protruding nose
    Pointed,  // a long raked front with a black glass mask
};

enum class LampLayout {
    LowPair,    // two round lamps under the windscreen
    HighPair,   // two round lamps above the windscreen
    LowStrips,  // two wide lamp strips under the windscreen
    Cluster,    // lamp clusters in the corners of the mask
};

struct TrainLook {
    std::string_view id;
    float length;  // of one car, in scene units
    FrontShape front;
    LampLayout lamps;
    Color body;     // side walls
    Color lower;    // the band under the windows
    Color stripe;   // the stripe along the side
    float stripeY;  // centre height of the stripe above the car's middle line
    float stripeHeight;
    Color stripe2;  // a second thin stripe (alpha 0: none)
    Color mask;     // the front
    Color roof;
    Color door;
    Color interior;  // saloon walls
    Color seats;
    Color cabDesk;
    int windowsPerBay;  // side windows between two doors
    float windowTop;    // top edge of the side windows
    bool roofUnits;     // air conditioning units on the roof
    bool routeBoard;    // a lit route board above the windscreen
    int rating;         // stars, 1 to 5, shown by the carousel
};

// The look of a train, by identifier (a default look for an unknown one).
const TrainLook& lookOf(std::string_view id);

}  // namespace content::trains
