// Speed limits of the section under the train's front, overspeed warnings and fines, and the run's totals.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class message_creator;
class spd_calculator;

class spd_ctrl_system : public engine::Component {
public:
    engine::GameObject* oborotStart = nullptr;
    engine::GameObject* oborotEnd = nullptr;
    engine::GameObject* stationStart = nullptr;
    engine::GameObject* stationEnd = nullptr;
    engine::GameObject* frontRadar = nullptr;
    engine::GameObject* tunnelTurnStartLimit = nullptr;
    engine::GameObject* tunnelTurnEndLimit = nullptr;
    engine::GameObject* tunnelStrStart = nullptr;
    engine::AudioSource* audioUnit = nullptr;
    message_creator* msg_create = nullptr;
    // The run's totals.
    int32_t allFinesCounter = 0;
    int32_t allPassangerCounter = 0;
    float currentScore = 0.0f;
    engine::Text* maxSpdText = nullptr;
    engine::Text* spd_text = nullptr;
    engine::Text* scoreText = nullptr;
    spd_calculator* spd_script = nullptr;
    engine::ClipPtr beep;
    engine::Image* cs_img = nullptr;
    float maxSpd = 100.0f;
    bool wasNotClear = false;
    bool notLimited = true;
    TextTranslationHub* textHub = nullptr;

    // The limits in km/h: on the open line, along a station, on a curve and through the turnaround.
    static constexpr float kOpenLimit = 90.0f;
    static constexpr float kStationLimit = 50.0f;
    static constexpr float kSlowLimit = 35.0f;
    // Over the limit by this much the alert is raised, and by this much the score drains.
    static constexpr float kAlertOver = 1.0f;
    static constexpr float kFineOver = 5.0f;
    // The warnings of a lower limit ahead begin this far before a station's and a curve's limit, in units.
    static constexpr float kStationWarning = 70.0f;
    static constexpr float kCurveWarning = 50.0f;
    // The turnaround's limit holds this far past its end.
    static constexpr float kTurnaroundTail = 5.0f;

    // Where each section's limit begins: at a marker of the line as it is laid now, or this far beyond it
    // along the track.
    struct LimitStart {
        const engine::GameObject* marker = nullptr;
        float beyond = 0.0f;
        float limit = 0.0f;
    };
    std::array<LimitStart, 6> limitStarts() const;

protected:
    void start() override;
    void update() override;

private:
    void setLimit(float limit);
    void message(const char* kind, const char* textId);

    // The limit the sign shows now (written only when it changes).
    float signLimit_ = -1.0f;
};

}  // namespace game
