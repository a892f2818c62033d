// Scene ownership of objects and the deferred destroy.
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/engine.h"
#include "engine/core/frame_dispatcher.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    for (Component* c : components_) FrameDispatcher::runGuarded(*engine_, *c, "onDestroy", [c] { c->onDestroy(); });
    components_.clear();
    roots_.clear();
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
    return ref;
}

GameObject* Scene::find(std::string_view name) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name() == name && !o->destroyed()) return o;
        for (size_t i = o->childCount(); i > 0; --i) stack.push_back(o->child(i - 1));
    }
    return nullptr;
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
    pendingDestroy_.push_back(&object);
}

void Scene::registerComponent(Component& c) {
    components_.push_back(&c);
    if (live_ && !c.awoken_) {
        c.awoken_ = true;
        FrameDispatcher::runGuarded(*engine_, c, "awake", [&c] { c.awake(); });
    }
}

void Scene::adoptRoot(std::unique_ptr<GameObject> root) {
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    assert(it != roots_.end());
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

namespace {
void collect(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (size_t i = 0; i < o.childCount(); ++i) collect(*o.child(i), out);
}
}  // namespace

void Scene::moveTo(Scene& other, GameObject& root) {
    std::vector<GameObject*> objects;
    collect(root, objects);
    for (GameObject* o : objects) {
        for (const auto& c : o->components()) {
            auto it = std::find(components_.begin(), components_.end(), c.get());
            if (it != components_.end()) components_.erase(it);
            other.components_.push_back(c.get());
        }
        o->scene_ = &other;
    }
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
    for (GameObject* o : objects)
        for (const auto& c : o->components())
            FrameDispatcher::runGuarded(*engine_, *c, "onDestroy", [&c] { c->onDestroy(); });
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->gameObject().destroyed(); }),
                      components_.end());
}

void Scene::flushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) {
            // A destroyed ancestor already took this one with it.
            bool ancestorPending = false;
            for (GameObject* p = o->parent(); p; p = p->parent())
                if (std::find(batch.begin(), batch.end(), p) != batch.end()) ancestorPending = true;
            if (ancestorPending) continue;
            Scene& owner = o->scene();
            owner.forgetComponents(*o);
            if (o->parent())
                o->parent()->detachChild(*o).reset();
            else
                owner.releaseRoot(*o).reset();
        }
    }
}

}  // namespace engine
