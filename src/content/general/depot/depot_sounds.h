// The depot's synthesised sounds: the button click, the carousel's arrow click and the hall's background hum.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::general {

engine::ClipPtr depotClickSound();
engine::ClipPtr depotArrowSound();
// A seamless loop.
engine::ClipPtr depotAmbienceSound();

}  // namespace content::general
