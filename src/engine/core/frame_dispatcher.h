// Runs the start and per-frame steps of every live component, and keeps a
// failing step from taking the others down with it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

private:
    struct Repeat {
        uint64_t since = 0;  // times seen since the line or count last logged
        double lastSeen = 0.0;
        double lastLogged = 0.0;
    };
    void report(Engine& engine, std::string line);
    // Writes the count of each failure that has stopped repeating, and forgets it.
    void endQuietRepeats(Engine& engine);

    std::unordered_map<std::string, Repeat> repeats_;
    std::vector<Component*> startWalk_;
    std::vector<Component*> walk_;
};

}  // namespace engine
