// The window's frames are saved with the engine's PNG writer.
#pragma once

#include "engine/render/png_file.h"

namespace engine::sdl {

using engine::FramePixels;
using engine::writePng;

}  // namespace engine::sdl
