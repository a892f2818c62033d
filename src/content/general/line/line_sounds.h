// The run's sounds, synthesised in code: engine hum and running noise (seamless loops), the start clips,
// the overspeed beep and chime, the station's murmur, the stop tone's two clips and the vigilance device's tone. Each
// clip is made once per process and shared.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

inline constexpr int kRate = 22050;

engine::ClipPtr engineHum();        // traction motors' hum, loops; its pitch follows the speed
engine::ClipPtr runningNoise();     // wheels on rails with joints, loops
engine::ClipPtr startMove();        // brakes released and the first jolt
engine::ClipPtr motorStart();       // the motors winding up
engine::ClipPtr overspeedBeep();    // one beep and a short rest
engine::ClipPtr stationAmbience();  // people on the platform, loops
engine::ClipPtr stopToneBeep();     // one short, soft-edged beep; the source's pitch raises it
engine::ClipPtr stopToneSteady();   // the same tone held, loops
engine::ClipPtr overspeedChime();   // two soft falling notes: over the limit, before any fine
engine::ClipPtr vigilanceTone();    // five seconds of pulses that climb: the vigilance device asks

}  // namespace content::sounds
