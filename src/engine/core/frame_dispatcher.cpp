// The frame dispatcher's walk over the live components.
#include "engine/core/frame_dispatcher.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Runs the due start steps, then the update steps, over pointer snapshots of the scenes'
// components. A step that throws ends up here, where its failure becomes one line of text; that
// text is the key under which report counts repeats and endQuietRepeats, run at the top of each
// frame, closes them.
void FrameDispatcher::logFailure(Engine& engine, Component& c, std::string_view step, std::string_view message) {
    engine.dispatcher().report(engine, "Error in " + c.typeName() + "." + std::string(step) + " on '" +
                                           c.gameObject().path() + "': " + std::string(message));
}

void FrameDispatcher::report(Engine& engine, std::string line) {
    const double now = engine.time().timeExact();
    auto found = repeats_.find(line);
    if (found == repeats_.end()) {
        engine.log().write(line);
        if (repeats_.size() < kTrackedFailures) repeats_.emplace(std::move(line), Repeat{0, now, now});
        return;
    }
    Repeat& r = found->second;
    ++r.since;
    r.lastSeen = now;
    // A step failing 60 times a second and first logged at 10 s gets its next line at about 15 s,
    // with a count near 300.
    if (now - r.lastLogged < kRepeatSummarySeconds) return;
    engine.log().write(found->first + " [again " + std::to_string(r.since) + " times in the last " +
                       std::to_string(static_cast<long>(now - r.lastLogged + 0.5)) + " s]");
    r.since = 0;
    r.lastLogged = now;
}

void FrameDispatcher::endQuietRepeats(Engine& engine) {
    if (repeats_.empty()) return;
    const double now = engine.time().timeExact();
    for (auto it = repeats_.begin(); it != repeats_.end();) {
        if (now - it->second.lastSeen < kRepeatQuietSeconds) {
            ++it;
            continue;
        }
        // A failure seen only once has a count of 0 and is forgotten without a second line.
        if (it->second.since > 0)
            engine.log().write(it->first + " [again " + std::to_string(it->second.since) + " times, then it stopped]");
        it = repeats_.erase(it);
    }
}

void FrameDispatcher::takeDue(const std::vector<Scene*>& scenes, Due& into) {
    into.scenes.clear();
    for (const Scene* s : scenes) into.scenes.emplace_back(s, s->structureVersion());
    into.activity = GameObject::activityVersion();
    into.enabled = Component::enabledVersion_;
}

bool FrameDispatcher::runs(const Component& c) {
    return c.started_ && !c.unwired_ && c.enabled_ && !c.gameObject().destroyed() && c.gameObject().activeInHierarchy();
}

void FrameDispatcher::runStarts(Engine& engine, const std::vector<Scene*>& scenes) {
    Due& due = due_;
    takeDue(scenes, due);
    if (!startCheckedOnce_ || due != startChecked_) {
        // Taken before the start steps run: what they change is looked at again next frame.
        startChecked_ = due;
        startCheckedOnce_ = true;
        startWalk_.clear();
        for (Scene* s : scenes) startWalk_.insert(startWalk_.end(), s->unstarted_.begin(), s->unstarted_.end());
        bool started = false;
        for (Component* c : startWalk_) {
            if (c->started_ || !c->enabled_ || c->gameObject().destroyed() || !c->gameObject().activeInHierarchy())
                continue;
            c->started_ = started = true;
            runGuarded(engine, *c, "start", [c] {
                try {
                    c->start();
                } catch (const MissingLinks& e) {
                    // Its start ended before the component was set up: its per-frame step would follow
                    // the links it could not find.
                    if (e.isOf(*c)) c->unwired_ = true;
                    throw;
                }
            });
        }
        if (started) {
            for (Scene* s : scenes) std::erase_if(s->unstarted_, [](const Component* c) { return c->started_; });
            runningKnown_ = false;
            takeDue(scenes, due);
        }
    }
}

void FrameDispatcher::runFrame(Engine& engine, const std::vector<Scene*>& scenes) {
    endQuietRepeats(engine);
    // Snapshots: components added during the walk wait for the next frame, and
    // destroys are deferred to the end of the frame, so every pointer stays valid.
    runStarts(engine, scenes);
    const Due& due = due_;

    walk_.clear();
    for (Scene* s : scenes) walk_.insert(walk_.end(), s->ticking_.begin(), s->ticking_.end());
    // Most frames change nothing of the above: then the same components run as last frame.
    if (!runningKnown_ || due != runningFor_) {
        running_.clear();
        for (uint32_t i = 0; i < walk_.size(); ++i)
            if (runs(*walk_[i])) running_.push_back(i);
        runningFor_ = due;
        runningKnown_ = true;
    }
    bool idle = false;
    auto step = [&](Component* c) {
        runGuarded(engine, *c, "update", [c] { c->update(); });
        idle = idle || c->noUpdate_;
    };
    for (size_t r = 0; r < running_.size(); ++r) {
        const uint32_t at = running_[r];
        if (runs(*walk_[at])) step(walk_[at]);
        if (GameObject::activityVersion() == due.activity && Component::enabledVersion_ == due.enabled) continue;
        // A step showed, hid, enabled or disabled something: the rest of the walk asks each one.
        for (size_t i = at + 1; i < walk_.size(); ++i)
            if (runs(*walk_[i])) step(walk_[i]);
        break;
    }
    // A component found to have no per-frame step leaves the walk for good.
    if (idle) {
        for (Scene* s : scenes) std::erase_if(s->ticking_, [](const Component* c) { return c->noUpdate_; });
        runningKnown_ = false;
    }
}

}  // namespace engine
