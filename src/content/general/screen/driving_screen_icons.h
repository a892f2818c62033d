// Pictures of the driving screen, drawn in code: the limit sign, the lamp, the signal warning, the pass-through hint.
#pragma once

#include "engine/render/texture.h"

namespace content::screen {

engine::TexturePtr limitSign();      // a white disc with a red ring
engine::TexturePtr lamp();           // a round lamp, coloured by its image
engine::TexturePtr signalWarning();  // a signal head showing red
engine::TexturePtr noStop();         // a crossed-out stop sign

}  // namespace content::screen
