// The cab display of a signal: its state and the distance to it, in metres along the track.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;
class line_track;
class sign_control;

class signal_state : public engine::Component {
public:
    static constexpr engine::Color kGreenLamp{0.0f, 0.62352943f, 0.16078432f, 1.0f};
    static constexpr engine::Color kRedLamp{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kNoLamp{0.0f, 0.0f, 0.0f, 1.0f};

    engine::Text* mainText = nullptr;
    engine::Image* mainImage = nullptr;
    sign_control* ControlScript = nullptr;
    engine::GameObject* signal_ = nullptr;
    engine::GameObject* frontRadar = nullptr;
    line_track* track = nullptr;
    TextTranslationHub* translationHub = nullptr;

protected:
    void start() override;
    void update() override;

private:
    // What the display shows: the words' id and, for a signal ahead, the metres to it.
    struct Shown {
        const char* word = nullptr;
        long metres = 0;
        bool operator==(const Shown&) const = default;
    };
    void show(const Shown& now, const engine::Color& lamp);
    Shown shown_;
};

}  // namespace game
