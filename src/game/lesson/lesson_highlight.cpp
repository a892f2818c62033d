// The pulsing outline.
#include "game/lesson/lesson_highlight.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void lesson_highlight::start() {
    requireLinks({{"frame", frame}});
    for (size_t i = 0; i < edges.size(); ++i) require(edges[i], "edges[" + std::to_string(i) + "]");
}

bool lesson_highlight::shown() const {
    return edges[0] && edges[0]->gameObject().activeSelf();
}

void lesson_highlight::show(bool on) {
    for (engine::Image* e : edges) e->gameObject().setActive(on);
}

void lesson_highlight::update() {
    const auto* rect = target ? target->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || !target->activeInHierarchy()) {
        show(false);
        return;
    }
    show(true);
    // 0 to 1 and back once a period; the outline breathes out and fades a little at its widest.
    const float phase = 0.5f + 0.5f * std::sin(engine().time().time() * 2.0f * std::numbers::pi_v<float> / kPeriod);
    const float margin = kMinMargin + (kMaxMargin - kMinMargin) * phase;
    const engine::Rect r = rect->rect();
    const float w = r.width + 2.0f * margin, h = r.height + 2.0f * margin;
    const engine::Vec2 c = r.center();
    frame->gameObject().setLocalPosition({c.x, c.y, 0.0f});
    frame->sizeDelta = {w, h};
    const engine::Vec2 place[4] = {
        {0, (h - kEdge) * 0.5f}, {0, -(h - kEdge) * 0.5f}, {-(w - kEdge) * 0.5f, 0}, {(w - kEdge) * 0.5f, 0}};
    // The sides between the top and the bottom, so that no two edges lie over each other.
    const engine::Vec2 size[4] = {{w, kEdge}, {w, kEdge}, {kEdge, h - 2.0f * kEdge}, {kEdge, h - 2.0f * kEdge}};
    for (size_t i = 0; i < edges.size(); ++i) {
        engine::GameObject& e = edges[i]->gameObject();
        e.setLocalPosition({place[i].x, place[i].y, 0.0f});
        e.getComponent<engine::RectTransform>()->sizeDelta = size[i];
        edges[i]->color.a = 1.0f - 0.45f * phase;
    }
}

}  // namespace game
