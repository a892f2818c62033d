// A driving scene reduced to the recorder: its part of "general" and a translation hub that
// knows the recorder's texts, with helpers that play a recording through the microphone.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/general/general_parts.h"
#include "content/general/recorder/recorder_names.h"
#include "engine/backend/headless/harness.h"
#include "game/informator/informator_control.h"
#include "game/texts/text_translation_hub.h"
#include "support/text_hub.h"

namespace informator_test {

inline const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"@inf_msg_1", "Message 1"},
    {"@inf_msg_2", "Message 2"},
    {"@settings_button", "Setup"},
    {"@inf_record_txt", "Record"},
    {"@inf_done_txt", "Done"},
    {"@inf_recording", "Recording"},
    {"@inf_ready", "Ready"},
    {"@inf_playback", "Playing"},
    {"@inf_record_failed", "Recording failed"},
    {"@inf_failed_no_microphone", "Failed: no microphone"},
    {"@inf_failed_silent", "Failed: no sound"},
    {"@inf_failed_not_saved", "Failed: not saved"},
};

// The hub's own start-up stays off: the texts are given here.
inline void addTextHub(engine::Scene& scene) {
    testsupport::textHub(scene, kTexts, "TextHub").setEnabled(false);
}

inline const std::string kGroup =
    std::string(content::general::recorder::kCanvas) + "/" + content::general::recorder::kGroup;
inline const std::string kPanel = kGroup + "/screenControl/";
inline const std::string kStatus = kPanel + "mainText";
inline const std::string kFirst = kPanel + "msgFirstBtn";
inline const std::string kSecond = kPanel + "msgSecondBtn";
inline const std::string kSettings = kPanel + "settingsBtn";
inline const std::string kMainButton = kGroup + "/informatorBtn";

// The recorder as the run shows it: its button visible (the depot does that) and the panel open.
inline game::informator_control& openRecorder(engine::Harness& h) {
    h.build("recorder", [](engine::Scene& s) {
        addTextHub(s);
        content::general::buildRecorder(s);
    });
    h.step();
    h.get(kMainButton).setActive(true);
    EXPECT_TRUE(h.click(kMainButton));
    return *h.scene()->findObjectOfType<game::informator_control>();
}

// Presses a message button in recording mode and feeds the microphone in real time (one
// frame's worth of samples a frame) until the recording ends; returns the status lines seen.
inline std::vector<std::string> record(engine::Harness& h, const std::string& button, float value) {
    std::vector<std::string> seen;
    const auto note = [&] {
        if (seen.empty() || seen.back() != h.text(kStatus)) seen.push_back(h.text(kStatus));
    };
    EXPECT_TRUE(h.click(button));
    note();
    const std::vector<float> frame(44100 / 60, value);
    for (int i = 0; i < 60 * 12 && h.engine().microphone().isRecording(""); ++i) {
        h.feedMicrophone(frame);
        h.step();
        note();
    }
    return seen;
}

}  // namespace informator_test
