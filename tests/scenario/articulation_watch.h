// What the driving runs check of the cars' articulation: on every bend of the line (the depot exit's two and
// both of each curved tunnel) every bogie's own turns added up to the bend and the point at its end handed
// both cars their heading; all the way the two cars and their four bogies kept to the track as the train
// runs it (the path and the heading of the train's root, which the controller steers along the track,
// and the second car's distance from the curved tunnel's own track is checked beside this).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/general/line/line_layout.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/scene.h"
#include "game/driving/rotation.h"
#include "game/driving/rotation_point.h"
#include "game/shared/train_scene_names.h"

namespace driving_test {

class ArticulationWatch {
public:
    // A car stands on the track with its heading, give or take a frame of the steering. A bogie hangs
    // under its body, whose axis is the track's tangent at the car's middle, so on the 60-unit bends it
    // stands up to 0.8 outside the track (the longest cars' most); its turns are spread evenly over the
    // bend's length along x plus along z, up to 2 degrees off a circle's tangent, in steps of 0.75
    // degrees, and the body it hangs under is steered a little off the circle.
    static constexpr float kCarOffTrack = 0.5f;
    static constexpr float kBogieOffTrack = 1.0f;
    static constexpr float kCarHeading = 1.0f;
    static constexpr float kBogieHeading = 5.0f;

    // Call once the train stands on the line.
    explicit ArticulationWatch(engine::Harness& h) : h_(h) {
        root_ = &h.get(content::line::kTrainRoot);
        for (const char* anchor : {content::line::kHeadCarAnchor, content::line::kCarAnchor}) {
            engine::GameObject& anchorObject = h.get(anchor);
            watched_.push_back({&anchorObject, anchor, kCarOffTrack, kCarHeading, {}});
            engine::GameObject& car = *anchorObject.child(0);
            for (std::string_view name : game::kBogieNames) {
                engine::GameObject& bogie = *car.childByName(name);
                watched_.push_back({&bogie, car.name() + "/" + std::string(name), kBogieOffTrack, kBogieHeading, {}});
                for (game::rotation* r : bogie.getComponents<game::rotation>()) turns_.push_back(r);
            }
        }
        for (engine::Scene* s : h.engine().scenes().liveScenes())
            for (engine::Component* c : s->components())
                if (auto* p = dynamic_cast<game::rotation_point*>(c)) points_.push_back(p);
    }

    // Call every frame.
    void frame() {
        const engine::Vec3 at = root_->position();
        if (trail_.empty() || glm::length(flat(at) - trail_.back()) >= 0.05f) {
            trail_.push_back(flat(at));
            headings_.push_back(alongOf(*root_));
        }
        for (Watched& w : watched_) w.samples.push_back({flat(w.object->position()), alongOf(*w.object)});
    }

    // Call at the end of the line, having driven through `curvedTunnels` of them.
    void expectAll(int curvedTunnels) const {
        const std::map<std::string, int> passes = {{content::line::kDepotExitPoints, 1},
                                                   {content::line::kTurnRightPoints, curvedTunnels},
                                                   {content::line::kTurnLeftPoints, curvedTunnels}};
        ASSERT_EQ(turns_.size(), 2u * 2u * 4u) << "two cars, two bogies each, a turn for each of the four bends";
        for (const game::rotation* r : turns_) {
            const std::string bend = r->wayPointStart->parent()->name();
            if (r->curveAngle == 0.0f) continue;  // a start on the main track needs no S-bend
            EXPECT_EQ(r->curvesTurned, passes.at(bend)) << r->gameObject().path() << " through " << bend;
        }
        ASSERT_EQ(points_.size(), 4u) << "one point at the end of each bend";
        for (const game::rotation_point* p : points_)
            EXPECT_EQ(p->handedOver, 2 * passes.at(p->gameObject().parent()->name()))
                << "both cars given their heading at " << p->gameObject().path();
        for (const Watched& w : watched_) expectOnTrack(w);
    }

private:
    struct Sample {
        engine::Vec2 at;
        engine::Vec2 along;  // the object's own +x
    };
    struct Watched {
        engine::GameObject* object;
        std::string name;
        float offTrack;
        float headingTolerance;
        std::vector<Sample> samples;
    };

    static engine::Vec2 flat(const engine::Vec3& v) { return {v.x, v.z}; }
    static engine::Vec2 alongOf(const engine::GameObject& o) {
        return glm::normalize(flat(o.rotation() * engine::Vec3(1, 0, 0)));
    }

    // Each place it stood against the nearest stretch of the path the train's root ran, which the train
    // steers onto the track; only where that stretch lies within the path, not beyond its ends.
    void expectOnTrack(const Watched& w) const {
        size_t at = 1;
        float farthest = 0.0f, worstTurn = 0.0f;
        size_t measured = 0;
        auto distance = [&](size_t i, const engine::Vec2& p, float& t) {
            const engine::Vec2 a = trail_[i - 1], b = trail_[i];
            t = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
            return glm::length(p - (a + (b - a) * std::clamp(t, 0.0f, 1.0f)));
        };
        for (const Sample& s : w.samples) {
            float t = 0.0f;
            float d = distance(at, s.at, t);
            for (float next_t = 0.0f; at + 1 < trail_.size();) {
                const float next = distance(at + 1, s.at, next_t);
                if (next > d) break;
                d = next, t = next_t, ++at;
            }
            if ((at == 1 && t < 0.0f) || (at + 1 == trail_.size() && t > 1.0f)) continue;
            const engine::Vec2 track = headings_[at];
            const float turn = glm::degrees(std::acos(std::min(1.0f, std::fabs(glm::dot(track, s.along)))));
            farthest = std::max(farthest, d);
            worstTurn = std::max(worstTurn, turn);
            ++measured;
        }
        EXPECT_GT(measured, w.samples.size() / 2) << w.name;
        EXPECT_LT(farthest, w.offTrack) << w.name << ": its farthest distance from the track";
        EXPECT_LT(worstTurn, w.headingTolerance) << w.name << ": its largest angle to the track";
    }

    engine::Harness& h_;
    engine::GameObject* root_ = nullptr;
    std::vector<engine::Vec2> trail_;
    std::vector<engine::Vec2> headings_;  // the root's own +x at each mark of the trail
    std::vector<Watched> watched_;
    std::vector<game::rotation*> turns_;
    std::vector<game::rotation_point*> points_;
};

}  // namespace driving_test
