// The one place that knows every process-wide value of the game.
#include "game/shared/process_values.h"

#include <string>

#include "game/cab/compl_camera_ctrl.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/train_controller.h"
#include "game/shared/controller_position.h"
#include "game/shared/train_id.h"

namespace game {

// These are static members, so they outlive the objects of a scene and keep their last value until
// assigned.
void resetProcessValues() {
    // Neutral has index 3, so run_trace::controllerValue gives 3 − 3 = 0 after a reset.
    train_controller::controllerPosition = std::string(kNeutralPosition);
    Control_angar::currentTrain = std::string(kDefaultTrain);
    Control_angar::restartLine = 0;
    message_creator::hideMessageWithPic = false;
    message_creator::currentSecMsgState = false;
    compl_camera_ctrl::cmc = false;
}

}  // namespace game
