// The clock display.
#include "game/driving/time.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"

namespace game {

namespace {
// Whole seconds of the game clock, the fraction dropped.
int32_t wholeSeconds(engine::Engine& e) {
    return static_cast<int32_t>(std::floor(e.time().timeExact()));
}
}  // namespace

std::string time::twoDigits(int32_t value) {
    const std::string digits = std::to_string(value);
    return value >= 0 && value < 10 ? "0" + digits : digits;
}

void time::start() {
    requireLinks({{"frontRadar", frontRadar}});
    timeText = &require(gameObject().getComponent<engine::TextMesh>(), "timeText (the clock's own 3D text)");
    timeCapture = wholeSeconds(engine());
}

void time::update() {
    // 1. The interval restarts while the train's front is at or beyond the clock.
    if (frontRadar->position().x >= gameObject().position().x) {
        minutes = 0;
        seconds = 0;
    }
    // 2. The texts change once a second.
    const int32_t now = wholeSeconds(engine());
    if (now <= timeCapture) return;
    // 3. One tick, however many seconds went by.
    seconds += 1;
    timeCapture = now;
    if (seconds == 60) {
        seconds = 0;
        minutes += 1;
        if (minutes == 60) minutes = 0;
    }
    _m = twoDigits(minutes);
    _s = twoDigits(seconds);
    const engine::TimeOfDay day = engine().time().localTimeOfDay();
    h = twoDigits(day.hour);
    m = twoDigits(day.minute);
    s = twoDigits(day.second);
    currentTime = h + ":" + m + ":" + s;
    timeText->text = currentTime + " " + _m + ":" + _s;
}

}  // namespace game
