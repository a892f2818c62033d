// Switching the current view camera's drag rotation with the look-around pointer.
#include "game/cab/compl_camera_ctrl.h"

#include <utility>

#include "engine/ui/drag_look.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"

namespace game {

bool compl_camera_ctrl::cmc = false;

void compl_camera_ctrl::update() {
    const bool on = cmc;
    const std::string& train = Control_angar::currentTrain;
    std::pair<engine::DragLook*, engine::DragLook*> cams{nullptr, nullptr};  // cab, saloon
    if (train == "81-717")
        cams = {cabCam717, salonCam717};
    else if (train == "R143")
        cams = {cabCam143, salonCam143};
    else if (train == "81-720")
        cams = {cabCam720, salonCam720};
    else if (train == "81-760")
        cams = {cabCam760, salonCam760};
    else if (train == "81-707")
        cams = {cabCam707, salonCam707};
    else if (train == "81-717.6")
        cams = {cabCam8p6, salonCam8p6};

    const std::string& view = trs_script->cameraButtonClicked;
    if (view == "cabCam" && cams.first) cams.first->setEnabled(on);
    if (view == "salonCam" && cams.second) cams.second->setEnabled(on);
}

}  // namespace game
