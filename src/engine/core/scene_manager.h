// Scenes by name: a registry of builders, loads that replace the current scene
// at the end of the frame, background loads with progress and an activation
// gate, background unloads, and the objects kept alive across loads.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class Engine;

// A background load or unload, polled by the game.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool unload_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // A background load reaches 0.9 over this many frames, then waits for activation.
    static constexpr int kLoadFrames = 30;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void registerScene(std::string name, Builder builder);
    bool isRegistered(std::string_view name) const;

    // Replaces every loaded scene with a new instance of this one at the end of the frame.
    // An unknown name throws and leaves the current scene as it is.
    void loadScene(const std::string& name);
    // Builds the scene now, outside any frame (start-up and tests).
    Scene& loadSceneNow(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, bool allowActivation = true);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);

    bool isSceneLoaded(std::string_view name) const;
    Scene* activeScene() const { return loaded_.empty() ? nullptr : loaded_.back().get(); }
    Scene* sceneByName(std::string_view name) const;
    // The kept-alive objects' own scene.
    Scene& persistentScene() { return *persistent_; }
    // Moves a root object (with its children) out of its scene so that it survives loads.
    void keepAlive(GameObject& root);

    // The kept-alive scene first, then the loaded scenes in load order.
    std::vector<Scene*> liveScenes() const { return live_; }
    // The same list without a copy, for the frame loop; valid until the next load or unload.
    const std::vector<Scene*>& liveSceneList() const { return live_; }

    GameObject* findObject(std::string_view name) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Scene* s : live_)
            if (T* t = s->findObjectOfType<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : live_) s->findObjectsOfType<T>(out, includeInactive);
        return out;
    }

    // Loop hooks: advance background work, and apply the frame's loads and destroys.
    void advanceBackground();
    void endOfFrame();

    // Loads that replace the scene counted since start (tests and benchmarks read it).
    int loadCount() const { return loadCount_; }

private:
    std::unique_ptr<Scene> build(const std::string& name);
    void replaceWith(const std::string& name);
    void refreshLiveList();
    // Creation steps not yet run in these scenes, in creation order across them.
    void awakeDue(std::initializer_list<Scene*> scenes);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<Scene*> live_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> operations_;
    int loadCount_ = 0;
};

}  // namespace engine
