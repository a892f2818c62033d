// The seven-position controller and the train's motion along the line, through the depot exit and curved tunnels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/shared/process_values.h"
#include "game/shared/train_motion.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class way_builder;
enum class HandleKind;

// Sits on the train's root object. Each frame it turns the controller position into a speed,
// moves the train along its own x axis by that speed, poses the cab handle, drives the engine
// and running sounds, and turns the train toward the scene's points wherever the track bends.
// The driver's controllerPosition is process-wide: see TrainControllerValues.
// What the cab reads and sets of it, the speed expFloat and canSearchCam, is its TrainMotion.
class train_controller : public engine::Component, public TrainControllerValues, public TrainMotion {
public:
    std::vector<engine::GameObject*> wayPointsTurnLeft;   // at least 11: 0-9 the left bend, 10 the exit target
    std::vector<engine::GameObject*> wayPointsTurnRight;  // at least 10: 0-8 the right bend, 9 the middle target
    std::vector<engine::GameObject*> wayPoints;           // 4: the curved exit from the depot
    // The cab handles, one for each kind of handle in the train table (HandleKind).
    engine::GameObject* handle = nullptr;     // turned about z
    engine::GameObject* handle720 = nullptr;  // slid along x and y
    engine::GameObject* handle707 = nullptr;  // set by Euler angles
    engine::GameObject* handle8p6 = nullptr;  // slid along x
    std::string memPosition;
    engine::AudioSource* audioUnit = nullptr;
    engine::AudioSource* engineSound = nullptr;
    engine::AudioSource* runSound = nullptr;
    engine::ClipPtr startMove;
    engine::ClipPtr engine717;
    engine::ClipPtr motorStart;
    float journeyLength = 0.0f;
    int32_t currentPoint = 0;
    float starterValue = 0.0f;
    float spect = 0.0f;
    float fracJourney = 0.0f;
    float sm = 0.0f;
    float special_float = 0.0f;
    way_builder* w_build = nullptr;
    bool onceCorrect = false;
    bool audio_ctrl = false;
    engine::Quat currentTrainRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float special_float_tree = 0.0f;

    // The main track's z, where the train settles after the depot exit.
    static constexpr float kMainTrackZ = 15.61f;
    static constexpr float kTopSpeed = 15.0f;

    // The acceleration command of a position; false for a string that is none of the seven.
    static bool starterValueOf(const std::string& position, float& value);
    // The name of the cab camera object of a train ("" for an unknown train).
    static std::string_view cabCameraName(const std::string& train);
    // The field that holds the handle of a kind (nullptr for HandleKind::None).
    engine::GameObject** handleField(HandleKind kind);
    // Where a sliding handle stands in neutral, its local x and y: the pose its model rests in until the
    // controller first moves (a kind that does not slide gives the SlideXY pose).
    static engine::Vec2 neutralSlide(HandleKind kind);

protected:
    void start() override;
    void update() override;

private:
    void applyPosition();
    void poseHandle();
    void playStartClips();
    void driveSounds(float dt);
    void feedCameraSway();
    void followDepotExit();
    void settleOntoMainTrack(float dt);
    void followRightBendAndMiddle(float dt);
    void followLeftBendAndExit(float dt);
    void calculateDist();
    void calculateDist_two();
    void calculateDist_tree();
};

}  // namespace game
