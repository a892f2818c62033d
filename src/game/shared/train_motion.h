// What the cab reads and sets of the train's motion, without the train controller's header.
#pragma once

namespace game {

// train_controller takes it as a base, so the names are the controller's own.
struct TrainMotion {
    // Whether the controller looks for the cab camera and sways it (on once the train is prepared).
    bool canSearchCam = false;
    float expFloat = 0.0f;  // the train's speed, units per second, 0 to 15
};

}  // namespace game
