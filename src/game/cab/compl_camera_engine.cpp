// The look-around area.
#include "game/cab/compl_camera_engine.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/drag_look.h"
#include "game/cab/compl_camera_ctrl.h"

namespace game {

// Turns pointer moves on this control into camera rotation: a press stores the point and raises
// compl_camera_ctrl::cmc, drags pass on their distance, and the release lowers the flag.
void compl_camera_engine::onPointerDown(const engine::Vec2& canvasPoint) {
    Selectable::onPointerDown(canvasPoint);
    last_ = canvasPoint;
    compl_camera_ctrl::cmc = true;
}

void compl_camera_engine::onPointerUp(const engine::Vec2& canvasPoint, bool stillOver) {
    Selectable::onPointerUp(canvasPoint, stillOver);
    compl_camera_ctrl::cmc = false;
}

void compl_camera_engine::onDrag(const engine::Vec2& canvasPoint) {
    // The step since the last event, not since the press: a press at x 100, then drags to 110 and
    // 125, give 10 and 15.
    const engine::Vec2 delta = canvasPoint - last_;
    last_ = canvasPoint;
    // Only the drag-rotation components that the look-around switched on take it.
    for (engine::DragLook* look : engine().scenes().findObjectsOfType<engine::DragLook>())
        if (look->isActiveAndEnabled()) look->drag(delta);
}

}  // namespace game
