// The outline that pulses round the control a lesson step asks for: it follows the control's rectangle
// and is hidden while the control is (a panel that the view or the preparation has not shown).
#pragma once

#include <array>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class lesson_highlight : public engine::Component {
public:
    // Its own rectangle, on a canvas of the same reference size as the control's.
    engine::RectTransform* frame = nullptr;
    // The four edges: top, bottom, left, right.
    std::array<engine::Image*, 4> edges{};
    // optional: nothing is outlined while no step asks for a control.
    engine::GameObject* target = nullptr;

    static constexpr float kPeriod = 1.2f;      // seconds per pulse
    static constexpr float kEdge = 6.0f;        // canvas units
    static constexpr float kMinMargin = 6.0f;   // outside the control at the pulse's low
    static constexpr float kMaxMargin = 14.0f;  // and at its high

    // Whether an outline is shown this frame.
    bool shown() const;

protected:
    void start() override;
    void update() override;

private:
    void show(bool on);
};

}  // namespace game
