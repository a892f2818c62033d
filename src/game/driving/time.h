// The clock display: the time of day and the minutes and seconds since the train's front last passed it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/shared/station_clock.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace game {

// Its currentTime, which the information line shows, is its StationClock.
class time : public engine::Component, public StationClock {
public:
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t timeCapture = 0;
    engine::GameObject* frontRadar = nullptr;
    engine::TextMesh* timeText = nullptr;
    std::string h, m, s;
    std::string _m, _s;

    // A number with two digits (a leading "0" below 10).
    static std::string twoDigits(int32_t value);

protected:
    void start() override;
    void update() override;
};

}  // namespace game
