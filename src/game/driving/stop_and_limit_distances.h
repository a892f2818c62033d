// The distances the driver reads on the screen, in metres along the track: to the next station's stop mark,
// and to where the next different speed limit begins; and the word when a station's stop window is passed
// without stopping.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class line_track;
class message_creator;
class spd_ctrl_system;
class stop_ctrl_and_ppl;
class train_controller;

class stop_and_limit_distances : public engine::Component {
public:
    // The stop distance shows once the station's stop mark is this near, in metres.
    static constexpr float kStopReach = 600.0f;

    engine::GameObject* trainFrontRadar = nullptr;
    stop_ctrl_and_ppl* stop = nullptr;
    spd_ctrl_system* limits = nullptr;
    train_controller* motion = nullptr;
    line_track* track = nullptr;
    message_creator* msg_create = nullptr;
    engine::Text* stopText = nullptr;
    engine::Text* limitText = nullptr;
    TextTranslationHub* translationHub = nullptr;
    // Whether the distances are shown (the run's level says, as it begins); hidden, their panel goes too.
    bool shown = true;

    // The signed distance in metres along the track from the train's front to the stop mark (the middle of
    // the indicator's green band), positive while the mark lies ahead; nothing while the station is not on
    // the track laid ahead of the front.
    std::optional<float> stopMarkDistance() const;

    struct NextLimit {
        float limit = 0.0f;
        float distance = 0.0f;  // metres along the track
    };
    // The nearest section start ahead of the front whose limit differs from the one in force.
    std::optional<NextLimit> nextLimit() const;

    // A distance as shown: whole metres from 10 m on, tenths below.
    static std::string metres(float distance);

protected:
    void start() override;
    void update() override;

private:
    void showStop(float distance, bool standing);
    void showLimit();
    std::string text(const char* id);
    // A figure of metres as the player's language writes it, with the unit.
    std::string shownMetres(const std::string& figure);

    // What a shown line was composed from. The line is composed again, with its words looked up,
    // only when this changes: every few frames while the train runs, not every frame.
    struct Composed {
        const char* word = nullptr;  // the id of the line's leading words
        long figure = 0;             // the limit, for the limit's line
        std::string metres;
        bool operator==(const Composed&) const = default;
    };

    // Whether the front is short of the stop marker (a new station is ahead), and whether the train
    // has stood in the station's stop window since.
    bool approaching_ = false;
    bool stoodInWindow_ = false;
    Composed stopShown_, limitShown_;
};

}  // namespace game
