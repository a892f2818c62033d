// The distance along the track as laid: along one section, across a join, round a bend, from beside the
// track; nothing off the track, behind the section a place lies on, or on a section not joined to it.
#include "game/driving/line_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/driving/track_section.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRadius = 60.0f;
constexpr float kPi = 3.14159265f;
constexpr float kBend = kPi / 2.0f * kRadius;

// A straight along +x from 0 to 100; a quarter bend to the right (toward -z) that begins 1 before its end;
// a straight along -z after the bend; a straight that begins in the middle of the first, going off at a
// slant (it continues nothing); and a straight waiting far away.
struct Line {
    engine::Harness h;
    game::line_track* track = nullptr;
    GameObject* along = nullptr;
    GameObject* across = nullptr;

    Line() {
        h.build("line", [&](engine::Scene& s) {
            auto section = [&](const char* name, const Vec3& at, std::vector<Vec3> centreline) -> GameObject& {
                GameObject& o = s.createObject(name);
                o.setPosition(at);
                o.addComponent<game::track_section>().centreline = std::move(centreline);
                return o;
            };
            section("first", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}});
            std::vector<Vec3> bend;
            for (int i = 0; i <= 48; ++i) {
                const float a = kPi / 2.0f * static_cast<float>(i) / 48.0f;
                bend.push_back({kRadius * std::sin(a), 0, -kRadius * (1.0f - std::cos(a))});
            }
            section("bend", {99, 0, 0}, bend);
            along = &section("along_z", {99 + kRadius, 0, -kRadius}, {{0, 0, 0}, {0, 0, -200}});
            section("slant", {50, 0, 0}, {{0, 0, 0}, {100, 0, 100}});
            across = &section("parked", {-5000, 0, -5000}, {{0, 0, 0}, {100, 0, 0}});
            track = &s.createObject("track").addComponent<game::line_track>();
            for (const char* name : {"parked", "slant", "along_z", "bend", "first"})
                track->sections.push_back(s.find(name)->getComponent<game::track_section>());
        });
        h.step();
    }
};

TEST(LineTrack, MeasuresAlongTheTrackAsLaid) {
    Line line;
    // The end of the bend, where the straight along -z begins.
    const Vec3 bendEnd{99 + kRadius, 0, -kRadius};
    struct Case {
        const char* what;
        Vec3 from, to;
        std::optional<float> along;
    };
    const Case cases[] = {
        {"ahead on one section", {10, 0, 0}, {60, 0, 0}, 50.0f},
        {"behind on one section", {60, 0, 0}, {10, 0, 0}, -50.0f},
        {"across the join, where the bend begins", {90, 0, 0}, {99.5f, 0, 0}, 9.5f},
        {"round the bend", {90, 0, 0}, bendEnd, 9.0f + kBend},
        {"through the bend onto the next", {50, 0, 0}, bendEnd + Vec3(0, 0, -40), 49.0f + kBend + 40.0f},
        {"from beside the track and above it", {10, 5, 2}, {60, 0, -2}, 50.0f},
        {"from off the track", {10, 0, 5}, {60, 0, 0}, std::nullopt},
        {"to a section not joined", {10, 0, 0}, {-4950, 0, -5000}, std::nullopt},
        {"to a section that leaves from the middle", {10, 0, 0}, {100, 0, 50}, std::nullopt},
        {"back onto the section before", bendEnd + Vec3(0, 0, -40), {50, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<float> d = line.track->along(c.from, c.to);
        ASSERT_EQ(d.has_value(), c.along.has_value());
        // The bend is a polyline of 48 chords: a few millimetres short of the arc.
        if (d) {
            EXPECT_NEAR(*d, *c.along, 0.01f);
        }
    }
}

TEST(LineTrack, FollowsASectionThatIsLaidElsewhere) {
    Line line;
    const Vec3 from{50, 0, 0};
    const Vec3 onParked = line.across->transformPoint({60, 0, 0});
    ASSERT_FALSE(line.track->along(from, onParked).has_value());
    // Laid where the straight along -z was, and that one taken away: the line runs on into it.
    const Vec3 there = line.along->position();
    line.along->setPosition({-9000, 0, 0});
    line.across->setPosition(there);
    line.across->setRotation(engine::angleAxisDegrees(90.0f, {0, 1, 0}));
    const std::optional<float> d = line.track->along(from, line.across->transformPoint({60, 0, 0}));
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(*d, 49.0f + kBend + 60.0f, 0.01f);
}

}  // namespace
