// Key naming: SDL's own key names are the engine's, gamepad buttons get a "Pad." prefix.
#include "engine/backend/sdl/key_names.h"

#include <array>

#include "engine/core/key_names.h"

namespace engine::sdl {

// Translates SDL key codes, controller buttons and trigger axes into the engine's name strings,
// with an empty string for a code that has no name. Keyboard names come straight from SDL. The pad
// functions look up a code's position in the tables below and take the string at the matching
// position in kPadKeys, where the buttons come first and the triggers follow.
std::string keyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    return name ? std::string(name) : std::string();
}

namespace {

// SDL's buttons and triggers in the order of the engine's names (kPadKeys).
constexpr std::array<int, 14> kSdlButtons = {SDL_CONTROLLER_BUTTON_A,
                                             SDL_CONTROLLER_BUTTON_B,
                                             SDL_CONTROLLER_BUTTON_X,
                                             SDL_CONTROLLER_BUTTON_Y,
                                             SDL_CONTROLLER_BUTTON_START,
                                             SDL_CONTROLLER_BUTTON_BACK,
                                             SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                             SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                             SDL_CONTROLLER_BUTTON_DPAD_UP,
                                             SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                             SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                             SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                             SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                             SDL_CONTROLLER_BUTTON_RIGHTSTICK};
constexpr std::array<int, 2> kSdlTriggers = {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
// Checks the counts only. The order must be kept by hand: a new button needs the same position
// here and in kPadKeys.
static_assert(kSdlButtons.size() + kSdlTriggers.size() == kPadKeys.size());

// The offset is where the table's names begin in kPadKeys. The D-pad's up button is at index 8
// with offset 0, giving name 8; the right trigger is at index 1 with offset 14, giving name 15.
std::string nameAt(const auto& sdlCodes, size_t offset, int code) {
    for (size_t i = 0; i < sdlCodes.size(); ++i)
        if (sdlCodes[i] == code) return std::string(kPadKeys[offset + i]);
    return {};
}

}  // namespace

std::string padButtonName(Uint8 button) {
    return nameAt(kSdlButtons, 0, button);
}

std::string padTriggerName(Uint8 axis) {
    return nameAt(kSdlTriggers, kSdlButtons.size(), axis);
}

}  // namespace engine::sdl
