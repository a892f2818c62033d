// How a train looks: body shape details and livery, one column group of the train table. The 3D
// models and the carousel's pictures both draw from it, so that both show the same train.
#pragma once

#include "engine/math/math.h"

namespace game {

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
    float length;  // of one car, in scene units
    FrontShape front;
    LampLayout lamps;
    bool frontDoor;        // a flat front with the driver's door between two high windscreens
    bool oneWindscreen;    // a flat front with one wide windscreen and no pillar
    engine::Color body;    // side walls
    engine::Color lower;   // the band under the windows
    engine::Color stripe;  // the stripe along the side
    float stripeY;         // centre height of the stripe above the car's middle line
    float stripeHeight;
    engine::Color stripe2;  // a second thin stripe (alpha 0: none)
    engine::Color mask;     // the front
    engine::Color roof;
    engine::Color door;
    engine::Color interior;  // saloon walls
    engine::Color seats;
    engine::Color cabDesk;
    int windowsPerBay;       // side windows between two doors
    float windowTop;         // top edge of the side windows
    bool roofUnits;          // air conditioning units on the roof
    bool routeBoard;         // a lit route board above the windscreen
    float roofRound = 2.5f;  // the roof's section: 2 an even round, up to 5 flat with tight shoulders
    bool skirts = false;     // side skirts down over the bogies
    int roofVents = 0;       // small vent hoods along the roof
    int sideRibs = 0;        // raised ribs along the band under the windows
};

}  // namespace game
