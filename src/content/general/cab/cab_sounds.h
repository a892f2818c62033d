// The cab's sounds, synthesised in code: controller steps, clicks, doors, compressor, signals, station, horn, hum.
#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

struct CabSounds {
    engine::ClipPtr controllerStep;                 // the controller of the trains without a cam controller
    engine::ClipPtr controllerStep717;              // the heavier cam controller (TrainInfo::camController)
    engine::ClipPtr click;                          // doors, cab light and head light buttons
    engine::ClipPtr viewClick;                      // the three view buttons
    engine::ClipPtr doorsOpenR143, doorsCloseR143;  // sliding plug doors
    engine::ClipPtr doorsOpen717, doorsClose717;    // older pneumatic doors
    engine::ClipPtr compressor;                     // long enough for a full charge
    engine::ClipPtr check;                          // confirmation
    engine::ClipPtr beep;
    engine::ClipPtr leaveSignal;      // the train may leave the station
    engine::ClipPtr stationAmbience;  // loops
    engine::ClipPtr horn;             // loops
    engine::ClipPtr converterHum;     // loops
};

// Made once per process; the clips are shared and never changed.
const CabSounds& cabSounds();

}  // namespace content::sounds
