// The camera set-up: a slider that moves the selected train's cab camera between two set places.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "game/shared/field_rows.h"
#include "game/shared/train_table.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class camera_position : public engine::Component {
public:
    engine::GameObject* slider = nullptr;
    engine::Slider* positionSlider = nullptr;
    engine::GameObject* camera717 = nullptr;
    engine::GameObject* camera_r143 = nullptr;
    engine::GameObject* camera_760 = nullptr;
    engine::GameObject* camera_720 = nullptr;
    engine::GameObject* camera_707 = nullptr;
    engine::GameObject* camera_8p6 = nullptr;
    engine::Image* buttonImg = nullptr;
    engine::Text* buttonText = nullptr;
    bool canChange = false;
    bool once = false;
    int32_t essent = 0;
    float spFloat = 0.0f;
    engine::Button* setUpButton = nullptr;
    engine::Vec3 toRight{0.0f};
    engine::Vec3 toLeft{0.0f};
    engine::Vec3 starterPosition{0.0f};

    // Toggles the set-up open and closed.
    void buttonClick();

    // The selected train's cab camera (nullptr for an unknown train).
    engine::GameObject* currentCamera() const;

    // The offsets of the slider's two ends from the camera's starting place, by train.
    struct Offsets {
        engine::Vec3 toRight;
        engine::Vec3 toLeft;
    };
    static Offsets offsetsFor(const std::string& train);

protected:
    void start() override;
    void update() override;
};

// The cab camera fields, in the train table's order.
inline constexpr std::array<engine::GameObject * camera_position::*, kTrainCount> kCabCameraFields = {
    &camera_position::camera717,  &camera_position::camera_760, &camera_position::camera_r143,
    &camera_position::camera_720, &camera_position::camera_707, &camera_position::camera_8p6};
static_assert(namesEachFieldOnce(kCabCameraFields), "every train of the train table has its own cab camera field");

}  // namespace game
