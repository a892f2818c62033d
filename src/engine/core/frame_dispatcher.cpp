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

void FrameDispatcher::runFrame(Engine& engine, const std::vector<Scene*>& scenes) {
    endQuietRepeats(engine);
    // Snapshots: components added during the walk wait for the next frame, and
    // destroys are deferred to the end of the frame, so every pointer stays valid.
    startWalk_.clear();
    for (Scene* s : scenes) startWalk_.insert(startWalk_.end(), s->unstarted_.begin(), s->unstarted_.end());
    if (!startWalk_.empty()) {
        for (Component* c : startWalk_) {
            // Checked here, not when the snapshot is taken, because an earlier start in this walk
            // may have disabled or destroyed this one. A component skipped as inactive stays in
            // unstarted_ and is tried again next frame.
            if (c->started_ || c->gameObject().destroyed() || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a start that throws is not run again.
            c->started_ = true;
            runGuarded(engine, *c, "start", [c] { c->start(); });
        }
        for (Scene* s : scenes) std::erase_if(s->unstarted_, [](const Component* c) { return c->started_; });
    }

    walk_.clear();
    // Includes components added by the start steps above, but started_ is still false for them, so
    // their updates wait.
    for (Scene* s : scenes) walk_.insert(walk_.end(), s->components().begin(), s->components().end());
    for (Component* c : walk_) {
        if (c->noUpdate_ || !c->started_ || !c->enabled_ || c->gameObject().destroyed() ||
            !c->gameObject().activeInHierarchy())
            continue;
        runGuarded(engine, *c, "update", [c] { c->update(); });
    }
}

}  // namespace engine
