// The exchange's passengers' places: nobody stands in anybody or on the platform's edge, and the
// riders take the saloon's own seats and places to stand.
#include "content/general/run/passenger_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/general/line/line_layout.h"
#include "content/trains/saloon_places.h"
#include "content/trains/train_model.h"
#include "game/shared/train_table.h"

namespace {

using content::general::run::kPassengers;
using content::general::run::kPersonRadius;
using content::general::run::RestPlace;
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

TEST(PassengerPlaces, InEverySaloonOnItsSeatsAndPlacesToStand) {
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        const RestPlaces places = content::general::run::saloonPlaces(t.look);
        expectApart(places);
        const auto seats = car::saloonSeats(t.look);
        const auto standing = car::saloonStandingPlaces(t.look);
        auto same = [](const RestPlace& p, const car::SaloonPlace& s) {
            return glm::distance(p.at, s.at) < 1e-5f && std::abs(p.yaw - s.yaw) < 1e-3f;
        };
        int seated = 0;
        for (int i = 0; i < kPassengers; ++i) {
            SCOPED_TRACE(i);
            const RestPlace& p = places[static_cast<size_t>(i)];
            if (p.seated) {
                ++seated;
                EXPECT_TRUE(std::any_of(seats.begin(), seats.end(), [&](const auto& s) { return same(p, s); }));
            } else {
                EXPECT_TRUE(
                    std::any_of(standing.begin(), standing.end(), [&](const auto& s) { return same(p, s.place); }));
            }
            // None in the saloon view's face.
            EXPECT_LT(p.at.x, t.look.length * 0.5f - car::kCabLength - content::trains::kSaloonEyeBehindCab - 2.0f);
        }
        EXPECT_GE(seated, 3);
        EXPECT_LT(seated, kPassengers);
    }
}

}  // namespace
