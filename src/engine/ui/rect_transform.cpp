// Rectangle layout from anchors, pivot, size and the object's local position.
#include "engine/ui/rect_transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

// Works out a UI element's rectangle from its anchors, pivot, size and local position. parentRect
// climbs to the nearest ancestor that can give a rectangle, and rectIn places the element inside
// it. Asking an ancestor for its own rectangle climbs in turn, and nothing is kept here, so a
// changed anchor or position shows at the next call.
void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    gameObject().setLocalPosition({0, 0, 0});
}

Rect RectTransform::parentRect() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (auto* rt = p->getComponent<RectTransform>()) return rt->rect();
        if (auto* canvas = p->getComponent<Canvas>()) {
            const auto& app = const_cast<RectTransform*>(this)->engine().app();
            const Vec2 s = canvas->size(app.screenWidth(), app.screenHeight());
            return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
        }
    }
    const auto& app = const_cast<RectTransform*>(this)->engine().app();
    return {-app.screenWidth() * 0.5f, -app.screenHeight() * 0.5f, static_cast<float>(app.screenWidth()),
            static_cast<float>(app.screenHeight())};
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 pmin(parent.x, parent.y), psize(parent.width, parent.height);
    const Vec2 boxMin = pmin + psize * anchorMin;
    const Vec2 boxMax = pmin + psize * anchorMax;
    const Vec3 scale = gameObject().localScale();
    // Scale changes the size but not the pivot's reference point, so the element grows about its
    // pivot. With both anchors and the pivot at 0.5, sizeDelta 50, scale 2 and local x 0 in a
    // parent from -100 to 100, it spans -50 to 50.
    const Vec2 size = ((boxMax - boxMin) + sizeDelta) * Vec2(scale.x, scale.y);
    const Vec3 local = gameObject().localPosition();
    const Vec2 ref = boxMin + (boxMax - boxMin) * pivot + Vec2(local.x, local.y);
    const Vec2 lowerLeft = ref - size * pivot;
    return {lowerLeft.x, lowerLeft.y, size.x, size.y};
}

}  // namespace engine
