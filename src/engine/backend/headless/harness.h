// A test harness on the headless backend: its own temporary data folder, scenes
// built in the test or loaded by name, frames stepped, and a player's input
// injected on objects found by a path of names ("Canvas/CabPanel/doors").
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"

namespace engine {

class Text;

class Harness {
public:
    // A fresh temporary data folder unless one is given (it is then kept).
    explicit Harness(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                     float frameTime = HeadlessBackend::kDefaultFrameTime);
    ~Harness();

    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Builds a fixture scene from a function, registered under the name, and loads it now.
    Scene& build(const std::string& name, const std::function<void(Scene&)>& builder);
    Scene& load(const std::string& name);
    Scene* scene() const { return engine_->scenes().activeScene(); }

    void step(int frames = 1);
    // Advances at least seconds of game time, whole frames.
    void advance(float seconds);
    // Steps until the condition holds or maxSeconds of game time pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& condition, float maxSeconds);

    // An object by path from a root of any live scene, or by plain name anywhere when no '/' is given.
    GameObject* find(std::string_view path) const;
    GameObject& get(std::string_view path) const;  // throws with the path when missing

    // A pointer press and release at the element's centre, then one frame; true when
    // the element (or the control it belongs to) took the press.
    bool click(std::string_view path);
    void pointerDown(std::string_view path);
    void pointerUp(std::string_view path);
    void dragFrom(std::string_view path, const Vec2& deltaPixels, int steps = 5);
    void pressKey(std::string_view key);  // down, a frame, up, a frame

    std::string text(std::string_view path) const;
    bool active(std::string_view path) const;
    Color color(std::string_view path) const;
    bool interactable(std::string_view path) const;

    void feedMicrophone(const std::vector<float>& samples);
    // Interleaved stereo of everything mixed since the last call.
    std::vector<float> mixed();

private:
    std::optional<TempFolder> ownFolder_;  // removed after the engine
    std::filesystem::path dataFolder_;
    std::unique_ptr<Engine> engine_;
    HeadlessBackend backend_;
    // The loop's own clock: it runs on while the game's time is paused, so waits still end.
    double loopTime_ = 0.0;
};

}  // namespace engine
