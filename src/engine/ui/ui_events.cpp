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

struct Hit {
    GameObject* object = nullptr;
};

// Depth first in drawing order: a later element draws over an earlier one.
void walk(GameObject& o, const Vec2& p, Hit& hit) {
    if (!o.activeSelf()) return;
    if (auto* g = o.getComponent<Graphic>(); g && g->enabled() && g->raycastTarget) {
        if (auto* rt = o.getComponent<RectTransform>(); rt && rt->rect().contains(p)) hit.object = &o;
    }
    for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), p, hit);
}

std::vector<Canvas*> canvasesInOrder(const std::vector<Scene*>& scenes) {
    std::vector<Canvas*> canvases;
    for (Scene* s : scenes) s->findObjectsOfType<Canvas>(canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

template <class T>
T* nearestUp(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* t = o->getComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

}  // namespace

GameObject* UiEvents::hitTest(const std::vector<Scene*>& scenes, const Vec2& screen, int w, int h) {
    GameObject* top = nullptr;
    for (Canvas* c : canvasesInOrder(scenes)) {
        if (!c->isActiveAndEnabled()) continue;
        Hit hit;
        const Vec2 p = c->screenToCanvas(screen, w, h);
        walk(c->gameObject(), p, hit);
        if (hit.object) top = hit.object;
    }
    return top;
}

Vec2 UiEvents::screenCenterOf(const GameObject& element, int w, int h) {
    auto* rt = element.getComponent<RectTransform>();
    Canvas* canvas = canvasOf(element);
    if (!rt || !canvas) return {-1.0f, -1.0f};
    return canvas->canvasToScreen(rt->rect().center(), w, h);
}

void UiEvents::dispatch(const std::vector<Scene*>& scenes, Log&, Engine& engine) {
    auto events = std::move(queue_);
    queue_.clear();
    for (const auto& e : events) handle(e, scenes, engine);
}

void UiEvents::handle(const PointerEvent& e, const std::vector<Scene*>& scenes, Engine& engine) {
    const int w = engine.app().screenWidth(), h = engine.app().screenHeight();
    GameObject* hit = hitTest(scenes, e.screen, w, h);
    auto toCanvas = [&](GameObject* o) {
        Canvas* c = o ? canvasOf(*o) : nullptr;
        return c ? c->screenToCanvas(e.screen, w, h) : e.screen;
    };
    // Objects of a replaced scene are gone: forget what pointed into them.
    auto alive = [&](GameObject* o) {
        if (!o) return false;
        for (Scene* s : scenes)
            for (Component* c : s->components())
                if (&c->gameObject() == o) return true;
        return false;
    };
    if (lastHit_ && !alive(lastHit_)) lastHit_ = nullptr;
    if (pressedObject_ && !alive(pressedObject_)) pressed_ = nullptr, pressedObject_ = nullptr;
    if (hovered_ && !alive(&hovered_->gameObject())) hovered_ = nullptr;

    Selectable* over = nearestUp<Selectable>(hit);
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
            dragLooking_ = hit == nullptr || (over == nullptr && nearestUp<PointerHandler>(hit) == nullptr);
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
            if (pressed_) {
                Selectable* s = pressed_;
                const Vec2 p = toCanvas(pressedObject_);
                FrameDispatcher::runGuarded(engine, *s, "drag", [s, p] { s->onDrag(p); });
            } else if (dragLooking_) {
                for (Scene* s : scenes) {
                    std::vector<DragLook*> looks;
                    s->findObjectsOfType<DragLook>(looks);
                    for (DragLook* d : looks)
                        if (d->isActiveAndEnabled()) d->drag({delta.x, -delta.y});
                }
            }
            break;
        }
        case Kind::Up: {
            pointerDown_ = false;
            if (auto* ph = nearestUp<PointerHandler>(lastHit_ ? lastHit_ : hit); ph && alive(&ph->gameObject()) &&
                                                                                  ph->isActiveAndEnabled())
                FrameDispatcher::runGuarded(engine, *ph, "pointerUp", [ph] { ph->pointerUp(); });
            if (pressed_) {
                Selectable* s = pressed_;
                const bool stillOver = over == s;
                const Vec2 p = toCanvas(pressedObject_);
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
