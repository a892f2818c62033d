// Scene ownership of objects and the deferred destroy.
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/frame_dispatcher.h"

namespace engine {

namespace {
// Shared by every scene, so that a new scene never repeats a version an old one had.
uint64_t nextStructureVersion = 0;
// Creation order of components across all scenes.
uint64_t nextComponentSerial = 0;

void collect(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}
}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    structureChanged();
}

Scene::~Scene() {
    live_ = false;
    // Index walk: a destroy step may still add components; they are destroyed with the rest.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        FrameDispatcher::runGuarded(*engine_, *c, "onDestroy", [c] { c->onDestroy(); });
    }
    engine_->ui().forgetScene(*this);
    components_.clear();
    unstarted_.clear();
    ticking_.clear();
    roots_.clear();
}

void Scene::structureChanged() {
    structureVersion_ = ++nextStructureVersion;
    forgetNames();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *owned;
    if (parent) {
        assert(parent->scene_ == this);
        owned->parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    structureChanged();
    return ref;
}

namespace {
// Depth first, without a heap-allocated stack: components look objects up by name every frame.
GameObject* findIn(GameObject& o, std::string_view name) {
    if (o.name() == name && !o.destroyed()) return &o;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* found = findIn(*o.child(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Scene::find(std::string_view name) const {
    if (auto it = foundByName_.find(name); it != foundByName_.end()) return it->second;
    GameObject* found = nullptr;
    for (const auto& r : roots_)
        if ((found = findIn(*r, name))) break;
    foundByName_.emplace(std::string(name), found);
    return found;
}

GameObject* Scene::findPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* found = r->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::destroy(GameObject& object) {
    if (object.destroyed()) return;
    object.markDestroyed();
    // A destroyed object is no longer found, even before the end of the frame.
    object.scene().forgetNames();
    // Queued with the scene that owns it, so that a subtree's destroys are flushed together.
    object.scene().pendingDestroy_.push_back(&object);
}

void Scene::registerComponent(Component& c) {
    c.serial_ = ++nextComponentSerial;
    components_.push_back(&c);
    unstarted_.push_back(&c);
    ticking_.push_back(&c);
    structureChanged();
    if (live_ && !c.awoken_) {
        c.awoken_ = true;
        FrameDispatcher::runGuarded(*engine_, c, "awake", [&c] { c.awake(); });
    }
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    root->moved();
    GameObject::activityChanged();
    roots_.push_back(std::move(root));
    structureChanged();
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    assert(it != roots_.end());
    auto owned = std::move(*it);
    roots_.erase(it);
    structureChanged();
    return owned;
}

void Scene::moveTo(Scene& other, GameObject& root) {
    std::vector<GameObject*> objects;
    collect(root, objects);
    for (GameObject* o : objects) {
        for (const auto& c : o->components()) {
            auto it = std::find(components_.begin(), components_.end(), c.get());
            if (it != components_.end()) components_.erase(it);
            other.components_.push_back(c.get());
            if (auto u = std::find(unstarted_.begin(), unstarted_.end(), c.get()); u != unstarted_.end()) {
                unstarted_.erase(u);
                other.unstarted_.push_back(c.get());
            }
            if (auto t = std::find(ticking_.begin(), ticking_.end(), c.get()); t != ticking_.end()) {
                ticking_.erase(t);
                other.ticking_.push_back(c.get());
            }
        }
        o->scene_ = &other;
    }
    // The moved components keep their creation order among the other scene's.
    auto bySerial = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
    std::stable_sort(other.components_.begin(), other.components_.end(), bySerial);
    std::stable_sort(other.unstarted_.begin(), other.unstarted_.end(), bySerial);
    std::stable_sort(other.ticking_.begin(), other.ticking_.end(), bySerial);
    structureChanged();
    other.structureChanged();
}

void Scene::awakeAll() {
    live_ = true;
    // Index walk: a creation step may add components, which then run at once.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->awoken_) continue;
        c->awoken_ = true;
        FrameDispatcher::runGuarded(*engine_, *c, "awake", [c] { c->awake(); });
    }
}

void Scene::forgetComponents(GameObject& object) {
    std::vector<GameObject*> objects;
    collect(object, objects);
    // Objects moved under a destroyed one after its destroy go with it too.
    for (GameObject* o : objects) o->destroyed_ = true;
    forgetNames();
    for (GameObject* o : objects)
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            FrameDispatcher::runGuarded(*engine_, *c, "onDestroy", [c] { c->onDestroy(); });
        }
    auto gone = [](Component* c) { return c->gameObject().destroyed(); };
    std::erase_if(components_, gone);
    std::erase_if(unstarted_, gone);
    std::erase_if(ticking_, gone);
    structureChanged();
}

void Scene::flushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        // Choose the top of each destroyed subtree before freeing any: the others go with their top.
        std::vector<GameObject*> tops;
        for (GameObject* o : batch) {
            bool underDestroyed = false;
            for (GameObject* p = o->parent(); p && !underDestroyed; p = p->parent()) underDestroyed = p->destroyed();
            if (!underDestroyed) tops.push_back(o);
        }
        for (GameObject* o : tops) {
            Scene& owner = o->scene();
            owner.forgetComponents(*o);
            engine_->ui().forget(*o);
            if (o->parent())
                o->parent()->detachChild(*o).reset();
            else
                owner.releaseRoot(*o).reset();
        }
    }
}

}  // namespace engine
