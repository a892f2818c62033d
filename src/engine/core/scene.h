// One loaded scene: its root objects, its components in creation order, and its lighting environment.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/environment.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }

    // The first object of this scene with the name, depth first in root order (inactive ones too).
    // Components look objects up by name every frame: answers are kept until the tree or a name changes.
    GameObject* find(std::string_view name) const;
    // A path of names from a root: "Canvas/CabPanel/doors".
    GameObject* findPath(std::string_view path) const;

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (auto* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
    }

    // Destroys the object with its children at the end of the frame.
    void destroy(GameObject& object);

    Environment& environment() { return environment_; }
    const Environment& environment() const { return environment_; }

    // The live components in creation order (the dispatcher's walk).
    const std::vector<Component*>& components() const { return components_; }
    // Changes whenever components join or leave this scene or its objects move in the tree or
    // are renamed; caches of component lists and of objects found by path compare it. Unique
    // across scenes.
    uint64_t structureVersion() const { return structureVersion_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class FrameDispatcher;

    void registerComponent(Component& c);
    void adoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> releaseRoot(GameObject& root);
    void moveTo(Scene& other, GameObject& root);
    // Runs the creation steps of every component not yet created.
    void awakeAll();
    // Applies the destroys requested during the frame.
    void flushDestroyed();
    void forgetComponents(GameObject& object);
    void structureChanged();
    void forgetNames() { foundByName_.clear(); }

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    // Components whose start step has not run yet, in creation order: the dispatcher's
    // start pass walks only these.
    std::vector<Component*> unstarted_;
    // Components not yet known to lack a per-frame step, in creation order: the dispatcher's
    // per-frame walk. Most components of a scene (renderers, rectangles, lights) have none.
    std::vector<Component*> ticking_;
    std::vector<GameObject*> pendingDestroy_;
    bool live_ = false;  // creation steps run at once for components added to a live scene
    uint64_t structureVersion_ = 0;
    Environment environment_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    mutable std::unordered_map<std::string, GameObject*, NameHash, std::equal_to<>> foundByName_;
};

}  // namespace engine
