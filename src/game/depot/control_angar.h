// The depot stage of the driving scene: the inside views, the line panel, the fade to the line,
// and placing the chosen train on the start position before the run's systems are switched on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/shared/challenge_level.h"
#include "game/shared/field_rows.h"
#include "game/shared/line_table.h"
#include "game/shared/process_values.h"
#include "game/shared/train_table.h"

namespace engine {
class AudioSource;
class Button;
class Engine;
class GameObject;
class Image;
class Light;
}  // namespace engine

namespace game {

class trains_rotator;

// The selected train (currentTrain) and restartLine are process-wide: see ControlAngarValues.
class Control_angar : public engine::Component, public ControlAngarValues {
public:
    // Where a train's two cars go on the start position: its row of the train table.
    using Placement = TrainPlacement;
    // The placement of a train, or nullptr for an identifier that is none of the table's.
    static const Placement* placementOf(std::string_view train);

    engine::Button* selector_btn = nullptr;  // opens the line panel
    engine::Button* salon_cam = nullptr;     // child 4
    engine::Button* cab_cam = nullptr;       // child 3
    engine::Button* cabToAngar = nullptr;    // child 5
    engine::Button* salonToAngar = nullptr;  // child 6
    engine::Button* exit = nullptr;
    engine::Button* exitLine = nullptr;
    engine::GameObject* nxtBtn = nullptr;
    engine::GameObject* prevBtn = nullptr;
    engine::GameObject* salonCam717 = nullptr;
    engine::GameObject* cabCam717 = nullptr;
    engine::GameObject* salonCam143 = nullptr;
    engine::GameObject* cabCam143 = nullptr;
    engine::GameObject* goToLineBgObj = nullptr;  // full-screen overlay of the fade to the line
    engine::GameObject* camSetup = nullptr;       // the run's camera set-up control
    bool onLine() const { return onLine_; }
    // The engine's frame that put the train on the line: a run's log begins with the frame after it.
    uint64_t onLineFrame() const { return onLineFrame_; }
    engine::Image* raitingImg = nullptr;
    engine::ClipPtr clickBtnSound;
    int32_t lineIndex = 0;  // a line of the line table, 1 to kLineCount; 0 while no line is chosen
    // The run's challenge level, chosen on the line panel beside the line; the settings store keeps it.
    ChallengeLevel challengeLevel = kDefaultChallengeLevel;
    engine::AudioSource* clickSoundSource = nullptr;
    engine::Image* panel = nullptr;
    bool canChangePanelColor = false;  // the line panel fades in
    bool canHidePanelRoute = false;    // the line panel fades out
    bool canStartShowLineBg = false;   // the fade to the line runs
    engine::Image* goToLineBg = nullptr;
    // The cab systems panel (trainSystemsControl); switched on when the run starts.
    engine::Component* trainControlScript = nullptr;
    engine::GameObject* scroll_viewPort = nullptr;
    engine::GameObject* exit_menu = nullptr;
    engine::GameObject* informatorBtn = nullptr;
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Button* goRoadButton = nullptr;
    float counter_lineBg = 0.0f;  // seconds the overlay has been fully black
    // Station light and sound blending (light_and_sound_station); switched on when the run starts.
    engine::Component* lSounsScript = nullptr;
    engine::Light* directLight = nullptr;
    engine::GameObject* salonCam760 = nullptr;
    engine::GameObject* cabCam760 = nullptr;
    engine::GameObject* salonCam720 = nullptr;
    engine::GameObject* cabCam720 = nullptr;
    engine::GameObject* salonCam707 = nullptr;
    engine::GameObject* cabCam707 = nullptr;
    engine::GameObject* salonCam8p6 = nullptr;
    engine::GameObject* cabCam8p6 = nullptr;
    trains_rotator* trains_select = nullptr;

    // Lets the depot model be turned by dragging, or stops it. The static has no scene of its
    // own: it finds "depo" among the live scenes of the component that asks, and a missing model
    // or drag look ends that component's step naming it.
    static void cmeraActive(const engine::Component& asking, bool toActivate);
    // Undoes the player's turn of the depot model, so that the next train's viewpoint frames it.
    static void straightenDepot(const engine::Component& asking);

    void cabCam();
    void cabCamToAngar();
    void indoorCam();
    void indoorCamToAngar();
    void selectorClick();
    void backToTrainSelect();
    void firstLevelClick();
    void secondLevelClick();
    void thirdLevelClick();
    void fourLevelClick();
    void fiveLevelClick();
    void showLineBgInit();
    void exitClick();

    void deselectAllLines();
    void hideAllUI();
    void goToLine();

protected:
    void start() override;
    void update() override;

private:
    struct TrainCameras {
        engine::GameObject* cab = nullptr;
        engine::GameObject* salon = nullptr;
    };
    TrainCameras camerasOf(const std::string& train) const;
    // The selected train's cameras; the step ends when it is none of the table's.
    TrainCameras selectedCameras() const;
    // Moves the train's two cars from the depot onto the start position and hides the depot.
    void placeTrain(const Placement& p);
    void enterInsideView(bool cab);
    // Whether a drag on the drag area turns the hall: not while an inside view is up.
    void setHallTurn(bool on);
    void leaveInsideView(bool cab);
    engine::Button& routeButton(size_t index) const;
    void playClick();
    void restoreArrows();
    void levelClick(int line);
    // What the depot addresses by its place: found, or the step ends naming it.
    engine::Image& lineEntryImage(int line) const;
    engine::GameObject& ownChild(size_t index) const;

    bool onLine_ = false;  // goToLine has run
    uint64_t onLineFrame_ = 0;
    int32_t restartPending_ = 0;  // the line of a restarted run, until the first frame puts the train on it
};

// The cab and saloon camera objects of each train, in the train table's order.
struct TrainCameraFields {
    engine::GameObject* Control_angar::*cab;
    engine::GameObject* Control_angar::*salon;
};
inline constexpr std::array<TrainCameraFields, kTrainCount> kTrainCameraFields = {{
    {&Control_angar::cabCam717, &Control_angar::salonCam717},
    {&Control_angar::cabCam760, &Control_angar::salonCam760},
    {&Control_angar::cabCam143, &Control_angar::salonCam143},
    {&Control_angar::cabCam720, &Control_angar::salonCam720},
    {&Control_angar::cabCam707, &Control_angar::salonCam707},
    {&Control_angar::cabCam8p6, &Control_angar::salonCam8p6},
}};
static_assert(namesEachFieldOnce(kTrainCameraFields, &TrainCameraFields::cab, &TrainCameraFields::salon),
              "every train of the train table has its own cab and saloon camera fields");

// The click handler of each line's entry on the line panel, in the line table's order. Its size
// follows the rows written here, so a handler left out fails the build.
inline constexpr auto kLevelClicks = std::to_array<void (Control_angar::*)()>(
    {&Control_angar::firstLevelClick, &Control_angar::secondLevelClick, &Control_angar::thirdLevelClick,
     &Control_angar::fourLevelClick, &Control_angar::fiveLevelClick});
static_assert(kLevelClicks.size() == kLines.size(), "every line of the line table has its own click handler");

}  // namespace game
