// The ambient light along the line and the station's sound, blended from the position of the train's front.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

struct TrainMotion;

// Marker points on the moving line pieces mark where the light rises and falls; the blends
// advance with the distance run, so a standing train changes nothing.
class light_and_sound_station : public engine::Component {
public:
    engine::GameObject* inPoint = nullptr;
    engine::GameObject* outPoint = nullptr;
    engine::GameObject* frontTrainRadar = nullptr;
    engine::AudioSource* generalStationAudio = nullptr;
    TrainMotion* trCtrlScript = nullptr;  // the train controller's speed
    bool canRendering = true;
    bool canSetMainColor = false;
    engine::Color fullColor{1, 1, 1, 1};
    engine::Color mainColor{0, 0, 0, 1};
    float calculateColor = 0.0f;
    float calculateVolum = 0.0f;
    float colorShine = 0.0f;
    engine::GameObject* oborotFLightOut = nullptr;
    engine::GameObject* oborotSLightIn = nullptr;
    engine::GameObject* oborotSLightOut = nullptr;
    engine::GameObject* tunnelTurnLightIn = nullptr;
    engine::GameObject* tunnelTurnLightOut = nullptr;
    engine::GameObject* tunnelStrFirstLightIn = nullptr;
    engine::GameObject* tunnelStrSecondLightIn = nullptr;
    engine::GameObject* tunnelStrFirstLightOut = nullptr;
    engine::GameObject* tunnelStrSecondLightOut = nullptr;
    engine::Color a{0, 0, 0, 1};
    engine::Color b{0.704f, 0.704f, 0.3209412f, 1};
    engine::Color c{1, 1, 1, 1};
    float specialFloatStr = 0.0f;
    float specialFloatTurn = 0.0f;
    bool canOborotAffect = true;

    // How far past the platform's end the station sound and light reach.
    static constexpr float kDepartureLength = 35.0f;
    static constexpr float kZoneTail = 45.0f;
    static constexpr float kMaxVolume = 0.7f;

protected:
    void start() override;
    void update() override;

private:
    // Moves one blend value toward its bound and writes the blended colour.
    void blend(float& value, float change, const engine::Color& from, const engine::Color& to);
    void platformZone(float x, float step);
};

}  // namespace game
