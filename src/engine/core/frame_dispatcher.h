// Runs the start and per-frame steps of every live component, and keeps a
// failing step from taking the others down with it.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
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
    static void logFailure(Engine& engine, Component& c, std::string_view step, std::string_view message);

    // Start steps of the components that are due, then the per-frame steps.
    void runFrame(Engine& engine, const std::vector<Scene*>& scenes);

private:
    std::vector<Component*> startWalk_;
    std::vector<Component*> walk_;
};

}  // namespace engine
