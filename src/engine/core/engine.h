// The engine instance: every service a component reaches through engine(), and one frame of the loop.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/clip_loader.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/core/frame_dispatcher.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_poll.h"
#include "engine/core/time.h"
#include "engine/platform/app_services.h"
#include "engine/platform/settings_store.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_requests.h"
#include "engine/render/resource_cache.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_events.h"

namespace engine {

class Engine {
public:
    // dataFolder holds the settings database, the log file and the game's files; it is created when missing.
    explicit Engine(const std::filesystem::path& dataFolder);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    // For draws that only change how things look: kept apart so that however many of them a scene makes,
    // the draws that decide what happens come out the same for the same seed.
    Random& looksRandom() { return looksRandom_; }
    SceneManager& scenes() { return scenes_; }
    SettingsStore& settings() { return *settings_; }
    AppServices& app() { return app_; }
    Mixer& mixer() { return mixer_; }
    Microphone& microphone() { return microphone_; }
    ClipLoader& clipLoader() { return clipLoader_; }
    Input& input() { return input_; }
    UiEvents& ui() { return ui_; }
    QualitySettings& quality() { return quality_; }
    RenderRequests& renderRequests() { return renderRequests_; }
    ResourceCache& resources() { return resources_; }
    FrameDispatcher& dispatcher() { return dispatcher_; }
    // The game's font, opened on first use, for components that measure a text before it is drawn (the
    // window draws with the same faces). Throws as Font does when the font files are missing.
    Font& font();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // One frame: time, input handlers, polled platform work, start and per-frame
    // steps, background loads, sound, then the frame's loads and destroys.
    void frame(float dt);

private:
    std::filesystem::path dataFolder_;
    Log log_;
    Time time_;
    Random random_;
    Random looksRandom_;
    std::unique_ptr<SettingsStore> settings_;
    AppServices app_;
    Input input_;
    UiEvents ui_;
    QualitySettings quality_;
    RenderRequests renderRequests_;
    ResourceCache resources_;
    Mixer mixer_;
    Microphone microphone_;
    ClipLoader clipLoader_;
    FrameDispatcher dispatcher_;
    SceneManager scenes_;
    ServicePoll inputPoll_{"input routing"};
    ServicePoll microphonePoll_{"microphone"};
    ServicePoll clipLoaderPoll_{"sound file loader"};
    ServicePoll sceneLoadPoll_{"scene loader"};
    ServicePoll mixerPoll_{"sound mixer"};
    std::unique_ptr<Font> font_;
};

}  // namespace engine
