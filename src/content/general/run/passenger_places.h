// Where the exchange's passengers are at rest: eight on the platform, by the doors of a head car
// standing at the stop mark (in the station's frame), and eight in each head car's saloon (in the
// car's model frame: +x to the cab, the right side at -z, the floor at car::kFloor). Index i on the
// platform and index i in the train are one person, who boards or alights between the two places.
#pragma once

#include <array>

#include "content/trains/car_shape.h"
#include "engine/math/math.h"

namespace content::general::run {

struct RestPlace {
    engine::Vec3 at;      // on the floor
    float yaw = 0.0f;     // degrees about +y; 0 faces +z
    bool seated = false;  // on the seat whose front edge is at `at`
};

inline constexpr int kPassengers = 8;
// The holder of a head car's riders, under its model frame.
inline constexpr const char* kSalonPeople = "salon_ppl";
using RestPlaces = std::array<RestPlace, kPassengers>;

// The platform's: two rows along the train's track between the tactile line and the columns.
RestPlaces platformPlaces();
// The saloon's: seats on both benches and places to stand in the aisle and by the doors.
RestPlaces saloonPlaces(const trains::TrainLook& look);

// How much room a person takes about their place, across the ground.
inline constexpr float kPersonRadius = 0.3f;

// Who the exchange shows at first: four waiting on the platform, one by each door, and four riding,
// spread down the saloon, as many as before people were modelled; each the other's partner hidden, so
// that every change of the exchange is one person through the doors. The exchange never changes the
// last pair: that rider stays aboard.
inline constexpr std::array<bool, kPassengers> kOnPlatformAtFirst = {true, false, true, false,
                                                                     true, false, true, false};
inline constexpr std::array<bool, kPassengers> kAboardAtFirst = {false, true, false, true, false, true, false, true};
static_assert(
    [] {
        for (size_t i = 0; i < kPassengers; ++i)
            if (kOnPlatformAtFirst[i] == kAboardAtFirst[i]) return false;
        return true;
    }(),
    "each one shown at first has its partner hidden");

}  // namespace content::general::run
