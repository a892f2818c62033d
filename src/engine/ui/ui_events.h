// Pointer input for the UI: events in screen pixels are queued by a backend or a
// test and dispatched at the start of the next frame, before the per-frame steps.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class DragLook;
class Engine;
class GameObject;
class Graphic;
class Log;
class PointerHandler;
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
    GameObject* hitTest(const std::vector<Scene*>& scenes, const Vec2& screen, int screenWidth, int screenHeight);
    // Where an element's centre is on the screen.
    static Vec2 screenCenterOf(const GameObject& element, int screenWidth, int screenHeight);

    void dispatch(const std::vector<Scene*>& scenes, Log& log, Engine& engine);

    // An object (with its children) or a whole scene is going away: drop every pointer into it.
    void forget(const GameObject& object);
    void forgetScene(const Scene& scene);

    // The element the last pointer-down hit (tests read it).
    GameObject* lastHit() const { return lastHit_; }

private:
    // One object of a canvas's tree laid flat in drawing order, with the components a hit test and
    // the routing of its event ask of it (each the object's first of its kind), so that neither
    // searches component lists.
    struct HitNode {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;  // the parent rectangle of its children, where it has no rectangle
        Selectable* selectable = nullptr;
        PointerHandler* handler = nullptr;
        uint32_t end = 0;     // one past the last node of its subtree
        int32_t up = -1;      // its parent's node; -1 for the canvas's object
        int32_t rectUp = -1;  // the node whose rectangle or canvas its rectangle sits in
        uint32_t rectAt = 0;  // the hit test whose rectangle rects_ holds for it
    };
    struct CanvasTree {
        Canvas* canvas = nullptr;
        std::vector<HitNode> nodes;  // the canvas's own object first; subtrees without graphics left out
    };
    struct Hit {
        GameObject* object = nullptr;
        const CanvasTree* tree = nullptr;
        int32_t node = -1;
    };

    // Lays the tree of o flat, depth first in drawing order, and says whether it holds a graphic;
    // up is its parent's node and rectUp the node whose rectangle (or canvas) its rectangle sits in.
    static bool flatten(GameObject& o, int32_t up, int32_t rectUp, std::vector<HitNode>& nodes);
    void handle(const PointerEvent& e, Engine& engine);
    Hit hitIn(const Vec2& screen, int screenWidth, int screenHeight);
    int32_t hitInTree(CanvasTree& tree, const Vec2& canvasPoint, int screenWidth, int screenHeight);
    const Rect& rectOf(CanvasTree& tree, size_t node, int screenWidth, int screenHeight);
    // The nearest enabled selectable or pointer handler at or above the hit, and its canvas.
    template <class T>
    static T* nearestAt(const Hit& hit, T* HitNode::*kept);
    static Selectable* selectableAt(const Hit& hit);
    static PointerHandler* handlerAt(const Hit& hit);
    static Canvas* canvasAt(const Hit& hit);
    // The canvases (with their trees) and drag-look components of the live scenes, found again only
    // when a scene's tree or components change.
    void refreshCaches(const std::vector<Scene*>& scenes);

    std::vector<std::pair<const Scene*, uint64_t>> cachedVersions_;
    std::vector<CanvasTree> canvases_;  // in tree order
    std::vector<DragLook*> dragLooks_;
    std::vector<Rect> rects_;  // the rectangles worked out by the current hit test, by node
    uint32_t hitTests_ = 0;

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
