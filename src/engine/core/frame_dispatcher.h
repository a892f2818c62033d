// Runs the start and per-frame steps of every live component, and keeps a
// failing step from taking the others down with it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/required_link.h"

namespace engine {

class Component;
class Engine;
class Scene;

class FrameDispatcher {
public:
    // Runs one step of a component; an exception ends that step only and is logged
    // with the component's type, its object and the message.
    template <class F>
    static void runGuarded(Engine& engine, Component& c, std::string_view step, F&& f) {
        try {
            f();
        } catch (const MissingLinks& e) {
            logFailure(engine, c, step, e.messageFor(c));
        } catch (const std::exception& e) {
            logFailure(engine, c, step, e.what());
        } catch (...) {
            logFailure(engine, c, step, "unknown error");
        }
    }
    // Logs a failure once; the same failure again while it keeps coming back is counted, and the
    // count is logged every kRepeatSummarySeconds and when it has stopped for kRepeatQuietSeconds,
    // so a step that fails every frame leaves a few lines instead of sixty a second.
    static void logFailure(Engine& engine, Component& c, std::string_view step, std::string_view message);

    static constexpr double kRepeatSummarySeconds = 5.0;
    static constexpr double kRepeatQuietSeconds = 1.0;
    // Failures tracked at most; beyond this a failure is simply logged each time.
    static constexpr size_t kTrackedFailures = 256;

    // Start steps of the components that are due, then the per-frame steps.
    void runFrame(Engine& engine, const std::vector<Scene*>& scenes);
    // Start steps of the components that are due, alone: a scene loaded at the end of a frame is set
    // up before that frame is drawn.
    void runStarts(Engine& engine, const std::vector<Scene*>& scenes);

private:
    struct Repeat {
        uint64_t since = 0;  // times seen since the line or count last logged
        double lastSeen = 0.0;
        double lastLogged = 0.0;
    };
    void report(Engine& engine, std::string line);
    // Writes the count of each failure that has stopped repeating, and forgets it.
    void endQuietRepeats(Engine& engine);

    // What decides which components are due to start or to run a step: the scenes with their
    // structure versions, any object's activity and any component's enabled flag.
    struct Due {
        std::vector<std::pair<const Scene*, uint64_t>> scenes;
        uint64_t activity = 0;
        uint64_t enabled = 0;
        bool operator==(const Due&) const = default;
    };
    static void takeDue(const std::vector<Scene*>& scenes, Due& into);
    static bool runs(const Component& c);

    std::unordered_map<std::string, Repeat> repeats_;
    std::vector<Component*> startWalk_;
    std::vector<Component*> walk_;
    Due due_;
    // No component could start while nothing changed since this was taken before the last start pass.
    Due startChecked_;
    bool startCheckedOnce_ = false;
    // The places in walk_ of the components that run, as they were when runningFor_ was taken.
    std::vector<uint32_t> running_;
    Due runningFor_;
    bool runningKnown_ = false;
};

}  // namespace engine
