// The recorder's panel: modes, captions, colours, the countdown, saving, loading and playback.
#include "game/informator/informator_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "engine/core/engine.h"
#include "game/informator/save_audio.h"
#include "game/texts/hub_text.h"
#include "game/texts/text_translation_hub.h"

namespace game {

namespace {

// The device the platform chooses.
constexpr const char* kDefaultMicrophone = "";

// The main button's colour while the panel is open, the same in the normal, highlighted and
// pressed states.
constexpr engine::Color kBlue{0.11764706f, 0.4509804f, 1.0f, 1.0f};
// Reds deep enough for the buttons' white labels (4.5:1 at least).
constexpr engine::Color kRed{0.78f, 0.0f, 0.0f, 1.0f};
// Darker than kRed, so a press on a message button still shows in recording mode.
constexpr engine::Color kPressedRed{0.66f, 0.0f, 0.0f, 1.0f};

// Seconds as a whole number of at least two digits: 05, 04, ... 00.
std::string twoDigits(float seconds) {
    char out[16];
    // Time below zero reads 00, which happens when a recording overruns its end. 4.6 gives 05 and
    // 0.4 gives 00.
    std::snprintf(out, sizeof out, "%02ld", std::lround(std::max(0.0f, seconds)));
    return out;
}

}  // namespace

std::string informator_control::T(const std::string& id) {
    return hubText(engine(), textHub, id);
}

void informator_control::start() {
    requireLinks({{"screenControl", screenControl},
                  {"mainButton", mainButton},
                  {"msgFirstBtn", msgFirstBtn},
                  {"msgSecondBtn", msgSecondBtn},
                  {"settingsBtn", settingsBtn},
                  {"mainText", mainText},
                  {"firstBtnText", firstBtnText},
                  {"secondBtnText", secondBtnText},
                  {"settingsBtnText", settingsBtnText},
                  {"generalAudio", generalAudio}});
    textHub = TextTranslationHub::find(engine());

    mainButton->addListener([this] { mainBtnClick(); });
    settingsBtn->addListener([this] { settingsClick(); });
    msgFirstBtn->addListener([this] { firstBtnClick(); });
    msgSecondBtn->addListener([this] { secondBtnClick(); });

    // The scene's own colours are copied before a click can change them, so that hiding the panel
    // or leaving recording mode can put them back.
    activeColors = mainButton->colors;
    activeColors.normalColor = kBlue;
    activeColors.highlightedColor = kBlue;
    activeColors.pressedColor = kBlue;
    normalColors = mainButton->colors;
    normalBtnColors = msgFirstBtn->colors;
    changeColors = msgFirstBtn->colors;

    auto& settings = engine().settings();
    if (settings.hasKey("haveFirstMsg") || settings.hasKey("haveSecondMsg")) {
        engine().log().detail("have_one_key");
        // One slot marked 1 is enough to start a load; loadFromFile() then checks each slot by
        // itself.
        if (settings.getInt("haveFirstMsg") == 1 || settings.getInt("haveSecondMsg") == 1) {
            engine().log().detail("the_key_is_aproved");
            loadFromFile();
        }
    }

    // The panel opens in normal mode, in the player's language.
    showNormalCaptions();
    settingsBtnText->text = T("@settings_button");
}

// The panel's own active flag decides the direction, so no second flag has to be kept in step.
// Hiding the panel does not leave recording mode: settingsIsOpen stays as it was.
void informator_control::mainBtnClick() {
    if (screenControl->activeSelf()) {
        screenControl->setActive(false);
        mainButton->colors = normalColors;
    } else {
        screenControl->setActive(true);
        mainButton->colors = activeColors;
    }
}

// Switches the message buttons between playing and recording. Colours, captions and settingsIsOpen
// must change together, since the button handlers and update() go by the flag alone.
void informator_control::settingsClick() {
    if (settingsIsOpen) {
        setMessageButtonsColors(normalBtnColors);
        showNormalCaptions();
        settingsBtnText->text = T("@settings_button");
        settingsIsOpen = false;
        // Forgets the last failure, so the next visit to recording mode begins with the ready
        // text.
        recordingFailure = nullptr;
    } else {
        changeColors.normalColor = kRed;
        changeColors.highlightedColor = kRed;
        changeColors.pressedColor = kPressedRed;
        setMessageButtonsColors(changeColors);
        showRecordingCaptions();
        settingsBtnText->text = T("@inf_done_txt");
        settingsIsOpen = true;
    }
}

// The lengths 5 here and 10 in secondBtnClick() are also how keepRecording() tells the slots
// apart, so they must be changed there too.
void informator_control::firstBtnClick() {
    if (settingsIsOpen)
        audioWrite(5);
    else
        play(audioLoaderFirst, 1);
}

void informator_control::secondBtnClick() {
    if (settingsIsOpen)
        audioWrite(10);
    else
        play(audioLoaderSecond, 2);
}

void informator_control::play(const std::shared_ptr<engine::ClipRequest>& loader, int slot) {
    // A slot never loaded, one still loading and one that ended without a clip are all refused
    // here, so no null clip reaches the audio source.
    if (!loader || !loader->isDone() || !loader->clip()) {
        engine().log().write("Message " + std::to_string(slot) +
                             " cannot be played: its recording is not loaded. Record it again.");
        return;
    }
    generalAudio->playOneShot(loader->clip());
}

// Only begins the recording; update() watches it and calls keepRecording() once the microphone has
// stopped. The clip may be null when there is no microphone. creatingClip is set even then, so
// that keepRecording() is reached and can turn the null into a message.
void informator_control::audioWrite(int writeTime) {
    audioContainer = engine().microphone().start(kDefaultMicrophone, false, writeTime, kFrequency);
    timeBegin = engine().time().time();
    waitingTime = writeTime;
    creatingClip = true;
    recordingFailure = nullptr;
}

void informator_control::update() {
    // Polled in both modes, because a load begun by keepRecording() has to finish while recording
    // mode is still open.
    resumeLoads();

    if (settingsIsOpen) {
        auto& microphone = engine().microphone();
        // Seconds left, negative past the end. A 5 second recording begun at 100.0 has 2.0 left at
        // 103.0, and the check below ends it once the clock is past 107.0.
        const float remaining = timeBegin + static_cast<float>(waitingTime) - engine().time().time();
        // A device that stops delivering would hold the panel in recording for ever.
        if (creatingClip && microphone.isRecording(kDefaultMicrophone) && remaining < -kStallSeconds)
            microphone.end(kDefaultMicrophone);
        // Asked again after the possible end above, so a stalled recording can go on to
        // keepRecording() in the same frame.
        if (microphone.isRecording(kDefaultMicrophone)) {
            mainText->text = T("@inf_recording") + " " + twoDigits(remaining);
            setButtonsInteractable(false, false, false);
        } else {
            if (creatingClip) {
                // Cleared first, so a finished recording is handled once, whether keeping it
                // succeeds or fails.
                creatingClip = false;
                keepRecording();
            }
            mainText->text = T(recordingFailure ? recordingFailure : "@inf_ready");
            setButtonsInteractable(true, true, true);
        }
    } else {
        if (generalAudio->isPlaying()) {
            mainText->text = T("@inf_playback");
            setButtonsInteractable(false, false, false);
        } else {
            mainText->text = T("@inf_ready");
            const auto& settings = engine().settings();
            // A slot needs its key and a load that has not failed. While the load is still running
            // the button stays live, and play() answers a press with a log line.
            setButtonsInteractable(settings.hasKey("haveFirstMsg") && !loadFailed(audioLoaderFirst),
                                   settings.hasKey("haveSecondMsg") && !loadFailed(audioLoaderSecond), true);
        }
    }
}

void informator_control::keepRecording() {
    const char* name = nullptr;
    const char* key = nullptr;
    if (waitingTime == 5) {
        name = "a1";
        key = "haveFirstMsg";
    } else if (waitingTime == 10) {
        name = "a2";
        key = "haveSecondMsg";
    } else {
        return;
    }
    auto& log = engine().log();
    // The microphone said at the start that there is none (and logged it).
    if (!audioContainer) {
        recordingFailure = "@inf_failed_no_microphone";
        return;
    }
    // The whole clip must have been delivered. A single-channel clip of 5 seconds at kFrequency
    // holds 220500 values, so a position of 220499 is refused. The empty clip is tested separately
    // below, since any position would reach a size of 0.
    const bool filled = engine().microphone().position() >= audioContainer->data().size();
    if (audioContainer->samples() == 0 || !filled) {
        log.write(std::string("Recording ") + name +
                  " failed: the microphone gave no or too little sound; the previous recording is kept. "
                  "Check that a microphone is connected and allowed, then record again.");
        recordingFailure = "@inf_failed_silent";
        return;
    }
    try {
        SaveAudio::Save(engine(), name, *audioContainer);
    } catch (const std::exception& e) {
        log.write(std::string("Saving recording ") + name + " failed: " + e.what() +
                  "; the previous recording is kept. Free some disk space and record again.");
        recordingFailure = "@inf_failed_not_saved";
        // Leaving here skips both the key and the reload, so the loaders go on holding what they
        // had.
        return;
    }
    // Only a recording that is safely on disk counts as recorded.
    engine().settings().setInt(key, 1);
    // Reads the new file back, so that what plays is what was saved. The other slot is loaded
    // again too if its key is 1.
    loadFromFile();
}

std::string informator_control::fileAddress(const char* file) const {
    return "file://" + (engine().dataFolder() / file).string();
}

void informator_control::loadFromFile() {
    auto& settings = engine().settings();
    auto& loader = engine().clipLoader();
    // The members hold the newest requests, which the buttons use. The routine shares ownership of
    // its own pair, so a later load that replaces the members does not disturb one still waiting.
    LoadRoutine routine;
    if (settings.getInt("haveFirstMsg") == 1) {
        audioLoaderFirst = loader.load(fileAddress("a1.wav"), kMaxRecordingSeconds);
        routine.first = audioLoaderFirst;
    }
    if (settings.getInt("haveSecondMsg") == 1) {
        audioLoaderSecond = loader.load(fileAddress("a2.wav"), kMaxRecordingSeconds);
        routine.second = audioLoaderSecond;
    }
    loads_.push_back(std::move(routine));
    // Nothing to wait for: the routine ends now.
    resumeLoads();
}

void informator_control::resumeLoads() {
    // Tells the end of the method to renew the captions. Recording mode keeps its own captions,
    // and settingsClick() looks at the loaders again on the way out.
    bool finished = false;
    // The predicate reports as well as chooses: it runs once for each routine, so a finished one
    // is logged once and then removed.
    std::erase_if(loads_, [this, &finished](const LoadRoutine& r) {
        // An absent request counts as done, so a routine with one slot waits for that slot only.
        const bool done = (!r.first || r.first->isDone()) && (!r.second || r.second->isDone());
        if (!done) return false;
        if (audioLoaderFirst) engine().log().detail(audioLoaderFirst->isDone() ? "True" : "False");
        int slot = 1;
        for (const auto& loader : {r.first, r.second}) {
            if (loadFailed(loader))
                engine().log().write("Message " + std::to_string(slot) +
                                     " cannot be played: its file is damaged or not a recording (" + loader->error() +
                                     "). Record it again.");
            // Counts past an absent request too, so a failure of the second message alone is still
            // logged as 2.
            ++slot;
        }
        finished = true;
        return true;
    });
    // A slot whose file turned out unreadable shows it on its button.
    if (finished && !settingsIsOpen) showNormalCaptions();
}

// A null or still running request is no failure, so an empty slot and one being loaded keep their
// normal caption.
bool informator_control::loadFailed(const std::shared_ptr<engine::ClipRequest>& loader) {
    return loader && loader->isDone() && !loader->clip();
}

void informator_control::showNormalCaptions() {
    firstBtnText->text = T(loadFailed(audioLoaderFirst) ? "@inf_record_failed" : "@inf_msg_1");
    secondBtnText->text = T(loadFailed(audioLoaderSecond) ? "@inf_record_failed" : "@inf_msg_2");
}

void informator_control::showRecordingCaptions() {
    const std::string record = T("@inf_record_txt");
    firstBtnText->text = record + " 1";
    secondBtnText->text = record + " 2";
}

void informator_control::setMessageButtonsColors(const engine::ColorBlock& colors) {
    msgFirstBtn->colors = colors;
    msgSecondBtn->colors = colors;
}

// Each path through update() ends up here every frame, so a value set on these buttons elsewhere
// would not last.
void informator_control::setButtonsInteractable(bool first, bool second, bool settings) {
    msgFirstBtn->interactable = first;
    msgSecondBtn->interactable = second;
    settingsBtn->interactable = settings;
}

}  // namespace game
