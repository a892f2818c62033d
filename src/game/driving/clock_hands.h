// The hands of the station's clock: the time of day the clock display shows, off the same clock.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {
class GameObject;
}

namespace game {

// Each hand turns about its face's z axis, pointing along its own +y at twelve; a face is seen from
// its −z side, as a 3D text is.
class clock_hands : public engine::Component {
public:
    std::vector<engine::GameObject*> hours, minutes, seconds;

    // How far each hand has turned from twelve, clockwise as seen on the face, in degrees: the hour
    // hand creeps with the minutes, the minute hand with the seconds, the second hand ticks.
    struct Angles {
        float hour, minute, second;
    };
    static Angles anglesAt(const engine::TimeOfDay& t);

protected:
    void start() override;
    void update() override;
};

}  // namespace game
