// Switching the current view camera's drag rotation with the look-around pointer.
#include "game/cab/compl_camera_ctrl.h"

#include <utility>

#include "engine/ui/drag_look.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/shared/train_id.h"
#include "game/shared/view_id.h"

namespace game {

void compl_camera_ctrl::update() {
    const bool on = cmc;
    std::pair<engine::DragLook*, engine::DragLook*> cams{nullptr, nullptr};  // cab, saloon
    // For an unknown train both pointers stay null and nothing is switched.
    if (const auto i = carouselIndexOf(Control_angar::currentTrain)) {
        const ViewLookFields& f = kViewLookFields[static_cast<size_t>(*i)];
        cams = {this->*f.cab, this->*f.salon};
    }

    // Only the camera of the view now shown follows the flag. The other view's component keeps its
    // last state until that view is shown again.
    const std::string& view = trs_script->cameraButtonClicked;
    if (view == kViewCab && cams.first) cams.first->setEnabled(on);
    if (view == kViewSalon && cams.second) cams.second->setEnabled(on);
}

}  // namespace game
