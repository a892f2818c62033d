// The process-wide values: what one scene leaves for the next, and what a new process starts with.
#pragma once

#include <cstdint>
#include <string>

#include "game/shared/controller_position.h"
#include "game/shared/train_id.h"

namespace game {

// Each value keeps the name of the class that owns it (Control_angar::currentTrain): the owner
// takes its part below as a base. The parts live here so that a subsystem that only reads a value,
// and the reset below, need not include the owner.

// The selected train, and the line of a run restarted from the exit menu (0: the depot opens as usual).
struct ControlAngarValues {
    static inline std::string currentTrain{kDefaultTrain};
    static inline int32_t restartLine = 0;
};

// The position the driver set ("N" at process start).
struct TrainControllerValues {
    static inline std::string controllerPosition{kNeutralPosition};
};

// The hand-shake of the messages with the signals: a hide request for the picture panel, and whether a
// picture message is current.
struct MessageCreatorValues {
    static inline bool hideMessageWithPic = false;
    static inline bool currentSecMsgState = false;
};

// The look-around pointer is down.
struct ComplCameraCtrlValues {
    static inline bool cmc = false;
};

// The run now loaded is the driving lesson (the main menu's lesson, or its offer on the first new game).
struct DrivingLessonValues {
    static inline bool lessonRun = false;
    // The line it drives, from the depot exit to its second station.
    static constexpr int32_t kLine = 1;
};

// Puts every process-wide value above back to the value a new process starts with. Tests call it
// before each test, so that none sees another's run; a new process value belongs here as well.
void resetProcessValues();

}  // namespace game
