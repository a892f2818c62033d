// A player's hands on the real driving scene: the cab's buttons pressed one a frame, driven only by what
// the screen shows (the speed, the controller's position, the stop bar and its handle, the door button).
#pragma once

#include <cstdlib>
#include <string>

#include "driving_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/cab/message_creator.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_ctrl_and_ppl.h"
#include "game/shared/train_table.h"

namespace driving_test {

class HandDriver {
public:
    explicit HandDriver(engine::Harness& h) : h_(h) {
        auto& scenes = h.engine().scenes();
        panel_ = scenes.findObjectOfType<game::trainSystemsControl>(true);
        stop_ = scenes.findObjectOfType<game::stop_ctrl_and_ppl>(true);
        speed_ = scenes.findObjectOfType<game::spd_calculator>(true);
        messages_ = scenes.findObjectOfType<game::message_creator>(true);
        limits_ = scenes.findObjectOfType<game::spd_ctrl_system>(true);
    }

    // The shown speed, km/h.
    int speed() const { return std::atoi(speed_->spdValueText->text.c_str()); }
    // The limit in force on the driving screen, km/h.
    int limit() const { return std::atoi(limits_->maxSpdText->text.c_str()); }
    // The score on the driving screen.
    int score() const { return std::atoi(limits_->scoreText->text.c_str()); }
    std::string controller() const { return panel_->controllerText->text; }
    bool barShown() const { return stop_->stopProgressWindow->activeInHierarchy(); }
    float bar() const { return stop_->stopPosIndicator->value(); }
    bool handleGreen() const { return stop_->handle->color == game::stop_ctrl_and_ppl::kGreen; }
    bool doorsUsable() const { return h_.interactable(doors()); }
    bool doorsOpen() const { return panel_->doorsButtonIndicator->color == game::trainSystemsControl::kGreen; }
    // The pop-up message line, while it is up.
    std::string message() const {
        engine::GameObject* line = messages_->messageWithInfoObject;
        if (!line->activeInHierarchy()) return {};
        return line->child(1)->getComponent<engine::Text>()->text;
    }
    // The view the panel's buttons have chosen.
    std::string view() const { return panel_->cameraButtonClicked; }
    std::string doors() const { return controlPath(content::general::cab::kDoorsButton); }

    // One press a frame towards a controller position; false while it is not there yet.
    bool steer(const std::string& position) {
        static const std::string order[] = {"T3", "T2", "T1", "N", "X1", "X2", "X3"};
        int now = -1, wanted = -1;
        for (int i = 0; i < 7; ++i) {
            if (order[i] == controller()) now = i;
            if (order[i] == position) wanted = i;
        }
        if (now == wanted) {
            h_.step();
            return true;
        }
        h_.click(controllerButton(now < wanted ? content::general::cab::kControllerUp
                                               : content::general::cab::kControllerDown));
        return false;
    }
    // Holds about a shown speed: traction below it, a light brake above it, coasting between.
    void hold(int kmh) { steer(speed() < kmh - 2 ? "X2" : speed() > kmh + 1 ? "T1" : "N"); }

    // Drives at a walking pace through the stations' 50 and the curves' 35 until the stop bar shows.
    bool driveToStation(float maxSeconds = 400.0f) {
        return h_.stepUntil(
            [&] {
                if (barShown()) return true;
                hold(30);
                return false;
            },
            maxSeconds);
    }
    // Drives on until the limit sign shows a station's 50, then stands where the brake brings the train.
    bool standAtStationEntry(float maxSeconds = 400.0f) {
        return h_.stepUntil(
                   [&] {
                       if (limit() == 50) return true;
                       hold(30);
                       return false;
                   },
                   maxSeconds) &&
               brakeToAStand();
    }
    // Full brake until the speed shows 0, then a second more for what 0 km/h still hides.
    bool brakeToAStand() {
        const bool stood = h_.stepUntil([&] { return steer("T3") && speed() == 0; }, 30.0f);
        h_.advance(1.0f);
        return stood;
    }
    // Creeps on and brakes with the bar so that the train stands with the bar at about the value.
    bool stopAtBar(float value) {
        const float fullBrake = 0.8f;  // units per second squared, "T3"
        const float unitsPerKmh = game::trainInfo(game::Control_angar::currentTrain)->unitsPer100 / 100.0f;
        bool braking = false;
        const bool stood = h_.stepUntil(
            [&] {
                const float v = static_cast<float>(speed()) * unitsPerKmh;
                if (!braking && bar() + v * v / (2.0f * fullBrake) * game::stop_ctrl_and_ppl::kFillPerUnit >= value)
                    braking = true;
                if (braking) {
                    steer("T3");
                    return speed() == 0;
                }
                hold(12);
                return false;
            },
            120.0f);
        // Shown as 0 km/h, it may still creep a little: the brake holds it.
        h_.advance(1.0f);
        return stood;
    }

private:
    std::string controlPath(const char* name) const {
        namespace cab = content::general::cab;
        return std::string(cab::kCanvas) + "/" + cab::kUi + "/" + name;
    }
    engine::Harness& h_;
    game::trainSystemsControl* panel_ = nullptr;
    game::stop_ctrl_and_ppl* stop_ = nullptr;
    game::spd_calculator* speed_ = nullptr;
    game::message_creator* messages_ = nullptr;
    game::spd_ctrl_system* limits_ = nullptr;
};

}  // namespace driving_test
