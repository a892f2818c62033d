// The exchange's passengers' places: nobody stands in anybody, on the platform's edge, in a bench or
// outside the car.
#include "content/general/run/passenger_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/general/line/line_layout.h"
#include "game/shared/train_table.h"

namespace {

using content::general::run::kPassengers;
using content::general::run::kPersonRadius;
using content::general::run::RestPlaces;
namespace car = content::trains::car;
namespace line = content::line;

// Across the ground, each person apart from every other.
void expectApart(const RestPlaces& places) {
    for (int a = 0; a < kPassengers; ++a)
        for (int b = a + 1; b < kPassengers; ++b) {
            const auto d = places[static_cast<size_t>(a)].at - places[static_cast<size_t>(b)].at;
            EXPECT_GE(std::hypot(d.x, d.z), 2.0f * kPersonRadius) << a << " and " << b;
        }
}

TEST(PassengerPlaces, OnThePlatformApartAndClearOfTheEdge) {
    const RestPlaces places = content::general::run::platformPlaces();
    expectApart(places);
    // The edge strip and the tactile line behind it take the platform's first 1.05 units.
    const float edge = -line::kPlatformHalfWidth, clear = edge + 1.05f + kPersonRadius;
    for (int i = 0; i < kPassengers; ++i) {
        SCOPED_TRACE(i);
        const auto& p = places[static_cast<size_t>(i)];
        EXPECT_FALSE(p.seated);
        EXPECT_FLOAT_EQ(p.at.y, line::kStationRailY + line::kPlatformHeight);
        EXPECT_GE(p.at.z, clear);
        EXPECT_LT(std::abs(p.at.x), line::kPlatformHalfLength - kPersonRadius);
        // Facing the train's track, more or less.
        EXPECT_LT(std::cos(glm::radians(p.yaw)), -0.8f);
    }
}

TEST(PassengerPlaces, InEverySaloonApartInsideAndOffTheBenches) {
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        const RestPlaces places = content::general::run::saloonPlaces(t.look);
        expectApart(places);
        const float half = t.look.length * 0.5f, inner = car::kHalfWidth - car::kWall;
        int seated = 0;
        for (int i = 0; i < kPassengers; ++i) {
            SCOPED_TRACE(i);
            const auto& p = places[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(p.at.y, car::kFloor);
            // In the saloon, between its end wall and the cab.
            EXPECT_GT(p.at.x, -half + kPersonRadius);
            EXPECT_LT(p.at.x, half - car::kCabLength - kPersonRadius);
            if (p.seated) {
                ++seated;
                // Knees at a bench's front edge, facing across the car; the benches run between the
                // doorways, from the first to the last.
                EXPECT_GT(std::abs(p.at.z), 0.55f);
                EXPECT_LT(std::abs(p.at.z), 0.8f);
                EXPECT_NEAR(std::cos(glm::radians(p.yaw)), p.at.z > 0 ? -1.0f : 1.0f, 1e-4f);
                const auto doors = car::doorCentres(t.look);
                EXPECT_GT(p.at.x, doors.front());
                EXPECT_LT(p.at.x, doors.back());
                for (float d : doors) EXPECT_GT(std::abs(p.at.x - d), car::kDoorWidth * 0.5f + 0.3f);
            } else {
                // Standing in the aisle, or in a doorway where no bench is.
                bool inDoorway = false;
                for (float d : car::doorCentres(t.look)) inDoorway |= std::abs(p.at.x - d) < car::kDoorWidth * 0.5f;
                EXPECT_LT(std::abs(p.at.z), (inDoorway ? inner : 0.76f) - kPersonRadius);
            }
        }
        EXPECT_GE(seated, 3);
        EXPECT_LT(seated, kPassengers);
    }
}

}  // namespace
