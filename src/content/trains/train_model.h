// Builds the two cars of a train: bodies, doors with their animations, lights, cab and saloon cameras,
// the controller handle, each with the names that the game's components look up.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "game/shared/train_table.h"

namespace engine {
class Animator;
}

namespace content::trains {

// Heights of the model, in scene units: the train root stands this far above the rail top.
inline constexpr float kRootAboveRail = 2.21f;
// Drawing order of the train cameras: over the depot and station cameras.
inline constexpr float kTrainCameraDepth = 2.0f;

struct BuiltTrain {
    engine::GameObject* head = nullptr;  // the train object: named children below
    engine::GameObject* second = nullptr;
    engine::GameObject* cabCamera = nullptr;
    engine::GameObject* salonCamera = nullptr;
    engine::GameObject* handle = nullptr;  // nullptr for a train without one
    // The door animators of each side, head car first; the head car's play the second car's too.
    engine::Animator* leftDoors[2] = {nullptr, nullptr};
    engine::Animator* rightDoors[2] = {nullptr, nullptr};
};

// The two cars become the next two children of parent, head car first. Each car is placed where it
// would stand if parent were the train root (start position) turned and moved by the given pose,
// so that moving the cars onto the start position shows them the right way round.
BuiltTrain buildTrain(engine::GameObject& parent, std::string_view id, engine::Vec3 rootPosition,
                      engine::Quat rootRotation);

// The room inside a head car's cab, in the frame of its "model" child (+x ahead, +y up), less a margin
// that keeps a camera's near plane off the walls and the windscreen.
struct CabSpace {
    engine::Vec3 min;
    engine::Vec3 max;
};
CabSpace cabSpaceOf(std::string_view id);
inline constexpr const char* kModelFrameName = "model";
// The saloon view's eye stands this far behind the cab's back wall, in the aisle, looking down the saloon.
inline constexpr float kSaloonEyeBehindCab = 0.8f;
// The car's inside under its model frame: the lining, the saloon and the cab, which hide what is in them from
// outside.
inline constexpr const char* kInteriorName = "interior";

// The controller handle in the cab of a built train's head car (nullptr for a train without one).
engine::GameObject* controllerHandleOf(engine::GameObject& headCar, const game::TrainInfo& train);

}  // namespace content::trains
