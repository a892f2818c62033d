// Where people sit and stand in a car's saloon, for whoever puts passengers in it. Both cars of every
// train have the same places. Everything is in the car's model frame (the "model" child of each car:
// +x towards the cab end, +y up, the right side at -z, the saloon's floor at kFloor), and a place is
// where a person of content/kit/person.h stands, facing its +z turned by `yaw`:
//  - a seat: the floor under the front of the cushion, the person seated (PoseKind::Seated) facing
//    across the car into the aisle; the cushion's top is kit::kSeatHeight above the floor;
//  - a standing place: the floor where a person stands (PoseKind::Standing), by a pole or a door,
//    facing along the car or towards the door.
#pragma once

#include <vector>

#include "content/trains/car_shape.h"

namespace content::trains::car {

struct SaloonPlace {
    engine::Vec3 at;  // on the floor
    float yaw;        // degrees about +y; 0 faces +z (across the car towards the left side)
};

enum class StandingSpot {
    Door,   // in a doorway's vestibule, beside the leaves
    Pole,   // by a pole at a bench's end, holding it
    Aisle,  // in the aisle between the benches, under the straps
};

struct StandingPlace {
    SaloonPlace place;
    StandingSpot spot;
};

// One bench of seats along a wall between two doorways (or a doorway and an end wall).
struct Bench {
    float x0, x1;  // along the car
    int side;      // -1 the right wall, +1 the left wall
    int seats;
};

// The benches along both walls, from the gangway end to the cab, right wall first in each bay.
std::vector<Bench> saloonBenches(const TrainLook& look);
// Every seat, bench by bench, each bench's seats from its gangway end.
std::vector<SaloonPlace> saloonSeats(const TrainLook& look);
// The places to stand: two in each doorway's vestibule on each side, one by each pole at a bench's
// end, and a line down the middle of the aisle in each bay.
std::vector<StandingPlace> saloonStandingPlaces(const TrainLook& look);

// Seats' width along a bench and how far a seat's front stands from the wall's lining.
inline constexpr float kSeatWidth = 0.46f;
inline constexpr float kSeatDepth = 0.46f;

}  // namespace content::trains::car
