// The one place that knows every process-wide value of the game.
#include "game/shared/process_values.h"

namespace game {

void resetProcessValues() {
    TrainControllerValues::controllerPosition = std::string(kNeutralPosition);
    ControlAngarValues::currentTrain = std::string(kDefaultTrain);
    ControlAngarValues::restartLine = 0;
    MessageCreatorValues::hideMessageWithPic = false;
    MessageCreatorValues::currentSecMsgState = false;
    ComplCameraCtrlValues::cmc = false;
    DrivingLessonValues::lessonRun = false;
}

}  // namespace game
