// Hands the point's orientation to the cars standing at it.
#include "game/driving/rotation_point.h"

#include "engine/core/game_object.h"

namespace game {

// The cars take the point's own world orientation, so a point placed on a curve sets a car to
// the track's heading there.
void rotation_point::start() {
    rotationVal = gameObject().rotation();
}

void rotation_point::update() {
    const float x = gameObject().position().x;
    if (firstCar && firstCar->position().x == x) firstCar->setRotation(rotationVal);
    if (secondCar && secondCar->position().x == x) secondCar->setRotation(rotationVal);
}

}  // namespace game
