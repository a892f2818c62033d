// The line's sections as built: the curved tunnel's rings stand on its track all through it, every
// line's hall leaves the platform's places free, the low quality levels light fewer lamps, and the
// station's dial shows the time of day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../depot/depot_fixture.h"
#include "content/game_scenes.h"
#include "content/general/line/art/station_art.h"
#include "content/general/line/art/tunnel_art.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/platform_places.h"
#include "game/driving/clock_hands.h"
#include "game/driving/track_section.h"
#include "game/shared/line_table.h"
#include "mesh_probe.h"

namespace {

using engine::Vec3;
namespace line = content::line;

std::vector<const engine::GameObject*> childrenNamed(const engine::GameObject& parent, std::string_view name) {
    std::vector<const engine::GameObject*> out;
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i)->name() == name) out.push_back(parent.child(i));
    return out;
}

TEST(LineArt, TheCurvedTunnelsRingsStandOnItsTrackAllThroughIt) {
    depot_test::Depot d;
    const engine::GameObject& tunnel = d.h.get(line::kTunnelTurn);
    const auto* track = tunnel.getComponent<game::track_section>();
    ASSERT_NE(track, nullptr);
    const float railY = tunnel.position().y;
    const float roof = line::kTunnelHeight - line::kTunnelHalfWidth + 1.0f;  // only the rings reach up here
    std::vector<float> rings;
    for (const engine::GameObject* piece : childrenNamed(tunnel, "tunnel_detail")) {
        const art_test::Triangles t = art_test::trianglesOf(*piece);
        for (const Vec3& corner : t.corners) {
            const game::track_section::Foot foot = track->foot(corner);
            // Nothing of the detail stands out of the lining, in the bends least of all (the meshes turn
            // in fewer corners than the track, so they stand up to 0.08 off it there).
            ASSERT_LE(foot.off, line::kTunnelHalfWidth + 0.1f) << "at " << foot.run << " along the tunnel";
            if (corner.y - railY > roof) rings.push_back(foot.run);
        }
    }
    ASSERT_FALSE(rings.empty());
    // The rings, one after another from the entry to the exit, the same spacing through the bends
    // and from piece to piece.
    std::sort(rings.begin(), rings.end());
    std::vector<float> centres{rings.front()};
    for (float run : rings)
        if (run - centres.back() > line::kRingSpacing * 0.5f) centres.push_back(run);
    EXPECT_LT(centres.front(), line::kRingSpacing);
    EXPECT_GT(centres.back(), track->length() - line::kRingSpacing);
    for (size_t i = 1; i < centres.size(); ++i) {
        SCOPED_TRACE(centres[i]);
        EXPECT_GT(centres[i] - centres[i - 1], line::kRingSpacing * 0.8f);
        EXPECT_LT(centres[i] - centres[i - 1], line::kRingSpacing * 1.2f);
    }
}

TEST(LineArt, EveryLinesHallLeavesThePlatformsPlacesFree) {
    depot_test::Depot d;
    const engine::GameObject& station = d.h.get(line::kStation);
    const engine::GameObject& dresses = *station.childByName(line::kStationDress);
    ASSERT_EQ(dresses.childCount(), game::kLines.size());
    // Where the scene puts its people: the standing crowd and the exchange's passengers.
    std::vector<Vec3> places;
    for (const char* crowd : {line::kStandingPeople, line::kPlatformPeople}) {
        const engine::GameObject* holder = station.childByName(crowd);
        ASSERT_NE(holder, nullptr) << crowd;
        for (size_t i = 0; i < holder->childCount(); ++i) places.push_back(holder->child(i)->position());
    }
    ASSERT_GE(places.size(), 8u);
    for (size_t s = 0; s < dresses.childCount(); ++s) {
        SCOPED_TRACE("the dress of line " + std::to_string(s + 1));
        art_test::Triangles hall = art_test::trianglesOf(*dresses.child(s));
        for (const char* part : {line::kStationModel, "station_exit"}) {
            const art_test::Triangles more = art_test::trianglesOf(*station.childByName(part));
            hall.corners.insert(hall.corners.end(), more.corners.begin(), more.corners.end());
            hall.material.insert(hall.material.end(), more.material.begin(), more.material.end());
            hall.colour.insert(hall.colour.end(), more.colour.begin(), more.colour.end());
        }
        for (const Vec3& place : places) {
            SCOPED_TRACE(place.x);
            // Round a person standing there, at the knees, the chest and the head.
            for (float height : {0.3f, 1.0f, 1.6f})
                for (int k = 0; k < 16; ++k) {
                    const float a = 6.2831853f * static_cast<float>(k) / 16.0f;
                    const Vec3 from = place + Vec3(0, height, 0);
                    const auto hit = art_test::firstFacing(hall, from, {std::cos(a), 0, std::sin(a)});
                    if (hit) {
                        ASSERT_GT(hit->distance, line::kPersonRadius) << "at height " << height;
                    }
                }
        }
    }
}

TEST(LineArt, TheLowQualityLevelsLightFewerLampsInTheHallAndTheTunnels) {
    // The line built for the quality the settings keep (the menu's level plus one).
    struct Lights {
        size_t hall, tunnel;
    };
    auto lightsAt = [](int qual) {
        engine::Harness h;
        h.engine().settings().setInt("qual", qual);
        content::registerScenes(h.engine());
        h.load("general");
        return Lights{childrenNamed(h.get(line::kStation), "station_light").size(),
                      childrenNamed(h.get(line::kTunnelStraight), "tunnel_light").size() +
                          childrenNamed(h.get(line::kTunnelTurn), "tunnel_light").size()};
    };
    const Lights low = lightsAt(1), medium = lightsAt(2), high = lightsAt(3);
    EXPECT_LT(low.hall, high.hall);
    EXPECT_LT(low.tunnel, medium.tunnel);
    EXPECT_LT(medium.tunnel, high.tunnel);
    EXPECT_GT(low.hall, 0u);
    EXPECT_GT(low.tunnel, 0u);
}

TEST(LineArt, TheStationDialShowsTheTimeOfDayAsAViewerReadsIt) {
    depot_test::Depot d;
    const engine::GameObject& dial = d.h.get(std::string(line::kStation) + "/station_dial");
    const auto* hands = dial.getComponent<game::clock_hands>();
    ASSERT_NE(hands, nullptr);
    // A viewer in front of the dial (on its −z side) has its +x on the right, as a 3D text runs.
    const Vec3 right = glm::normalize(dial.rotation() * Vec3(1, 0, 0));
    const Vec3 up = glm::normalize(dial.rotation() * Vec3(0, 1, 0));
    const auto pointing = [](const engine::GameObject& hand) {
        return glm::normalize(hand.rotation() * Vec3(0, 1, 0));
    };
    struct Case {
        engine::TimeOfDay time;
        Vec3 hour, minute, second;  // in (right, up) terms
    };
    const Case cases[] = {
        {{3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {{18, 30, 45}, {-0.265f, -0.964f, 0}, {-0.078f, -0.997f, 0}, {-1, 0, 0}},
        {{0, 15, 30}, {0.135f, 0.991f, 0}, {0.999f, -0.052f, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time.hour) + ":" + std::to_string(c.time.minute) + ":" +
                     std::to_string(c.time.second));
        d.h.engine().time().setClock([t = c.time] { return t; });
        d.h.step();
        const auto expect = [&](const engine::GameObject* hand, Vec3 want, const char* which) {
            const Vec3 p = pointing(*hand);
            EXPECT_NEAR(glm::dot(p, right), want.x, 0.02f) << which;
            EXPECT_NEAR(glm::dot(p, up), want.y, 0.02f) << which;
        };
        expect(hands->hours.at(0), c.hour, "hour hand");
        expect(hands->minutes.at(0), c.minute, "minute hand");
        expect(hands->seconds.at(0), c.second, "second hand");
    }
}

}  // namespace
