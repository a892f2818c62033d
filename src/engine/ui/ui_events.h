// Pointer input for the UI: events in screen pixels are queued by a backend or a
// test and dispatched at the start of the next frame, before the per-frame steps.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Canvas;
class DragLook;
class Engine;
class GameObject;
class Log;
class Scene;
class Selectable;

class UiEvents {
public:
    enum class Kind { Down, Move, Up };
    struct PointerEvent {
        Kind kind;
        Vec2 screen;  // pixels, origin at the top left
    };

    void pointerDown(const Vec2& screen) { queue_.push_back({Kind::Down, screen}); }
    void pointerMove(const Vec2& screen) { queue_.push_back({Kind::Move, screen}); }
    void pointerUp(const Vec2& screen) { queue_.push_back({Kind::Up, screen}); }

    // The topmost active UI element under a screen point that takes pointer input, or nullptr.
    static GameObject* hitTest(const std::vector<Scene*>& scenes, const Vec2& screen, int screenWidth,
                               int screenHeight);
    // Where an element's centre is on the screen.
    static Vec2 screenCenterOf(const GameObject& element, int screenWidth, int screenHeight);

    void dispatch(const std::vector<Scene*>& scenes, Log& log, Engine& engine);

    // An object (with its children) or a whole scene is going away: drop every pointer into it.
    void forget(const GameObject& object);
    void forgetScene(const Scene& scene);

    // The element the last pointer-down hit (tests read it).
    GameObject* lastHit() const { return lastHit_; }

private:
    void handle(const PointerEvent& e, const std::vector<Scene*>& scenes, Engine& engine);
    // The canvases and drag-look components of the live scenes, found again only when they change.
    void refreshCaches(const std::vector<Scene*>& scenes);

    std::vector<std::pair<const Scene*, uint64_t>> cachedVersions_;
    std::vector<Canvas*> canvases_;  // in tree order
    std::vector<DragLook*> dragLooks_;

    std::vector<PointerEvent> queue_;
    GameObject* lastHit_ = nullptr;
    Selectable* pressed_ = nullptr;
    GameObject* pressedObject_ = nullptr;
    Selectable* hovered_ = nullptr;
    bool dragLooking_ = false;
    Vec2 lastPointer_{0.0f};
    bool pointerDown_ = false;
};

}  // namespace engine
