// The control table and the player's bindings over it: defaults that do not collide, stored
// values that are kept or, when bad, ignored with the default holding, and binding with its
// conflicts.
#include "game/controls/control_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "engine/backend/headless/harness.h"
#include "engine/core/key_names.h"
#include "engine/core/log.h"
#include "game/texts/known_text_ids.h"

namespace {

using game::ControlBindings;
using game::ControlInfo;
using game::controlInfo;
using game::controlTable;

const ControlInfo& row(std::string_view action) {
    const ControlInfo* info = controlInfo(action);
    if (!info) throw std::runtime_error("no row for " + std::string(action));
    return *info;
}

std::vector<std::string> keys(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

std::string stored(std::string_view action) {
    return std::string(ControlBindings::kStorePrefix) + std::string(action);
}

}  // namespace

TEST(ControlTable, EveryActionOnceWithKnownKeysHelpAndNoSharedDefaultKeys) {
    std::set<std::string_view> actions;
    const auto& known = game::kKnownTextIds;
    const ControlBindings defaults;
    for (const ControlInfo& info : controlTable()) {
        SCOPED_TRACE(std::string(info.action));
        EXPECT_TRUE(actions.insert(info.action).second) << "listed twice";
        EXPECT_FALSE(info.keys.empty());
        for (std::string_view k : info.keys) EXPECT_TRUE(engine::isKeyName(k)) << k;
        const std::string helpId(info.help.substr(0, info.help.find(' ')));
        EXPECT_NE(std::find(std::begin(known), std::end(known), helpId), std::end(known)) << helpId;
        for (std::string_view k : info.keys)
            if (const ControlInfo* other = defaults.conflict(info, k))
                ADD_FAILURE() << k << " is also the default of " << other->action;
    }
    ASSERT_NE(controlInfo("back"), nullptr);
    EXPECT_TRUE(controlInfo("back")->everywhere);
}

TEST(ControlBindings, AKeyReplacesTheKeysAButtonTheButtonsAndTheWayBackKeepsEscape) {
    ControlBindings b;
    EXPECT_EQ(b.keys("cab.controller_up"), keys({"W", "Up", "Pad.DPadUp"}));
    b.bind(row("cab.controller_up"), "I");
    EXPECT_EQ(b.keys("cab.controller_up"), keys({"I", "Pad.DPadUp"}));
    b.bind(row("cab.controller_up"), "Pad.LeftShoulder");
    EXPECT_EQ(b.keys("cab.controller_up"), keys({"I", "Pad.LeftShoulder"}));
    // The saloon view had that button; in the same place it loses it.
    EXPECT_EQ(b.keys("cab.view_salon"), keys({"2"}));
    b.bind(row("back"), "Q");
    EXPECT_EQ(b.keys("back"), keys({"Escape", "Q", "Pad.Back"}));

    EXPECT_FALSE(ControlBindings::isBindable("Escape"));
    for (const char* windowKey : {"F3", "F11", "F12"}) EXPECT_FALSE(ControlBindings::isBindable(windowKey));
    EXPECT_TRUE(ControlBindings::isBindable("Keypad 7"));
}

TEST(ControlBindings, AConflictIsFoundOnlyWhereBothActionsAreLive) {
    const ControlBindings b;
    // S is the brake's: taken in the cab, free in the depot.
    ASSERT_NE(b.conflict(row("cab.controller_up"), "S"), nullptr);
    EXPECT_EQ(b.conflict(row("cab.controller_up"), "S")->action, "cab.controller_down");
    EXPECT_EQ(b.conflict(row("depot.next_train"), "S"), nullptr);
    // C is the cab's camera set-up and the depot's cab view: no conflict between the two places.
    EXPECT_EQ(b.conflict(row("depot.cab_view"), "C"), nullptr);
    // The way back is live everywhere: its gamepad button is taken for every action.
    ASSERT_NE(b.conflict(row("depot.confirm"), "Pad.Back"), nullptr);
    EXPECT_EQ(b.conflict(row("depot.confirm"), "Pad.Back")->action, "back");
    // An action's own key is no conflict.
    EXPECT_EQ(b.conflict(row("cab.horn"), "H"), nullptr);
}

TEST(ControlBindings, StoredOnlyWhileTheyDifferAndAResetForgetsThem) {
    engine::Harness h;
    auto& settings = h.engine().settings();
    ControlBindings b;
    b.bind(row("cab.horn"), "J");
    b.store(settings);
    EXPECT_EQ(settings.getString(stored("cab.horn")), "J\nPad.A");
    EXPECT_FALSE(settings.hasKey(stored("cab.doors")));

    const ControlBindings read = ControlBindings::stored(settings, h.engine().log());
    EXPECT_EQ(read.keys("cab.horn"), keys({"J", "Pad.A"}));
    EXPECT_EQ(read.keys("cab.doors"), keys({"D", "Pad.X"}));

    b.resetToDefaults();
    b.store(settings);
    for (const std::string& k : settings.keys()) EXPECT_NE(k.rfind("controls/", 0), 0u) << k;

    // A value that is no text (another program wrote it) is replaced by the keys bound.
    settings.setInt(stored("cab.horn"), 7);
    b.bind(row("cab.horn"), "J");
    b.store(settings);
    EXPECT_EQ(settings.getString(stored("cab.horn")), "J\nPad.A");
}

TEST(ControlBindings, ABadStoredValueIsIgnoredWithALogLineAndTheDefaultHolds) {
    struct Case {
        const char* value;
        const char* why;
    };
    const Case cases[] = {
        {"J\nNoSuchKey", "is not a key's name"}, {"J\n\nPad.A", "is not a key's name"},  {"F11", "cannot be bound"},
        {"Escape", "cannot be bound"},           {"Pad.Nothing", "is not a key's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Harness h;
        h.engine().settings().setString(stored("cab.horn"), c.value);
        const ControlBindings b = ControlBindings::stored(h.engine().settings(), h.engine().log());
        EXPECT_EQ(b.keys("cab.horn"), keys({"H", "Pad.A"}));
        EXPECT_TRUE(h.engine().log().contains("\"cab.horn\" are ignored")) << "no log line";
        EXPECT_TRUE(h.engine().log().contains(c.why));
        // The stored value is left for the player to see; binding again replaces it.
        EXPECT_EQ(h.engine().settings().getString(stored("cab.horn")), c.value);
    }
    engine::Harness h;
    h.engine().settings().setInt(stored("cab.horn"), 5);
    EXPECT_EQ(ControlBindings::stored(h.engine().settings(), h.engine().log()).keys("cab.horn"), keys({"H", "Pad.A"}));
    EXPECT_TRUE(h.engine().log().contains("it is not text"));

    // An empty value is an action whose keys were all taken; the way back still has Escape.
    h.engine().settings().setString(stored("cab.horn"), "");
    h.engine().settings().setString(stored("back"), "");
    const ControlBindings b = ControlBindings::stored(h.engine().settings(), h.engine().log());
    EXPECT_TRUE(b.keys("cab.horn").empty());
    EXPECT_EQ(b.keys("back"), keys({"Escape"}));
}

// Whatever the store holds, the keys in force keep the controls screen's rules: no key given to two
// actions live together, and the actions done by a key alone (the pause, the autopilot) keep one.
void expectTheScreensRules(const ControlBindings& b) {
    for (const ControlInfo& info : controlTable()) {
        for (const std::string& k : b.keys(info.action))
            if (const ControlInfo* other = b.conflict(info, k))
                ADD_FAILURE() << k << " is held by " << info.action << " and " << other->action;
        if (info.keepsAKey) {
            EXPECT_TRUE(std::any_of(b.keys(info.action).begin(), b.keys(info.action).end(),
                                    [](const std::string& k) { return !engine::isPadKey(k); }))
                << info.action << " has no key";
        }
    }
}

TEST(ControlBindings, StoredKeysAreCheckedForConflictsAsTheControlsScreenChecksThem) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> store;
        std::vector<std::pair<const char*, std::vector<std::string>>> expect;
        const char* said;  // in the log, or nullptr for nothing ignored
    };
    const Case cases[] = {
        {"a stored key taken from a default, as Replace takes it",
         {{"cab.controller_up", "S\nPad.DPadUp"}},
         {{"cab.controller_up", keys({"S", "Pad.DPadUp"})}, {"cab.controller_down", keys({"Down", "Pad.DPadDown"})}},
         nullptr},
        {"two actions' keys swapped",
         {{"cab.controller_up", "S\nPad.DPadUp"}, {"cab.controller_down", "W\nPad.DPadDown"}},
         {{"cab.controller_up", keys({"S", "Pad.DPadUp"})}, {"cab.controller_down", keys({"W", "Pad.DPadDown"})}},
         nullptr},
        {"one key stored for two actions: the earlier keeps it",
         {{"cab.controller_up", "S\nPad.DPadUp"}, {"cab.controller_down", "S\nPad.DPadDown"}},
         {{"cab.controller_up", keys({"S", "Pad.DPadUp"})}, {"cab.controller_down", keys({"Down", "Pad.DPadDown"})}},
         "\"S\" is the stored key of \"cab.controller_up\" too"},
        {"the autopilot's only key taken",
         {{"cab.horn", "P"}},
         {{"cab.horn", keys({"H", "Pad.A"})}, {"autopilot", keys({"P"})}},
         "it takes the last key of \"autopilot\""},
        {"the pause left without a key",
         {{"cab.pause", ""}},
         {{"cab.pause", keys({"Pause", "F9", "Pad.RightTrigger"})}},
         "it leaves the action without a key"},
        {"the pause given only a button",
         {{"cab.pause", "Pad.A"}},
         {{"cab.pause", keys({"Pause", "F9", "Pad.RightTrigger"})}},
         "it leaves the action without a key"},
        {"a key of the depot stored for the cab",
         {{"cab.horn", "Return"}},
         {{"depot.confirm", keys({"Return", "Pad.A"})}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Harness h;
        for (const auto& [action, value] : c.store) h.engine().settings().setString(stored(action), value);
        const ControlBindings b = ControlBindings::stored(h.engine().settings(), h.engine().log());
        for (const auto& [action, want] : c.expect) EXPECT_EQ(b.keys(action), want) << action;
        if (c.said)
            EXPECT_TRUE(h.engine().log().contains(c.said));
        else
            EXPECT_FALSE(h.engine().log().contains("are ignored"));
        expectTheScreensRules(b);
    }
}

TEST(ControlBindings, WhateverIsStoredTheScreensRulesHold) {
    std::vector<std::string> names;
    for (const ControlInfo& info : controlTable())
        for (std::string_view k : info.keys) names.emplace_back(k);
    names.insert(names.end(), {"Q", "Z", "Tab", "Pad.B", "Escape", ""});
    std::mt19937 random(24);
    engine::Harness h;
    for (int round = 0; round < 60; ++round) {
        h.engine().settings().deleteAll();
        for (const ControlInfo& info : controlTable()) {
            if (random() % 3 != 0) continue;
            std::string value;
            for (unsigned n = random() % 3; n-- > 0;)
                value += (value.empty() ? "" : "\n") + names[random() % names.size()];
            h.engine().settings().setString(stored(info.action), value);
        }
        SCOPED_TRACE(round);
        expectTheScreensRules(ControlBindings::stored(h.engine().settings(), h.engine().log()));
    }
}

// A value of megabytes with control characters in it: one line in the log, bounded, with no control
// character, however many scenes read the bindings.
TEST(ControlBindings, AHugeOrControlLadenStoredValueLogsOneBoundedLine) {
    engine::Harness h;
    std::string value(1 << 20, 'W');
    value.replace(10, 6, "\x1b[2J\r\x07");
    h.engine().settings().setString(stored("cab.horn"), value);
    for (int scene = 0; scene < 3; ++scene) game::bindControls(h.engine());
    EXPECT_EQ(h.engine().log().count("\"cab.horn\" are ignored"), 1u);
    for (const std::string& line : h.engine().log().lines()) {
        EXPECT_LE(line.size(), engine::Log::kMaxLineBytes + 64);
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                  0);
    }
    EXPECT_TRUE(h.engine().log().contains("bytes in all"));
}
