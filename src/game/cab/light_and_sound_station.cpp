// Ambient light zones along the line pieces, and the station's light and sound.
#include "game/cab/light_and_sound_station.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/shared/train_motion.h"

namespace game {

namespace {
float xOf(const engine::GameObject* marker) {
    return marker->position().x;
}
}  // namespace

void light_and_sound_station::start() {
    requireLinks({{"inPoint", inPoint},
                  {"outPoint", outPoint},
                  {"frontTrainRadar", frontTrainRadar},
                  {"generalStationAudio", generalStationAudio},
                  {"trCtrlScript", trCtrlScript},
                  {"oborotFLightOut", oborotFLightOut},
                  {"oborotSLightIn", oborotSLightIn},
                  {"oborotSLightOut", oborotSLightOut},
                  {"tunnelTurnLightIn", tunnelTurnLightIn},
                  {"tunnelTurnLightOut", tunnelTurnLightOut},
                  {"tunnelStrFirstLightIn", tunnelStrFirstLightIn},
                  {"tunnelStrSecondLightIn", tunnelStrSecondLightIn},
                  {"tunnelStrFirstLightOut", tunnelStrFirstLightOut},
                  {"tunnelStrSecondLightOut", tunnelStrSecondLightOut}});
    colorShine = 0.0f;
    fullColor = {1, 1, 1, 1};
    a = {0, 0, 0, 1};
    b = {0.704f, 0.704f, 0.3209412f, 1};
    c = {1, 1, 1, 1};
}

void light_and_sound_station::blend(float& value, float change, const engine::Color& from, const engine::Color& to) {
    value += change;
    const float t = std::clamp(value, 0.0f, 1.0f);
    mainColor = from + (to - from) * t;
    if (canRendering) scene().environment().ambientColor = mainColor;
}

void light_and_sound_station::update() {
    // A scene without its line's markers has nothing to blend.
    const float x = xOf(frontTrainRadar);
    // Every blend follows the distance run in this frame.
    const float step = trCtrlScript->expFloat * engine().time().deltaTime();

    // Straight tunnel: up, down, up, and down after the second lit stretch.
    if (xOf(tunnelStrFirstLightIn) <= x && x <= xOf(tunnelStrFirstLightOut) && specialFloatStr <= 1.0f)
        blend(specialFloatStr, 0.3f * step, a, c);
    if (xOf(tunnelStrFirstLightOut) <= x && x <= xOf(tunnelStrSecondLightIn) && specialFloatStr >= 0.0f)
        blend(specialFloatStr, -0.3f * step, a, c);
    if (xOf(tunnelStrSecondLightIn) <= x && x <= xOf(tunnelStrSecondLightOut) && specialFloatStr <= 1.0f)
        blend(specialFloatStr, 0.3f * step, a, c);
    if (x >= xOf(tunnelStrSecondLightOut) && specialFloatStr >= 0.0f) blend(specialFloatStr, -0.5f * step, a, c);

    // Curved tunnel: a warm stretch.
    if (xOf(tunnelTurnLightIn) <= x && x <= xOf(tunnelTurnLightOut) && specialFloatTurn <= 1.0f)
        blend(specialFloatTurn, 0.3f * step, a, b);
    if (x >= xOf(tunnelTurnLightOut) && specialFloatTurn >= 0.0f) blend(specialFloatTurn, -0.3f * step, a, b);

    // Turnaround track, until the line builder lays the turnaround at the end of the line.
    if (canOborotAffect) {
        if (x <= xOf(oborotFLightOut)) {
            mainColor = {0.704f, 0.704f, 0.3209412f, 1};
            if (canRendering) scene().environment().ambientColor = mainColor;
        }
        if (x >= xOf(oborotFLightOut) && x <= xOf(oborotSLightIn) && colorShine <= 1.0f)
            blend(colorShine, 0.1f * step, b, a);
        if (xOf(oborotSLightIn) <= x && x <= xOf(oborotSLightOut) && colorShine >= 0.0f)
            blend(colorShine, -0.2f * step, b, a);
        if (x >= xOf(oborotSLightOut) && colorShine <= 1.0f) blend(colorShine, 0.2f * step, b, a);
    }

    platformZone(x, step);

    if (canSetMainColor) {
        scene().environment().ambientColor = mainColor;
        scene().environment().ambientIntensity = colorShine;
    }
}

void light_and_sound_station::platformZone(float x, float step) {
    const float in = xOf(inPoint), out = xOf(outPoint);
    if (!(in <= x && x <= out + kZoneTail)) return;
    auto& env = scene().environment();
    auto greyAmbient = [&] {
        if (canRendering) env.ambientColor = {calculateColor, calculateColor, calculateColor, 1};
    };
    // A fade that overshoots below zero must not make the source's volume negative.
    auto applyVolume = [&] { generalStationAudio->volume = std::max(0.0f, calculateVolum); };

    canSetMainColor = false;
    if (!generalStationAudio->isPlaying()) generalStationAudio->play();

    // Arrival: the light rises from black to white, the sound fades in.
    if (in <= x && x <= out) {
        if (env.ambientColor != fullColor) {
            if (calculateColor <= 1.0f) calculateColor += 0.05f * step;
            greyAmbient();
        }
        if (generalStationAudio->volume <= kMaxVolume) {
            if (calculateVolum <= kMaxVolume) calculateVolum += 0.05f * step;
            applyVolume();
        }
    }
    // Departure: both fall again.
    if (out <= x && x <= out + kDepartureLength) {
        if (calculateColor >= 0.0f) calculateColor -= 0.05f * step;
        greyAmbient();
        if (calculateVolum >= 0.0f) calculateVolum -= 0.05f * step;
        applyVolume();
    }
    // Past the platform: silence, and the tunnel's darkness.
    if (x >= out + kDepartureLength) {
        generalStationAudio->volume = 0.0f;
        generalStationAudio->stop();
        if (canRendering) mainColor = {0, 0, 0, 1};
        calculateColor = 0.0f;
        calculateVolum = 0.0f;
    }
}

}  // namespace game
