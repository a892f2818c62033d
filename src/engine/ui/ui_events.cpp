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

// The canvases of the live scenes in tree order (scene, then sibling indices from the root).
void collectCanvases(const std::vector<Scene*>& scenes, std::vector<Canvas*>& out) {
    std::vector<std::pair<std::vector<size_t>, Canvas*>> keyed;
    for (size_t si = 0; si < scenes.size(); ++si)
        for (Component* c : scenes[si]->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                std::vector<size_t> key;
                // Indices are gathered from the canvas's object up to the root and the scene's
                // index comes last, so the reversal makes the scene the first thing compared.
                for (const GameObject* o = &canvas->gameObject(); o; o = o->parent()) key.push_back(o->siblingIndex());
                key.push_back(si);
                std::reverse(key.begin(), key.end());
                keyed.emplace_back(std::move(key), canvas);
            }
    // Keys compare element by element and a prefix sorts first, so a canvas comes before the
    // canvases nested in it: {0, 2}, then {0, 2, 1}, then {0, 3}.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.clear();
    for (const auto& [key, canvas] : keyed) out.push_back(canvas);
}

Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

template <class T>
T* nearestUp(GameObject* o) {
    // A disabled component does not end the search; the climb goes on to the next one above.
    for (; o; o = o->parent())
        if (auto* t = o->getComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}

}  // namespace

GameObject* UiEvents::hitTest(const std::vector<Scene*>& scenes, const Vec2& screen, int w, int h) {
    // hitIn reads only the cached trees, so they must match the scenes first.
    refreshCaches(scenes);
    return hitIn(screen, w, h).object;
}

// Lays a subtree out as an array, parents before children, and returns whether it holds a graphic.
// Each node's end is the index just past its subtree, so a walk can jump over it; up is the
// parent's index and rectUp that of the nearest ancestor with a rectangle or canvas. A root with a
// graphic child A and a child B without graphics becomes root at 0 and A at 1; B is tried at 2 and
// cut off again, so the root's end is 2.
bool UiEvents::flatten(GameObject& o, int32_t up, int32_t rectUp, std::vector<HitNode>& nodes) {
    const auto at = static_cast<int32_t>(nodes.size());
    HitNode node;
    node.object = &o;
    node.graphic = o.getComponent<Graphic>();
    node.rect = o.getComponent<RectTransform>();
    node.canvas = o.getComponent<Canvas>();
    node.selectable = o.getComponent<Selectable>();
    node.handler = o.getComponent<PointerHandler>();
    node.up = up;
    node.rectUp = rectUp;
    nodes.push_back(node);
    // As RectTransform::parentRect looks: a rectangle first, then a canvas.
    const int32_t below = node.rect || node.canvas ? at : rectUp;
    bool graphics = node.graphic != nullptr;
    for (size_t i = 0; i < o.childCount(); ++i) {
        const size_t childAt = nodes.size();
        if (flatten(*o.child(i), at, below, nodes))
            graphics = true;
        else
            nodes.resize(childAt);  // nothing there can be hit
    }
    // Written through the index, because the local node was copied in and adding children may have
    // moved the array.
    nodes[static_cast<size_t>(at)].end = static_cast<uint32_t>(nodes.size());
    return graphics;
}

// Each from its parent's, worked out once per hit test and only where a graphic may be hit.
const Rect& UiEvents::rectOf(CanvasTree& tree, size_t i, int w, int h) {
    HitNode& n = tree.nodes[i];
    // rectAt holds the count of the walk for which the rectangle was worked out, so one left from
    // another walk counts as missing.
    if (n.rectAt != hitTests_) {
        if (n.rectUp < 0) {
            // No ancestor inside the tree gives a rectangle, so the full climb through the live
            // objects is needed.
            rects_[i] = n.rect->rect();
        } else if (const HitNode& up = tree.nodes[static_cast<size_t>(n.rectUp)]; up.rect) {
            // The parent's rectangle is stored on the way, so its other children find it ready.
            // rects_ must not be resized during this recursion, as references into it are held.
            rects_[i] = n.rect->rectIn(rectOf(tree, static_cast<size_t>(n.rectUp), w, h));
        } else {
            const Vec2 s = up.canvas->size(w, h);
            rects_[i] = n.rect->rectIn({-s.x * 0.5f, -s.y * 0.5f, s.x, s.y});
        }
        n.rectAt = hitTests_;
    }
    return rects_[i];
}

// Depth first in drawing order: a later element draws over an earlier one.
int32_t UiEvents::hitInTree(CanvasTree& tree, const Vec2& p, int w, int h) {
    const std::vector<HitNode>& nodes = tree.nodes;
    // Grows to the largest tree and never shrinks; entries are shared between trees, and the stamp
    // in each node tells whether one is current.
    rects_.resize(std::max(rects_.size(), nodes.size()));
    int32_t hit = -1;
    for (uint32_t i = 0; i < nodes.size();) {
        const HitNode& n = nodes[i];
        if (!n.object->activeSelf()) {
            // Jumps over the whole subtree. That is why testing activeSelf is enough: nodes under
            // an inactive parent in this tree are never reached.
            i = n.end;
            continue;
        }
        if (n.graphic && n.rect && n.graphic->enabled() && n.graphic->raycastTarget &&
            rectOf(tree, i, w, h).contains(p))
            hit = static_cast<int32_t>(i);
        ++i;
    }
    return hit;
}

// The topmost hit over canvases in tree order: a higher sorting order draws on top, and
// among equal orders the later canvas does.
UiEvents::Hit UiEvents::hitIn(const Vec2& screen, int w, int h) {
    Hit top;
    int topOrder = 0;
    for (CanvasTree& tree : canvases_) {
        Canvas* c = tree.canvas;
        if (c->gameObject().destroyed() || !c->isActiveAndEnabled()) continue;
        // A new count per canvas: the rectangles of one canvas's walk are not another's.
        if (++hitTests_ == 0) {
            // When the count wraps round to 0, old stamps could match new counts by chance, so all
            // are reset and counting restarts at 1.
            for (CanvasTree& t : canvases_)
                for (HitNode& n : t.nodes) n.rectAt = 0;
            hitTests_ = 1;
        }
        const int32_t hit = hitInTree(tree, c->screenToCanvas(screen, w, h), w, h);
        if (hit >= 0 && (!top.object || c->sortingOrder >= topOrder)) {
            top = {tree.nodes[static_cast<size_t>(hit)].object, &tree, hit};
            topOrder = c->sortingOrder;
        }
    }
    return top;
}

// A fresh hit climbs through the nodes, where kept selects the component pointer stored by
// flatten. A hit without a tree comes from an earlier event and climbs the live objects instead.
// Both ways pass over disabled components.
template <class T>
T* UiEvents::nearestAt(const Hit& hit, T* HitNode::*kept) {
    if (!hit.tree) return nearestUp<T>(hit.object);
    for (int32_t i = hit.node; i >= 0;) {
        const HitNode& n = hit.tree->nodes[static_cast<size_t>(i)];
        if (T* t = n.*kept; t && t->enabled()) return t;
        // Above the canvas's object the tree laid flat ends.
        if (n.up < 0) return nearestUp<T>(n.object->parent());
        i = n.up;
    }
    return nullptr;
}

Selectable* UiEvents::selectableAt(const Hit& hit) {
    return nearestAt(hit, &HitNode::selectable);
}

PointerHandler* UiEvents::handlerAt(const Hit& hit) {
    return nearestAt(hit, &HitNode::handler);
}

Canvas* UiEvents::canvasAt(const Hit& hit) {
    if (!hit.tree) return hit.object ? canvasOf(*hit.object) : nullptr;
    // The hit lies in its tree's canvas, or in a canvas inside it.
    for (int32_t i = hit.node; i >= 0; i = hit.tree->nodes[static_cast<size_t>(i)].up)
        if (Canvas* c = hit.tree->nodes[static_cast<size_t>(i)].canvas) return c;
    return hit.tree->canvas;
}

Vec2 UiEvents::screenCenterOf(const GameObject& element, int w, int h) {
    auto* rt = element.getComponent<RectTransform>();
    Canvas* canvas = canvasOf(element);
    // Without a rectangle or a canvas there is no position to give, and (-1, -1) stands for that.
    if (!rt || !canvas) return {-1.0f, -1.0f};
    return canvas->canvasToScreen(rt->rect().center(), w, h);
}

void UiEvents::dispatch(const std::vector<Scene*>& scenes, Log&, Engine& engine) {
    if (queue_.empty()) return;
    // The queue is emptied before any action runs, so events queued by an action wait for the next
    // dispatch and cannot disturb this loop.
    auto events = std::move(queue_);
    queue_.clear();
    refreshCaches(scenes);
    for (size_t i = 0; i < events.size(); ++i) {
        // A run of moves acts as its last one: drags add up the same, and hovering over
        // what the pointer only crossed changes nothing.
        if (events[i].kind == Kind::Move && i + 1 < events.size() && events[i + 1].kind == Kind::Move) continue;
        // Skipped moves never reached lastPointer_, so this one's delta covers them: after a press
        // at x = 8, moves to 10, 14 and 20 give a single delta of 12.
        handle(events[i], engine);
        // A handler may have created or removed canvases.
        refreshCaches(scenes);
    }
}

// Rebuilds the canvas trees and the list of drag-look components when the scene list, its order or
// a scene's structure version differs from the last build. Otherwise it costs one comparison per
// scene, which makes it cheap enough to call after each event.
void UiEvents::refreshCaches(const std::vector<Scene*>& scenes) {
    bool same = cachedVersions_.size() == scenes.size();
    for (size_t i = 0; same && i < scenes.size(); ++i)
        same = cachedVersions_[i].first == scenes[i] && cachedVersions_[i].second == scenes[i]->structureVersion();
    if (same) return;
    cachedVersions_.clear();
    for (Scene* s : scenes) cachedVersions_.emplace_back(s, s->structureVersion());
    std::vector<Canvas*> canvases;
    collectCanvases(scenes, canvases);
    canvases_.clear();
    for (Canvas* c : canvases) {
        CanvasTree& tree = canvases_.emplace_back();
        tree.canvas = c;
        // The canvas's object is the root of its tree, so it has no parent index and no rectangle
        // above it.
        flatten(c->gameObject(), -1, -1, tree.nodes);
    }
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

// Drops the pointers held to this object or anything below it. It must be called while they still
// exist, since the checks read the hovered control's object and walk up the parents.
void UiEvents::forget(const GameObject& object) {
    if (within(lastHit_, object)) lastHit_ = nullptr;
    if (within(pressedObject_, object)) pressed_ = nullptr, pressedObject_ = nullptr;
    if (hovered_ && within(&hovered_->gameObject(), object)) hovered_ = nullptr;
    // Makes the next refresh find a mismatch and rebuild the trees.
    cachedVersions_.clear();
}

void UiEvents::forgetScene(const Scene& scene) {
    if (lastHit_ && &lastHit_->scene() == &scene) lastHit_ = nullptr;
    if (pressedObject_ && &pressedObject_->scene() == &scene) pressed_ = nullptr, pressedObject_ = nullptr;
    if (hovered_ && &hovered_->gameObject().scene() == &scene) hovered_ = nullptr;
    cachedVersions_.clear();
    // With no scenes left, the empty version list would equal the empty scene list and
    // refreshCaches would rebuild nothing, so the trees and drag looks are dropped here.
    canvases_.clear();
    dragLooks_.clear();
}

void UiEvents::handle(const PointerEvent& e, Engine& engine) {
    const int w = engine.app().screenWidth(), h = engine.app().screenHeight();
    const Hit hit = hitIn(e.screen, w, h);
    // Without a canvas the raw screen point is passed on.
    auto toCanvas = [&](const Hit& at) {
        Canvas* c = canvasAt(at);
        return c ? c->screenToCanvas(e.screen, w, h) : e.screen;
    };
    // Hits of earlier events are kept as objects: the trees may have been laid out again since.
    auto earlier = [](GameObject* o) { return Hit{o, nullptr, -1}; };

    Selectable* over = selectableAt(hit);
    // Hover is brought up to date for every kind of event, before the event itself is acted on.
    if (over != hovered_) {
        if (hovered_) hovered_->setHovered(false);
        hovered_ = over;
        if (hovered_) hovered_->setHovered(true);
    }

    switch (e.kind) {
        case Kind::Down: {
            pointerDown_ = true;
            lastPointer_ = e.screen;
            lastHit_ = hit.object;
            PointerHandler* area = handlerAt(hit);
            // A press on a control does not turn the looks. A press on a handler's area without a
            // control follows that area's flag, and a press on neither turns them.
            if (over == nullptr && area != nullptr)
                dragLooking_ = area->dragsTurnLooks;
            else
                dragLooking_ = hit.object == nullptr || over == nullptr;
            if (area && area->isActiveAndEnabled())
                FrameDispatcher::runGuarded(engine, *area, "pointerDown", [area] { area->pointerDown(); });
            if (over && over->isActiveAndEnabled() && over->interactable) {
                // Recorded before the action runs, so that a call to forget from inside it can
                // clear them again.
                pressed_ = over;
                pressedObject_ = &over->gameObject();
                const Vec2 p = toCanvas(hit);
                FrameDispatcher::runGuarded(engine, *over, "pointerDown", [over, p] { over->onPointerDown(p); });
            }
            break;
        }
        case Kind::Move: {
            // Must be taken before lastPointer_ is overwritten.
            const Vec2 delta = e.screen - lastPointer_;
            lastPointer_ = e.screen;
            if (!pointerDown_) break;
            // The pressed control keeps getting drags after the pointer has left it, with points
            // in its own canvas's units.
            if (pressed_) {
                Selectable* s = pressed_;
                const Vec2 p = toCanvas(earlier(pressedObject_));
                FrameDispatcher::runGuarded(engine, *s, "drag", [s, p] { s->onDrag(p); });
            } else if (dragLooking_) {
                // The vertical part of the delta changes sign on its way to drag. The list dates
                // from the last refresh, so destroyed or inactive components are passed over.
                for (DragLook* d : dragLooks_)
                    if (!d->gameObject().destroyed() && d->isActiveAndEnabled())
                        FrameDispatcher::runGuarded(engine, *d, "drag", [d, delta] { d->drag({delta.x, -delta.y}); });
            }
            break;
        }
        case Kind::Up: {
            pointerDown_ = false;
            // The release goes to the handler where the press began, even if the pointer has since
            // moved off it, so a held button is let go. Only when no pressed object is on record
            // does the object under the pointer decide.
            if (auto* ph = handlerAt(lastHit_ ? earlier(lastHit_) : hit); ph && ph->isActiveAndEnabled())
                FrameDispatcher::runGuarded(engine, *ph, "pointerUp", [ph] { ph->pointerUp(); });
            // Tested after the handler's action, which may have led to the pressed control being
            // forgotten.
            if (pressed_) {
                Selectable* s = pressed_;
                const bool stillOver = over == s;
                const Vec2 p = toCanvas(earlier(pressedObject_));
                // Cleared before the call, so the press is already over while the control's action
                // runs; s keeps the pointer for it.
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
