// Scene loading and the kept-alive objects.
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/frame_dispatcher.h"

namespace engine {

// Owns the persistent scene and the loaded scenes, and changes them mostly at the end of a frame.
// loadScene and the async calls only record requests; advanceBackground moves their progress, and
// endOfFrame flushes destroys, finishes operations and then runs the pending load. Replacing a
// scene goes through replaceWith: build, swap the lists, destroy the old scenes, then run the
// awake steps due. live_ holds plain pointers into persistent_ and loaded_, so refreshLiveList
// must follow each change to loaded_.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
    persistent_->live_ = true;
    refreshLiveList();
}

SceneManager::~SceneManager() {
    // The loaded scenes leave both lists before they are destroyed, so their destroy steps find
    // only the persistent scene, which goes last.
    auto loaded = std::move(loaded_);
    loaded_.clear();
    refreshLiveList();
    loaded.clear();
    persistent_.reset();
}

void SceneManager::registerScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::isRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void SceneManager::loadScene(const std::string& name) {
    if (!isRegistered(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    // Holds one name, so the last call before the end of the frame wins.
    pendingLoad_ = name;
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(engine_, name);
    // Objects a builder keeps alive are still part of this scene's creation: their
    // creation steps wait for the scene's, instead of running halfway through the build.
    persistent_->live_ = false;
    try {
        builders_.find(name)->second(*scene);
    } catch (...) {
        persistent_->live_ = true;
        // Objects the builder had already kept alive outlive the failed build, so their awake
        // steps run here before the exception goes on.
        awakeDue({persistent_.get()});
        throw;
    }
    persistent_->live_ = true;
    return scene;
}

void SceneManager::awakeDue(std::initializer_list<Scene*> scenes) {
    std::vector<Component*> due;
    for (Scene* s : scenes) {
        // Set before any step runs: a component added by an awake step is not in due, and
        // registerComponent wakes it at once only in a live scene.
        s->live_ = true;
        for (Component* c : s->components_)
            if (!c->awoken_) due.push_back(c);
    }
    // Serials count across scenes, so this interleaves them: 5 and 9 from one scene and 7 from
    // another run as 5, 7, 9.
    std::stable_sort(due.begin(), due.end(),
                     [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    for (Component* c : due) {
        // An earlier creation step may have destroyed it or run it already.
        if (c->awoken_ || c->gameObject().destroyed()) continue;
        c->awoken_ = true;
        FrameDispatcher::runGuarded(engine_, *c, "awake", [c] { c->awake(); });
    }
}

void SceneManager::replaceWith(const std::string& name) {
    // Build first: a builder that throws leaves the current scene in place.
    auto scene = build(name);
    // The old scenes leave the live list before their destroy steps run, so those
    // steps never see a half-destroyed list.
    auto old = std::move(loaded_);
    loaded_.clear();
    loaded_.push_back(std::move(scene));
    refreshLiveList();
    // The old scenes' destroy steps run here, with the new scene already in the live list but its
    // awake steps still to come.
    old.clear();
    ++loadCount_;
    engine_.time().markLevelLoaded();
    awakeDue({persistent_.get(), loaded_.back().get()});
}

void SceneManager::refreshLiveList() {
    live_.clear();
    live_.push_back(persistent_.get());
    for (const auto& s : loaded_) live_.push_back(s.get());
}

Scene& SceneManager::loadSceneNow(const std::string& name) {
    if (!isRegistered(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    replaceWith(name);
    return *loaded_.back();
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, bool allowActivation) {
    // Checked now so that the caller gets the error; build dereferences the lookup without testing
    // it.
    if (!isRegistered(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->allowSceneActivation = allowActivation;
    operations_.push_back(op);
    return op;
}

// Takes any name: if no such scene is loaded when the operation completes, it simply ends as done.
std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    op->unload_ = true;
    operations_.push_back(op);
    return op;
}

bool SceneManager::isSceneLoaded(std::string_view name) const {
    return sceneByName(name) != nullptr;
}

Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneManager::keepAlive(GameObject& root) {
    Scene& from = root.scene();
    if (&from == persistent_.get()) return;
    // releaseRoot takes only a root, so a child given here brings its whole tree along.
    GameObject* top = &root;
    while (top->parent()) top = top->parent();
    // The local pointer owns the tree between the two scenes. moveTo transfers the component lists
    // and scene pointers, and adoptRoot then takes ownership.
    auto owned = from.releaseRoot(*top);
    from.moveTo(*persistent_, *owned);
    persistent_->adoptRoot(std::move(owned));
}

GameObject* SceneManager::findObject(std::string_view name) const {
    for (Scene* s : live_)
        if (GameObject* o = s->find(name)) return o;
    return nullptr;
}

void SceneManager::advanceBackground() {
    for (auto& op : operations_) {
        if (op->done_) continue;
        if (op->unload_) {
            // Adds 1 / 30 * 3 = 0.1 a call, so an unload takes about ten frames.
            op->progress_ = std::min(1.0f, op->progress_ + 1.0f / kLoadFrames * 3.0f);
            continue;
        }
        // Adds 0.03 a call. The cap is the same 0.9f that endOfFrame compares with, so rounding
        // cannot leave a load just short of it.
        op->progress_ = std::min(0.9f, op->progress_ + 0.9f / kLoadFrames);
    }
}

void SceneManager::endOfFrame() {
    // Runs before any scene is replaced or unloaded, while the queued objects' scenes still exist.
    for (Scene* s : live_) s->flushDestroyed();

    // A copy: activating a scene runs steps that may start new operations.
    const auto operations = operations_;
    // The copy shares the operation objects, so done_ set here is also seen through operations_.
    // Operations started by these steps wait for a later frame.
    for (const auto& op : operations) {
        if (op->done_) continue;
        if (op->unload_) {
            if (op->progress_ < 1.0f) continue;
            auto it =
                std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == op->scene_; });
            if (it != loaded_.end()) {
                std::unique_ptr<Scene> gone = std::move(*it);
                loaded_.erase(it);
                refreshLiveList();
                gone.reset();
            }
            op->progress_ = 1.0f;
            op->done_ = true;
            continue;
        }
        // With activation withheld, the operation stays in the list at 0.9 and is tested again
        // each frame.
        if (op->progress_ >= 0.9f && op->allowSceneActivation) {
            try {
                replaceWith(op->scene_);
                op->progress_ = 1.0f;
            } catch (const std::exception& e) {
                engine_.log().write("Loading scene \"" + op->scene_ + "\" failed: " + e.what());
            } catch (...) {
                engine_.log().write("Loading scene \"" + op->scene_ + "\" failed: unknown error");
            }
            // Set after a failure too, so a load is not retried; its progress then stays at 0.9,
            // which tells it from a successful one.
            op->done_ = true;
        }
    }
    // The caller's shared_ptr keeps a finished operation readable after this.
    operations_.erase(std::remove_if(operations_.begin(), operations_.end(), [](const auto& op) { return op->done_; }),
                      operations_.end());

    // Comes after the background operations, so a pending loadScene replaces a scene activated
    // just above.
    if (!pendingLoad_.empty()) {
        const std::string name = std::move(pendingLoad_);
        // Emptied before the load, so a loadScene called from the new scene's awake steps is kept
        // for the next end of frame.
        pendingLoad_.clear();
        try {
            replaceWith(name);
        } catch (const std::exception& e) {
            engine_.log().write("Loading scene \"" + name + "\" failed: " + e.what());
        } catch (...) {
            engine_.log().write("Loading scene \"" + name + "\" failed: unknown error");
        }
    }
}

}  // namespace engine
