// The names the backends give keys and gamepad buttons, for checking a name read from a file.
#pragma once

#include <array>
#include <string_view>

namespace engine {

// Every gamepad button and trigger a backend reports, by the name bindings use.
inline constexpr std::array<std::string_view, 16> kPadKeys = {"Pad.A",
                                                              "Pad.B",
                                                              "Pad.X",
                                                              "Pad.Y",
                                                              "Pad.Start",
                                                              "Pad.Back",
                                                              "Pad.LeftShoulder",
                                                              "Pad.RightShoulder",
                                                              "Pad.DPadUp",
                                                              "Pad.DPadDown",
                                                              "Pad.DPadLeft",
                                                              "Pad.DPadRight",
                                                              "Pad.LeftStick",
                                                              "Pad.RightStick",
                                                              "Pad.LeftTrigger",
                                                              "Pad.RightTrigger"};

// A gamepad button or trigger: "Pad.A", "Pad.DPadUp", "Pad.RightTrigger".
bool isPadKey(std::string_view name);
// A name a backend reports: a named key ("Return", "Left Shift", "F5", "Keypad 7"), a key of one
// printable character in any keyboard layout ("W", "7", ",", "Ж"), or a gamepad button.
bool isKeyName(std::string_view name);

}  // namespace engine
