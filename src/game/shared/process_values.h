// The process-wide values: what one scene leaves for the next, and what a new process starts with.
#pragma once

namespace game {

// Puts every process-wide value (train_controller::controllerPosition, Control_angar::currentTrain
// and restartLine, message_creator::hideMessageWithPic and currentSecMsgState,
// compl_camera_ctrl::cmc) back to the
// value a new process starts with. Tests call it before each test, so that none sees another's run;
// a new process value belongs here as well.
void resetProcessValues();

}  // namespace game
