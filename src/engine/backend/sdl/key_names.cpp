// Key naming: SDL's own key names are the engine's, gamepad buttons get a "Pad." prefix.
#include "engine/backend/sdl/key_names.h"

namespace engine::sdl {

std::string keyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    return name ? std::string(name) : std::string();
}

std::string padButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Pad.A";
        case SDL_CONTROLLER_BUTTON_B:
            return "Pad.B";
        case SDL_CONTROLLER_BUTTON_X:
            return "Pad.X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Pad.Y";
        case SDL_CONTROLLER_BUTTON_START:
            return "Pad.Start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Pad.Back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "Pad.LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "Pad.RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Pad.DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Pad.DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Pad.DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Pad.DPadRight";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "Pad.LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "Pad.RightStick";
        default:
            return {};
    }
}

std::string padTriggerName(Uint8 axis) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return "Pad.LeftTrigger";
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return "Pad.RightTrigger";
    return {};
}

}  // namespace engine::sdl
