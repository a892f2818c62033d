// Hit testing and the routing of pointer events to controls and handlers.
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/frame_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_look.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Turns queued pointer events into calls on controls, handlers and drag looks. dispatch takes the
// queue and handle hit-tests each event against the cached canvases, updates the hover, then acts
// by kind: a down records what was pressed, moves go to that control or to the drag looks, and an
// up ends the gesture. Raw pointers are kept between events, so forget and forgetScene must run
// while the objects going away still exist. The caches are rebuilt when the scene list or a
// scene's structure version changes.
struct Hit {
    GameObject* object = nullptr;
};

// Depth first in drawing order: a later element draws over an earlier one.
void walk(GameObject& o, const Vec2& p, Hit& hit) {
    // An inactive object hides its whole subtree, while a graphic that is disabled or takes no
    // raycasts is passed over alone and its children are still tested.
    if (!o.activeSelf()) return;
    if (auto* g = o.getComponent<Graphic>(); g && g->enabled() && g->raycastTarget) {
        if (auto* rt = o.getComponent<RectTransform>(); rt && rt->rect().contains(p)) hit.object = &o;
    }
    for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), p, hit);
}

// The canvases of the live scenes in tree order (scene, then sibling indices from the root).
void collectCanvases(const std::vector<Scene*>& scenes, std::vector<Canvas*>& out) {
    std::vector<std::pair<std::vector<size_t>, Canvas*>> keyed;
    for (size_t si = 0; si < scenes.size(); ++si)
        for (Component* c : scenes[si]->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                // Built from the canvas upwards, then reversed: a canvas at sibling 2 under root 0
                // of scene 1 gets {1, 0, 2}. An outer canvas's key is a prefix of a nested one's,
                // so it sorts first.
                std::vector<size_t> key;
                for (const GameObject* o = &canvas->gameObject(); o; o = o->parent()) key.push_back(o->siblingIndex());
                key.push_back(si);
                std::reverse(key.begin(), key.end());
                keyed.emplace_back(std::move(key), canvas);
            }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& [key, canvas] : keyed) out.push_back(canvas);
}

// The topmost hit over canvases in tree order: a higher sorting order draws on top, and
// among equal orders the later canvas does.
GameObject* hitIn(const std::vector<Canvas*>& canvases, const Vec2& screen, int w, int h) {
    GameObject* top = nullptr;
    int topOrder = 0;
    for (Canvas* c : canvases) {
        if (c->gameObject().destroyed() || !c->isActiveAndEnabled()) continue;
        Hit hit;
        walk(c->gameObject(), c->screenToCanvas(screen, w, h), hit);
        // The !top test lets a first hit with a negative order count, as topOrder starts at 0.
        // With orders 0, 5, 5, 1 all hit, the third canvas wins.
        if (hit.object && (!top || c->sortingOrder >= topOrder)) {
            top = hit.object;
            topOrder = c->sortingOrder;
        }
    }
    return top;
}

// The search starts at the object itself, so with nested canvases the innermost one is used.
Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

// A disabled component does not end the search; it goes on to the parents. This is how a hit on a
// control's child reaches the control.
template <class T>
T* nearestUp(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* t = o->getComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

}  // namespace

// Static, so it collects the canvases afresh on each call instead of using the cache.
GameObject* UiEvents::hitTest(const std::vector<Scene*>& scenes, const Vec2& screen, int w, int h) {
    std::vector<Canvas*> canvases;
    collectCanvases(scenes, canvases);
    return hitIn(canvases, screen, w, h);
}

Vec2 UiEvents::screenCenterOf(const GameObject& element, int w, int h) {
    auto* rt = element.getComponent<RectTransform>();
    Canvas* canvas = canvasOf(element);
    // A point off the screen stands for an element without a rectangle or a canvas.
    if (!rt || !canvas) return {-1.0f, -1.0f};
    return canvas->canvasToScreen(rt->rect().center(), w, h);
}

void UiEvents::dispatch(const std::vector<Scene*>& scenes, Log&, Engine& engine) {
    if (queue_.empty()) return;
    // Taken out first, so events that handlers queue meanwhile wait for the next dispatch and do
    // not disturb this loop.
    auto events = std::move(queue_);
    queue_.clear();
    refreshCaches(scenes);
    for (size_t i = 0; i < events.size(); ++i) {
        // A run of moves acts as its last one: drags add up the same, and hovering over
        // what the pointer only crossed changes nothing.
        if (events[i].kind == Kind::Move && i + 1 < events.size() && events[i + 1].kind == Kind::Move) continue;
        // Skipped moves leave lastPointer_ alone, so the next delta covers them: from x = 10,
        // moves to 14 and 20 give one delta of 10.
        handle(events[i], scenes, engine);
        // A handler may have created or removed canvases.
        refreshCaches(scenes);
    }
}

void UiEvents::refreshCaches(const std::vector<Scene*>& scenes) {
    // Scenes are compared by position too, since their order is part of the tree order.
    bool same = cachedVersions_.size() == scenes.size();
    for (size_t i = 0; same && i < scenes.size(); ++i)
        same = cachedVersions_[i].first == scenes[i] && cachedVersions_[i].second == scenes[i]->structureVersion();
    if (same) return;
    cachedVersions_.clear();
    for (Scene* s : scenes) cachedVersions_.emplace_back(s, s->structureVersion());
    collectCanvases(scenes, canvases_);
    dragLooks_.clear();
    for (Scene* s : scenes)
        for (Component* c : s->components())
            if (auto* d = dynamic_cast<DragLook*>(c)) dragLooks_.push_back(d);
}

namespace {
bool within(const GameObject* o, const GameObject& root) {
    return o && (o == &root || o->isDescendantOf(root));
}
}  // namespace

void UiEvents::forget(const GameObject& object) {
    if (within(lastHit_, object)) lastHit_ = nullptr;
    // The two pressed pointers are set and cleared together, so testing pressed_ is enough before
    // using either.
    if (within(pressedObject_, object)) pressed_ = nullptr, pressedObject_ = nullptr;
    if (hovered_ && within(&hovered_->gameObject(), object)) hovered_ = nullptr;
    cachedVersions_.clear();
}

void UiEvents::forgetScene(const Scene& scene) {
    if (lastHit_ && &lastHit_->scene() == &scene) lastHit_ = nullptr;
    if (pressedObject_ && &pressedObject_->scene() == &scene) pressed_ = nullptr, pressedObject_ = nullptr;
    if (hovered_ && &hovered_->gameObject().scene() == &scene) hovered_ = nullptr;
    cachedVersions_.clear();
    // Emptied here because with no scenes left refreshCaches finds two empty lists equal and
    // returns without rebuilding.
    canvases_.clear();
    dragLooks_.clear();
}

void UiEvents::handle(const PointerEvent& e, const std::vector<Scene*>&, Engine& engine) {
    const int w = engine.app().screenWidth(), h = engine.app().screenHeight();
    GameObject* hit = hitIn(canvases_, e.screen, w, h);
    // Without a canvas the point stays in screen pixels.
    auto toCanvas = [&](GameObject* o) {
        Canvas* c = o ? canvasOf(*o) : nullptr;
        return c ? c->screenToCanvas(e.screen, w, h) : e.screen;
    };

    Selectable* over = nearestUp<Selectable>(hit);
    // Runs for downs and ups as well as moves, so the hover is right even when no move came before
    // a press.
    if (over != hovered_) {
        if (hovered_) hovered_->setHovered(false);
        hovered_ = over;
        if (hovered_) hovered_->setHovered(true);
    }

    switch (e.kind) {
        case Kind::Down: {
            pointerDown_ = true;
            lastPointer_ = e.screen;
            lastHit_ = hit;
            // A handler's area outside any control decides by its own flag whether a drag turns
            // the looks. Otherwise a drag does so unless it began on a control.
            if (auto* area = nearestUp<PointerHandler>(hit); over == nullptr && area != nullptr)
                dragLooking_ = area->dragsTurnLooks;
            else
                dragLooking_ = hit == nullptr || over == nullptr;
            if (auto* ph = nearestUp<PointerHandler>(hit); ph && ph->isActiveAndEnabled())
                FrameDispatcher::runGuarded(engine, *ph, "pointerDown", [ph] { ph->pointerDown(); });
            if (over && over->isActiveAndEnabled() && over->interactable) {
                pressed_ = over;
                pressedObject_ = &over->gameObject();
                const Vec2 p = toCanvas(hit);
                FrameDispatcher::runGuarded(engine, *over, "pointerDown", [over, p] { over->onPointerDown(p); });
            }
            break;
        }
        case Kind::Move: {
            const Vec2 delta = e.screen - lastPointer_;
            lastPointer_ = e.screen;
            if (!pointerDown_) break;
            // The pressed control keeps getting the drag after the pointer leaves it, in the
            // coordinates of its own canvas.
            if (pressed_) {
                Selectable* s = pressed_;
                const Vec2 p = toCanvas(pressedObject_);
                FrameDispatcher::runGuarded(engine, *s, "drag", [s, p] { s->onDrag(p); });
            } else if (dragLooking_) {
                // Screen y grows downwards, so a move 5 pixels up has delta.y = -5 and reaches
                // drag as +5.
                for (DragLook* d : dragLooks_)
                    if (!d->gameObject().destroyed() && d->isActiveAndEnabled())
                        FrameDispatcher::runGuarded(engine, *d, "drag", [d, delta] { d->drag({delta.x, -delta.y}); });
            }
            break;
        }
        case Kind::Up: {
            pointerDown_ = false;
            // The release goes to the handler where the press began, even if the pointer has moved
            // elsewhere; the current hit is used only when no pressed object is recorded.
            if (auto* ph = nearestUp<PointerHandler>(lastHit_ ? lastHit_ : hit); ph && ph->isActiveAndEnabled())
                FrameDispatcher::runGuarded(engine, *ph, "pointerUp", [ph] { ph->pointerUp(); });
            if (pressed_) {
                Selectable* s = pressed_;
                const bool stillOver = over == s;
                const Vec2 p = toCanvas(pressedObject_);
                // Cleared before the callback, so the press is already over whatever the click
                // does to the UI.
                pressed_ = nullptr;
                pressedObject_ = nullptr;
                FrameDispatcher::runGuarded(engine, *s, "click", [s, p, stillOver] { s->onPointerUp(p, stillOver); });
            }
            lastHit_ = nullptr;
            dragLooking_ = false;
            break;
        }
    }
}

}  // namespace engine
