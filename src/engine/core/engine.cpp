// The engine's services and the order of one frame.
#include "engine/core/engine.h"

#include <system_error>

namespace engine {

Engine::Engine(const std::filesystem::path& dataFolder)
    : dataFolder_(dataFolder), app_(log_), microphone_(log_), clipLoader_(log_), scenes_(*this) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder_, ec);
    if (ec) log_.write("Cannot create the data folder " + dataFolder_.string() + ": " + ec.message());
    log_.openFile(dataFolder_ / "deepline.log");
    settings_ = std::make_unique<SettingsStore>(dataFolder_ / "settings.sqlite", log_);
}

Engine::~Engine() = default;

Font& Engine::font() {
    if (!font_) font_ = std::make_unique<Font>();
    return *font_;
}

void Engine::frame(float dt) {
    // Sound follows game time, so a paused game is silent and its sounds go on where they stood.
    time_.beginFrame(dt);
    input_.beginFrame();
    inputPoll_.run(log_, [&] { ui_.dispatch(scenes_.liveSceneList(), log_, *this); });
    microphonePoll_.run(log_, [&] { microphone_.poll(); });
    clipLoaderPoll_.run(log_, [&] { clipLoader_.poll(); });
    dispatcher_.runFrame(*this, scenes_.liveSceneList());
    sceneLoadPoll_.run(log_, [&] { scenes_.advanceBackground(); });
    mixerPoll_.run(log_, [&] { mixer_.advance(time_.deltaTime()); });
    const int loads = scenes_.loadCount();
    sceneLoadPoll_.run(log_, [&] { scenes_.endOfFrame(); });
    // A scene that came in now is drawn first as its start steps leave it, not as it was built (with
    // every panel they hide still showing).
    if (scenes_.loadCount() != loads) dispatcher_.runStarts(*this, scenes_.liveSceneList());
}

}  // namespace engine
