// How much of the line is built at the quality the player chose: the low levels fit fewer lamps and
// light fewer of them, as a player of a weak machine expects.
#pragma once

#include "engine/platform/settings_store.h"
#include "game/shared/stored_quality.h"

namespace content::line {

struct LineDetail {
    float lampEvery;    // the tunnels' wall lamps
    float lightEvery;   // the tunnels' lights
    int stationLights;  // the hall's lights along the platform
};

inline LineDetail lineDetail(int qual) {
    if (qual >= 3) return {.lampEvery = 15.0f, .lightEvery = 30.0f, .stationLights = 5};
    if (qual == 2) return {.lampEvery = 20.0f, .lightEvery = 40.0f, .stationLights = 4};
    return {.lampEvery = 30.0f, .lightEvery = 60.0f, .stationLights = 3};
}

inline LineDetail lineDetail(const engine::SettingsStore& settings) {
    return lineDetail(game::storedQual(settings));
}

}  // namespace content::line
