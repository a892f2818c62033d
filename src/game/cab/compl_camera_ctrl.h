// Look-around: while the pointer is held on the look-around area, the current view's camera turns by dragging.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/shared/field_rows.h"
#include "game/shared/process_values.h"
#include "game/shared/train_table.h"

namespace engine {
class DragLook;
}

namespace game {

class trainSystemsControl;

// The look-around flag cmc is process-wide: see ComplCameraCtrlValues.
class compl_camera_ctrl : public engine::Component, public ComplCameraCtrlValues {
public:
    trainSystemsControl* trs_script = nullptr;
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

// The cab and saloon camera fields of each train, in the train table's order.
struct ViewLookFields {
    engine::DragLook* compl_camera_ctrl::*cab;
    engine::DragLook* compl_camera_ctrl::*salon;
};
inline constexpr std::array<ViewLookFields, kTrainCount> kViewLookFields = {{
    {&compl_camera_ctrl::cabCam717, &compl_camera_ctrl::salonCam717},
    {&compl_camera_ctrl::cabCam760, &compl_camera_ctrl::salonCam760},
    {&compl_camera_ctrl::cabCam143, &compl_camera_ctrl::salonCam143},
    {&compl_camera_ctrl::cabCam720, &compl_camera_ctrl::salonCam720},
    {&compl_camera_ctrl::cabCam707, &compl_camera_ctrl::salonCam707},
    {&compl_camera_ctrl::cabCam8p6, &compl_camera_ctrl::salonCam8p6},
}};
static_assert(namesEachFieldOnce(kViewLookFields, &ViewLookFields::cab, &ViewLookFields::salon),
              "every train of the train table has its own cab and saloon look fields");

}  // namespace game
