// Look-around: while the pointer is held on the look-around area, the current view's camera turns by dragging.
#pragma once

#include "engine/core/component.h"

namespace engine {
class DragLook;
}

namespace game {

class trainSystemsControl;

class compl_camera_ctrl : public engine::Component {
public:
    trainSystemsControl* trs_script = nullptr;
    // The look-around pointer is down; lives for the whole process.
    static bool cmc;
    engine::DragLook* salonCam717 = nullptr;
    engine::DragLook* cabCam717 = nullptr;
    engine::DragLook* salonCam143 = nullptr;
    engine::DragLook* cabCam143 = nullptr;
    engine::DragLook* cabCam720 = nullptr;
    engine::DragLook* salonCam720 = nullptr;
    engine::DragLook* cabCam760 = nullptr;
    engine::DragLook* salonCam760 = nullptr;
    engine::DragLook* salonCam707 = nullptr;
    engine::DragLook* cabCam707 = nullptr;
    engine::DragLook* salonCam8p6 = nullptr;
    engine::DragLook* cabCam8p6 = nullptr;

protected:
    void update() override;
};

}  // namespace game
