// A scene object: name, active flag, ordered children, a transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    Scene& scene() const { return *scene_; }

    // Own flag, and the effective one: active only when every ancestor is.
    bool activeSelf() const { return active_; }
    // Asked for every component every frame: kept until a flag or a parent anywhere changes.
    bool activeInHierarchy() const {
        return activeCheckedAt_ == activityVersion_ ? activeInHierarchy_ : workOutActiveInHierarchy();
    }
    void setActive(bool active);
    // Changes whenever any object's own flag or parent changes (see activityVersion_).
    static uint64_t activityVersion() { return activityVersion_; }

    // Children in order.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const;  // nullptr when out of range
    GameObject* childByName(std::string_view name) const;
    // A descendant by a path of names separated by '/', such as "Panel/doors".
    GameObject* find(std::string_view path) const;
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    GameObject& createChild(std::string name);
    // Moves this object under a new parent (nullptr: a root of its scene),
    // keeping either its world placement or its local values.
    void setParent(GameObject* newParent, bool keepWorldPlacement = true);
    bool isDescendantOf(const GameObject& other) const;
    // A slash-separated path from the scene root, for log lines.
    std::string path() const;

    // Transform.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        moved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        moved();
    }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(const Vec3& e) {
        localRotation_ = eulerDegrees(e);
        moved();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        moved();
    }

    // An object that keeps its own heading: its parent carries it along but does not turn it, so
    // its world rotation is its local one (a bogie held by the rails under a turning body).
    // Switching keeps the world rotation.
    bool inheritsRotation() const { return inheritsRotation_; }
    void setInheritsRotation(bool inherits);

    // World placement. Components ask for the places of markers that seldom move many times a
    // frame: the world position and rotation are kept until the object or an ancestor moves.
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    void setEulerAngles(const Vec3& e) { setRotation(eulerDegrees(e)); }
    Vec3 lossyScale() const;
    Mat4 localToWorld() const;
    // The world matrix of an object that keeps its own heading, given its parent's.
    Mat4 ownHeadingMatrix(const Mat4& parentToWorld) const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }
    // What is worked out from where an object lies holds while it stays placed: take a stamp, and
    // placedSince(stamp) says whether neither the object nor any ancestor has moved since.
    static uint64_t placementStamp() { return moveVersion_; }
    bool placedSince(uint64_t stamp) const { return stillPlaced(stamp); }
    void translate(const Vec3& delta, bool inWorldSpace = false);

    // World bounding box of the renderers of this object and its descendants.
    Bounds worldBounds() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return findBelow<T>(includeInactive);
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        collectBelow<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;

    // The searches below an object already known to be active: each child checks only its own flag.
    template <class T>
    T* findBelow(bool includeInactive) const {
        if (auto* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (includeInactive || c->active_)
                if (auto* t = c->findBelow<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void collectBelow(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& c : children_)
            if (includeInactive || c->active_) c->collectBelow<T>(out, includeInactive);
    }

    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> detachChild(GameObject& child);
    void markDestroyed();
    bool workOutActiveInHierarchy() const;
    // The object's own placement or its parent changed.
    void moved() { movedAt_ = ++moveVersion_; }
    // Whether nothing in the chain up to the root moved since the stamp was taken.
    bool stillPlaced(uint64_t stamp) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (o->movedAt_ > stamp) return false;
        return stamp != 0;
    }
    static void activityChanged() { ++activityVersion_; }

    // Changes whenever any object's own flag or any parent changes, so that every kept
    // activeInHierarchy is worked out again on its next use; shared by all scenes, whose
    // objects may move between them. Starts above the "never worked out" of a new object.
    static inline uint64_t activityVersion_ = 1;
    // Counts every move of any object; an object's movedAt_ is the count at its last move.
    static inline uint64_t moveVersion_ = 1;

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    mutable bool activeInHierarchy_ = true;
    mutable uint64_t activeCheckedAt_ = 0;  // the activity version the value above was worked out for
    GameObject* parent_ = nullptr;
    bool inheritsRotation_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    uint64_t movedAt_ = 0;
    mutable uint64_t positionAt_ = 0, rotationAt_ = 0;  // the move count the kept values are for; 0: none yet
    mutable Vec3 position_{0.0f};
    mutable Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
