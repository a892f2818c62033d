// The headless test harness.
#include "engine/backend/headless/harness.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/audio/microphone.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace engine {

// A folder passed in stays the caller's, while without one the harness keeps a temporary folder in
// ownFolder_. Either way the folder is settled before the engine is built on it.
Harness::Harness(std::optional<std::filesystem::path> dataFolder, float frameTime) : backend_(frameTime) {
    if (dataFolder) {
        dataFolder_ = *dataFolder;
    } else {
        ownFolder_.emplace("deepline-test");
        dataFolder_ = ownFolder_->path();
    }
    engine_ = std::make_unique<Engine>(dataFolder_);
    // DEEPLINE_LOG_ECHO shows every line of the log on the terminal, the detail lines too.
    engine_->log().setEcho(std::getenv("DEEPLINE_LOG_ECHO") != nullptr);
    engine_->log().setVerbose(true);
    // Without this the mixer would only move the sources on and keep no samples, and mixed() would
    // come back empty.
    engine_->mixer().keepRendered = true;
}

Harness::~Harness() {
    // The engine writes its log and settings into the folder until it goes.
    engine_.reset();
}

// Registers the builder under the name and loads that scene at once. No frame is run here; call
// step() for that.
Scene& Harness::build(const std::string& name, const std::function<void(Scene&)>& builder) {
    engine_->scenes().registerScene(name, builder);
    return engine_->scenes().loadSceneNow(name);
}

Scene& Harness::load(const std::string& name) {
    return engine_->scenes().loadSceneNow(name);
}

// One pass is a whole frame of fixed length: the engine runs, the harness clock moves on, then the
// backend presents the result. Zero or a negative count does nothing.
void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->frame(backend_.frameTime());
        loopTime_ += backend_.frameTime();
        backend_.present(*engine_);
    }
}

void Harness::advance(float seconds) {
    // The small allowance keeps rounding from adding a frame. With frames of 0.02 s, five of them
    // may sum to a hair under 0.1, and advance(0.1f) would otherwise run a sixth.
    const double end = loopTime_ + seconds - 1e-6;
    while (loopTime_ < end) step();
}

bool Harness::stepUntil(const std::function<bool()>& condition, float maxSeconds) {
    const double end = loopTime_ + maxSeconds;
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame, and one that comes true on the final frame still counts.
    while (!condition()) {
        if (loopTime_ >= end) return false;
        step();
    }
    return true;
}

// Returns nullptr when nothing matches, which suits tests that expect an object to be absent;
// get() throws instead. A path with a slash is tried in each live scene in turn, and the first
// match wins.
GameObject* Harness::find(std::string_view path) const {
    auto& scenes = engine_->scenes();
    if (path.find('/') == std::string_view::npos) return scenes.findObject(path);
    for (Scene* s : scenes.liveScenes())
        if (GameObject* o = s->findPath(path)) return o;
    // A path may also start at any named object.
    const auto slash = path.find('/');
    // For "Panel/Row/Label" this looks up an object named "Panel" and then searches for
    // "Row/Label" from it. Only the one object findObject returns is tried.
    if (GameObject* first = scenes.findObject(path.substr(0, slash))) return first->find(path.substr(slash + 1));
    return nullptr;
}

GameObject& Harness::get(std::string_view path) const {
    GameObject* o = find(path);
    if (!o) throw std::runtime_error("no object at \"" + std::string(path) + "\"");
    return *o;
}

// Sends a press and release at the centre of the target and tells whether the target would take
// them. The hit test and the control's state are read before step(), so what that frame changes
// does not alter the answer.
bool Harness::click(std::string_view path) {
    GameObject& target = get(path);
    const auto& app = engine_->app();
    const Vec2 at = UiEvents::screenCenterOf(target, app.screenWidth(), app.screenHeight());
    engine_->ui().pointerDown(at);
    engine_->ui().pointerUp(at);
    GameObject* hit = engine_->ui().hitTest(engine_->scenes().liveScenes(), at, app.screenWidth(), app.screenHeight());
    // A hit on a child counts, such as the label inside a button; an unrelated object lying on top
    // makes the click miss.
    bool took = hit && (hit == &target || hit->isDescendantOf(target));
    // A control that is not usable does not take the click, even when the pointer lands on it.
    for (GameObject* o = hit; took && o; o = o->parent())
        if (auto* control = o->getComponent<Selectable>(); control && control->enabled()) {
            // The nearest enabled control from the hit object upwards decides, and it may sit
            // above the target. With no such control the hit alone is enough.
            took = control->interactable && control->isActiveAndEnabled();
            break;
        }
    step();
    return took;
}

// Leaves the pointer pressed after the frame, so a test can look at the held state or run more
// frames before calling pointerUp.
void Harness::pointerDown(std::string_view path) {
    const auto& app = engine_->app();
    engine_->ui().pointerDown(UiEvents::screenCenterOf(get(path), app.screenWidth(), app.screenHeight()));
    step();
}

void Harness::pointerUp(std::string_view path) {
    const auto& app = engine_->app();
    engine_->ui().pointerUp(UiEvents::screenCenterOf(get(path), app.screenWidth(), app.screenHeight()));
    step();
}

void Harness::dragFrom(std::string_view path, const Vec2& delta, int steps) {
    const auto& app = engine_->app();
    const Vec2 from = UiEvents::screenCenterOf(get(path), app.screenWidth(), app.screenHeight());
    engine_->ui().pointerDown(from);
    // A delta of 100 in 4 steps moves to 25, 50, 75 and 100. All the moves are sent before the
    // single frame below; with steps at 0 there are none, just the press and the release.
    for (int i = 1; i <= steps; ++i) engine_->ui().pointerMove(from + delta * (static_cast<float>(i) / steps));
    engine_->ui().pointerUp(from + delta);
    step();
}

// Press and release each get a frame of their own, so the key is down for one whole frame and the
// call takes two.
void Harness::pressKey(std::string_view key) {
    engine_->input().keyDown(key);
    step();
    engine_->input().keyUp(key);
    step();
}

// The object's own text wins over one found among its children, so a button's path is enough to
// read its label.
std::string Harness::text(std::string_view path) const {
    GameObject& o = get(path);
    if (auto* t = o.getComponent<Text>()) return t->text;
    if (auto* t = o.getComponentInChildren<Text>(true)) return t->text;
    throw std::runtime_error("no text at \"" + std::string(path) + "\"");
}

bool Harness::active(std::string_view path) const {
    return get(path).activeInHierarchy();
}

Color Harness::color(std::string_view path) const {
    GameObject& o = get(path);
    if (auto* g = o.getComponent<Graphic>()) return g->color;
    throw std::runtime_error("no graphic at \"" + std::string(path) + "\"");
}

// Reports just the control's own flag. Unlike click(), it does not ask whether the control is
// active and enabled or whether something covers it.
bool Harness::interactable(std::string_view path) const {
    GameObject& o = get(path);
    if (auto* s = o.getComponent<Selectable>()) return s->interactable;
    throw std::runtime_error("no control at \"" + std::string(path) + "\"");
}

// Samples wait in the fed device until its next read. With no device, or one of another kind, they
// are dropped without an error.
void Harness::feedMicrophone(const std::vector<float>& samples) {
    if (auto* fed = dynamic_cast<FedCaptureDevice*>(engine_->microphone().device())) fed->feed(samples);
}

// Taking empties the mixer's store, so a second call with no frame between returns nothing. At
// most the latest 10 seconds come back: 10 * 44100 frames of two floats, 882000 values.
std::vector<float> Harness::mixed() {
    return engine_->mixer().takeRendered();
}

}  // namespace engine
