// The camera set-up button and slider.
#include "game/cab/camera_position.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/shared/train_id.h"

namespace game {

// An unknown train gets zero offsets, so both ends of the slider fall on the camera's starting
// place.
camera_position::Offsets camera_position::offsetsFor(const std::string& train) {
    const TrainInfo* t = trainInfo(train);
    if (!t) return {engine::Vec3(0.0f), engine::Vec3(0.0f)};
    return {t->cameraToRight, t->cameraToLeft};
}

engine::GameObject* camera_position::currentCamera() const {
    const auto i = carouselIndexOf(Control_angar::currentTrain);
    return i ? this->*kCabCameraFields[static_cast<size_t>(*i)] : nullptr;
}

void camera_position::start() {
    requireLinks(
        {{"slider", slider}, {"buttonImg", buttonImg}, {"buttonText", buttonText}, {"setUpButton", setUpButton}});
    // The slider component may sit on the linked object itself or on one of its children.
    positionSlider = slider->getComponent<engine::Slider>();
    if (!positionSlider) positionSlider = slider->getComponentInChildren<engine::Slider>(true);
    require(positionSlider, "positionSlider (the slider of slider)");
    setUpButton->addListener([this] { buttonClick(); });
}

// essent is 1 while the set-up is open. The second click brings it to 2, closes the set-up and
// returns it to 0, so the next click opens again.
void camera_position::buttonClick() {
    essent += 1;
    if (essent == 1) {
        slider->setActive(true);
        buttonImg->gameObject().setActive(false);
        buttonText->gameObject().setActive(true);
        canChange = true;
    } else if (essent == 2) {
        slider->setActive(false);
        buttonImg->gameObject().setActive(true);
        buttonText->gameObject().setActive(false);
        essent = 0;
        canChange = false;
    }
}

void camera_position::update() {
    // While the set-up is closed the camera is left alone and keeps the place last given to it.
    if (!canChange) return;
    engine::GameObject* cam = &require(currentCamera(), "the selected train's cab camera");
    // The three places are taken once per scene, at the first opening.
    if (!once) {
        // Taken again at a later opening, an already moved camera would count as the starting
        // place and the offsets would add up.
        const engine::Vec3 p = cam->localPosition();
        const Offsets o = offsetsFor(Control_angar::currentTrain);
        toRight = p + o.toRight;
        toLeft = p + o.toLeft;
        starterPosition = p;
        once = true;
    }
    // The value 1 is the starting place, 0 is toRight, and 2 or more is toLeft. A value of 1.5
    // gives t = 0.5, halfway from the start to toLeft; 0.25 gives a quarter of the way from
    // toRight to the start.
    const float s = positionSlider->value();
    if (s >= 1.0f) {
        spFloat = s - 1.0f;
        const float t = std::clamp(spFloat, 0.0f, 1.0f);
        cam->setLocalPosition(starterPosition + (toLeft - starterPosition) * t);
    }
    if (positionSlider->value() < 1.0f) {
        spFloat = positionSlider->value();
        const float t = std::clamp(spFloat, 0.0f, 1.0f);
        cam->setLocalPosition(toRight + (starterPosition - toRight) * t);
    }
}

}  // namespace game
