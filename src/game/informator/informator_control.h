// The announcement recorder's panel: records two messages (5 and 10 seconds) with the
// microphone, saves them as "a1.wav" and "a2.wav", loads them back and plays them in the cab.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_loader.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class TextTranslationHub;

class informator_control : public engine::Component {
public:
    // Set by the scene.
    engine::GameObject* screenControl = nullptr;
    engine::Button* mainButton = nullptr;
    engine::Button* msgFirstBtn = nullptr;
    engine::Button* msgSecondBtn = nullptr;
    engine::Button* settingsBtn = nullptr;
    engine::Text* mainText = nullptr;
    engine::Text* firstBtnText = nullptr;
    engine::Text* secondBtnText = nullptr;
    engine::Text* settingsBtnText = nullptr;
    engine::AudioSource* generalAudio = nullptr;

    bool settingsIsOpen = false;
    bool creatingClip = false;
    std::shared_ptr<engine::ClipRequest> audioLoaderFirst;
    std::shared_ptr<engine::ClipRequest> audioLoaderSecond;
    engine::ColorBlock activeColors;
    engine::ColorBlock normalColors;
    engine::ColorBlock normalBtnColors;
    engine::ColorBlock changeColors;
    engine::ClipPtr audioContainer;
    float timeBegin = 0.0f;
    int32_t waitingTime = 0;
    TextTranslationHub* textHub = nullptr;
    // Why the last recording could not be kept, as the text id the status line shows until the next
    // one (nullptr while nothing failed): no microphone, one that fell silent, or a file not saved.
    const char* recordingFailure = nullptr;

    static constexpr int kFrequency = 44100;
    // A file in a slot longer than the longer message is not a recording of this panel.
    static constexpr double kMaxRecordingSeconds = 10.0;
    // How long past its end a recording waits for the microphone before it counts as failed.
    static constexpr float kStallSeconds = 2.0f;

    void mainBtnClick();
    void settingsClick();
    void firstBtnClick();
    void secondBtnClick();
    // Starts a recording of writeTime seconds from the default microphone.
    void audioWrite(int writeTime);
    // Starts loading the recorded files; the loaders are then polled once a frame until done.
    void loadFromFile();

protected:
    void start() override;
    void update() override;

private:
    struct LoadRoutine {
        std::shared_ptr<engine::ClipRequest> first;
        std::shared_ptr<engine::ClipRequest> second;
    };

    std::string T(const std::string& id);
    void showNormalCaptions();
    void showRecordingCaptions();
    void setMessageButtonsColors(const engine::ColorBlock& colors);
    void setButtonsInteractable(bool first, bool second, bool settings);
    void play(const std::shared_ptr<engine::ClipRequest>& loader, int slot);
    // The slot's file was loaded and could not be read: the slot counts as empty.
    static bool loadFailed(const std::shared_ptr<engine::ClipRequest>& loader);
    // Saves the finished recording and, once it is on disk, marks its slot as recorded.
    void keepRecording();
    void resumeLoads();
    std::string fileAddress(const char* file) const;

    std::vector<LoadRoutine> loads_;
};

}  // namespace game
