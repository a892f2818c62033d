// The clock's hands.
#include "game/driving/clock_hands.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

clock_hands::Angles clock_hands::anglesAt(const engine::TimeOfDay& t) {
    const float s = static_cast<float>(t.second), m = static_cast<float>(t.minute);
    const float h = static_cast<float>(t.hour % 12);
    return {h * 30.0f + m * 0.5f + s / 120.0f, m * 6.0f + s * 0.1f, s * 6.0f};
}

void clock_hands::start() {
    if (hours.empty() || hours.size() != minutes.size() || minutes.size() != seconds.size())
        throw std::logic_error("clock_hands: each face needs its hour, minute and second hand");
}

void clock_hands::update() {
    const Angles a = anglesAt(engine().time().localTimeOfDay());
    // Seen from the face's −z side its +x lies to the right, so clockwise is a negative turn about z.
    const auto turn = [](const std::vector<engine::GameObject*>& hands, float degrees) {
        for (engine::GameObject* hand : hands) hand->setLocalEulerAngles({0.0f, 0.0f, -degrees});
    };
    turn(hours, a.hour);
    turn(minutes, a.minute);
    turn(seconds, a.second);
}

}  // namespace game
