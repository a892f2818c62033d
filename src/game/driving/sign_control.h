// A block signal beside the track: its green/red cycle, the fine for passing it red, and its jump ahead.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

namespace game {

class TextTranslationHub;
class message_creator;
class spd_ctrl_system;

// One signal object serves the whole line: once the train is past it, it jumps to its other
// spot on the section it stands on. It turns red only while the train is far enough away to stop.
class sign_control : public engine::Component {
public:
    // The cycle: red from 45 s (only with the train far enough before it), green again at 70 s.
    static constexpr float kRedFrom = 45.0f;
    static constexpr float kCycle = 70.0f;
    static constexpr float kRedDistance = 190.0f;
    static constexpr float kWarningDistance = 155.0f;
    static constexpr float kFine = 50.0f;

    engine::GameObject* train = nullptr;
    float currentTime = 0.0f;
    engine::Vec3 firstPosition{0.0f};
    engine::Vec3 secondPosition{0.0f};
    engine::Light* greenLight = nullptr;
    engine::Light* redLight = nullptr;
    bool canTakeFine = true;
    spd_ctrl_system* forFines = nullptr;
    message_creator* messageCreatorScript = nullptr;
    TextTranslationHub* translationHub = nullptr;

    bool red() const;
    // Lights one lamp of the head and darkens the other (a replay sets the aspect its run began with).
    void show(bool red);

protected:
    void start() override;
    void update() override;

private:
    static void setLamp(engine::Light& light, bool on);
};

}  // namespace game
