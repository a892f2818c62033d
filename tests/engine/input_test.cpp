// Actions bound to keys: replacing an action's keys, the keys pressed in a frame, and the key names
// a stored binding is checked against.
#include "engine/core/input.h"

#include <gtest/gtest.h>

#include "engine/core/key_names.h"

// Feeds key events in the order a frame loop would: keys go down first, beginFrame takes them into
// the frame, and actions and pressed keys are read after it. A press counts for one frame, while a
// hold carries on into later ones. The key-name checks at the end need no input state.
TEST(Input, SetKeysReplacesOneActionsKeysInTheirOrder) {
    engine::Input input;
    input.bind("up", "W");
    input.bind("up", "Up");
    input.bind("horn", "W");
    EXPECT_EQ(input.keysFor("up"), (std::vector<std::string>{"W", "Up"}));
    input.setKeys("up", {"Pad.DPadUp", "I"});
    EXPECT_EQ(input.keysFor("up"), (std::vector<std::string>{"Pad.DPadUp", "I"}));
    EXPECT_EQ(input.keysFor("horn"), (std::vector<std::string>{"W"}));

    input.keyDown("W");
    input.beginFrame();
    EXPECT_TRUE(input.actionPressed("horn"));
    EXPECT_FALSE(input.actionPressed("up"));
    input.keyDown("I");
    input.beginFrame();
    EXPECT_TRUE(input.actionPressed("up"));
    // W has not been released since the first frame, so "horn" is still held although its press is
    // over.
    EXPECT_TRUE(input.actionHeld("horn"));
}

TEST(Input, KeysPressedListsEachKeyThatWentDownThisFrameOnce) {
    engine::Input input;
    input.keyDown("F5");
    input.keyDown("Pad.A");
    input.beginFrame();
    EXPECT_EQ(input.keysPressed(), (std::vector<std::string>{"F5", "Pad.A"}));
    EXPECT_TRUE(input.anyKeyPressed());
    input.keyDown("F5");  // held: a repeat is no new press
    input.beginFrame();
    EXPECT_TRUE(input.keysPressed().empty());
    EXPECT_FALSE(input.anyKeyPressed());
}

TEST(KeyNames, TheBackendsNamesAndNothingElse) {
    // A single printable character counts as a key name, including one of two bytes in UTF-8 such
    // as U+0416; the function keys run from F1 to F24.
    for (const char* name : {"W", "7", ",", "\u0416", "Return", "Left Shift", "F1", "F24", "Keypad 0", "Keypad Enter",
                             "Pad.A", "Pad.RightTrigger", "Escape", "Pause"})
        EXPECT_TRUE(engine::isKeyName(name)) << name;
    // Names must match exactly, in case, spacing and digits. "\xD0" is the first half of a
    // two-byte character, and "\xC0\x80" is an overlong encoding, which UTF-8 forbids.
    for (const char* name : {"", " ", "WW", "F0", "F25", "F01", "Keypad 10", "Pad.Z", "pad.A", "\n", "\x7F", "\xD0",
                             "\xC0\x80", "Left  Shift"})
        EXPECT_FALSE(engine::isKeyName(name)) << name;
    EXPECT_TRUE(engine::isPadKey("Pad.DPadLeft"));
    EXPECT_FALSE(engine::isPadKey("Left"));
}
