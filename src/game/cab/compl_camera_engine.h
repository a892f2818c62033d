// The look-around area: holding the pointer on it sets the look-around flag, and its drags turn the camera.
#pragma once

#include "engine/math/math.h"
#include "engine/ui/selectable.h"

namespace game {

// A control rather than a bare pointer handler, so that the drags that start on it reach it;
// it hands them to the drag-rotation components that the look-around switched on.
class compl_camera_engine : public engine::Selectable {
public:
    void onPointerDown(const engine::Vec2& canvasPoint) override;
    void onPointerUp(const engine::Vec2& canvasPoint, bool stillOver) override;
    void onDrag(const engine::Vec2& canvasPoint) override;

private:
    engine::Vec2 last_{0.0f};
};

}  // namespace game
