// The engine's key names for SDL keys and game-controller buttons.
#pragma once

#include <SDL.h>

#include <string>

namespace engine::sdl {

// "W", "Up", "Space", "Escape", "Return", "F11", "1"...; empty for keys without a name.
std::string keyName(SDL_Keycode key);
// "Pad.A", "Pad.Start", "Pad.DPadUp"...; empty for buttons the game does not use.
std::string padButtonName(Uint8 button);
// "Pad.LeftTrigger" or "Pad.RightTrigger"; empty for the other axes.
std::string padTriggerName(Uint8 axis);

}  // namespace engine::sdl
