// Hands the point's orientation to the cars passing it.
#include "game/driving/rotation_point.h"

#include "engine/core/game_object.h"

namespace game {

// The cars take the point's own world orientation, the track's heading where the point stands, so
// a point at a curve's end sets both cars straight on the track beyond it, whichever way it runs.
void rotation_point::start() {
    rotationVal = gameObject().rotation();
}

void rotation_point::update() {
    engine::GameObject* cars[2] = {firstCar, secondCar};
    for (size_t i = 0; i < 2; ++i) {
        if (!cars[i] || !crossing_[i].passed(cars[i]->position(), gameObject())) continue;
        cars[i]->setRotation(rotationVal);
        ++handedOver;
    }
}

}  // namespace game
