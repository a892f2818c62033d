// Where a point's foot lies on a long winding track: the same place as a look at every chord would find,
// for points on the track, beside it, at the joins of its stretches and far off, and again after it moved.
#include "game/driving/track_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The nearest chord's foot, chord by chord, the first of equally near ones.
game::track_section::Foot everyChord(const std::vector<Vec2>& ground, const Vec2& p) {
    game::track_section::Foot best{1e30f, 0.0f};
    float run = 0.0f;
    for (size_t i = 1; i < ground.size(); ++i) {
        const Vec2 a = ground[i - 1], ab = ground[i] - a;
        const float lengthSq = glm::dot(ab, ab);
        const float t = lengthSq > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
        const float off = glm::length(p - (a + ab * t));
        const float chord = glm::length(ab);
        if (off < best.off) best = {off, run + chord * t};
        run += chord;
    }
    return best;
}

TEST(TrackSection, FindsTheFootAsEveryChordWould) {
    engine::Harness h;
    game::track_section* track = nullptr;
    engine::GameObject* section = nullptr;
    // An S of 161 points that doubles back near itself, so that stretches far apart along it lie close.
    std::vector<Vec3> centreline;
    for (int i = 0; i <= 160; ++i) {
        const float a = static_cast<float>(i) / 160.0f * 2.0f * 3.14159265f;
        centreline.push_back({static_cast<float>(i) * 0.8f, 0.0f, 30.0f * std::sin(a) + 4.0f * std::sin(5.0f * a)});
    }
    h.build("line", [&](engine::Scene& s) {
        section = &s.createObject("s");
        track = &section->addComponent<game::track_section>();
        track->centreline = centreline;
    });
    h.step();

    auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        std::vector<Vec2> ground;
        for (const Vec3& c : centreline) {
            const Vec3 w = section->transformPoint(c);
            ground.push_back({w.x, w.z});
        }
        std::vector<Vec3> points;
        for (const Vec3& c : centreline) points.push_back(section->transformPoint(c));  // on the points
        for (float x = -20.0f; x <= 150.0f; x += 3.7f)
            for (float z = -60.0f; z <= 60.0f; z += 4.3f) points.push_back(section->transformPoint({x, 5.0f, z}));
        points.push_back(section->transformPoint({5000.0f, 0.0f, -3000.0f}));  // far off
        for (const Vec3& p : points) {
            const game::track_section::Foot want = everyChord(ground, {p.x, p.z});
            const game::track_section::Foot got = track->foot(p);
            ASSERT_NEAR(got.off, want.off, 1e-3f) << p.x << ", " << p.z;
            ASSERT_NEAR(got.run, want.run, 1e-2f) << p.x << ", " << p.z;
        }
    };
    check("as built");
    section->setPosition({300.0f, 0.0f, -40.0f});
    section->setRotation(engine::angleAxisDegrees(70.0f, {0, 1, 0}));
    check("moved and turned");
}

}  // namespace
