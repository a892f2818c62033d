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

// The driver's desk.
enum class DeskShape {
    Board,    // a flat desk with a raised board of round gauges in front of the driver
    Console,  // a low console across the cab, its wings turned towards the driver's seat
};

// The cab inside: its desk and its colours.
struct CabLook {
    DeskShape desk = DeskShape::Board;
    // Displays on the desk in front of the driver, 0 to 2; the first carries the cab's digital speed
    // display where the train has one.
    int screens = 0;
    engine::Color panel{0.5f, 0.52f, 0.5f, 1};   // the face the gauges are set in
    engine::Color dial{0.93f, 0.92f, 0.86f, 1};  // the gauges' faces
    engine::Color bezel{0.7f, 0.72f, 0.74f, 1};  // the rings round gauges and lamps
    engine::Color seat{0.3f, 0.2f, 0.15f, 1};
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
    CabLook cab{};
};

}  // namespace game
