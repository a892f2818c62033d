// Scene objects: hierarchy, transform and component ownership.
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// Keeps the tree of scene objects and answers questions about activity, placement and lookup. Each
// object owns its children and components, while roots are held by the scene, so reparenting hands
// a unique_ptr from one list to another. World values are worked out by recursing towards the
// root. Effective activity, world position and world rotation are kept with a stamp from counters
// shared by all objects, so code that changes a flag, a parent or a transform must bump the
// matching counter.
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Recurses through the parent's kept answer, so one call also refreshes ancestors that are out of
// date, stopping early at an object whose own flag is off.
bool GameObject::workOutActiveInHierarchy() const {
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy());
    activeCheckedAt_ = activityVersion_;
    return activeInHierarchy_;
}

void GameObject::setActive(bool active) {
    // An unchanged flag must not bump the shared version, which would make every object work out
    // its activity again.
    if (active == active_) return;
    active_ = active;
    activityChanged();
}

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    // Paths of names lead elsewhere now.
    scene_->structureChanged();
}

GameObject* GameObject::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// For "Panel/doors" the first pass takes "Panel" and leaves "doors"; the second finds no slash and
// stops. A missing part gives nullptr, and so does an empty path, because the search never left
// this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = at->childByName(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

size_t GameObject::siblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return i;
        return 0;
    }
    for (size_t i = 0; i < scene_->roots_.size(); ++i)
        if (scene_->roots_[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    // Read before the pointer is moved out, since the search compares against the slot that still
    // holds this object.
    const size_t from = siblingIndex();
    // The index counts places after removal: moving A to 2 in A B C D gives B C A D. Larger values
    // mean last.
    index = std::min(index, list.size() - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    scene_->structureChanged();
}

GameObject& GameObject::createChild(std::string name) {
    return scene_->createObject(std::move(name), this);
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

// Hands ownership to the caller, who must keep the result or the child is deleted with its
// subtree. The argument must be a direct child.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != children_.end());
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->moved();
    // An inactive former ancestor no longer counts, so kept activity is out of date.
    activityChanged();
    return owned;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPlacement) {
    if (newParent == parent_) return;
    // Parenting an object to itself or to its own descendant would make a cycle, and the walks up
    // the parents would never end.
    assert(newParent != this && !(newParent && newParent->isDescendantOf(*this)));
    // World values are taken while the old parent is still linked; after detaching they would come
    // out relative to nothing.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned = parent_ ? parent_->detachChild(*this) : scene_->releaseRoot(*this);
    if (newParent && newParent->scene_ != scene_) scene_->moveTo(*newParent->scene_, *owned);
    if (newParent) {
        owned->parent_ = newParent;
        // Bumped again after linking, so an answer kept while the object had no parent is not
        // reused.
        activityChanged();
        newParent->children_.push_back(std::move(owned));
        scene_->structureChanged();
    } else {
        scene_->adoptRoot(std::move(owned));
    }

    if (keepWorldPlacement) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        localScale_ = worldScale / parentScale;
    }
    // Needed even when local values are kept: the new parent may have last moved before the kept
    // position's stamp, which would then still look valid.
    moved();
}

Vec3 GameObject::position() const {
    // With a stamp of 7, an ancestor's move numbered 8 forces a recompute, while an unrelated
    // object's move 8 does not.
    if (!stillPlaced(positionAt_)) {
        position_ = parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
        positionAt_ = moveVersion_;
    }
    return position_;
}

void GameObject::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    moved();
}

Quat GameObject::rotation() const {
    if (!stillPlaced(rotationAt_)) {
        rotation_ =
            parent_ && inheritsRotation_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        rotationAt_ = moveVersion_;
    }
    return rotation_;
}

void GameObject::setRotation(const Quat& q) {
    localRotation_ =
        parent_ && inheritsRotation_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    moved();
}

void GameObject::setInheritsRotation(bool inherits) {
    if (inherits == inheritsRotation_) return;
    // Read before the flag flips, because the same local rotation means a different world rotation
    // afterwards.
    const Quat world = rotation();
    inheritsRotation_ = inherits;
    setRotation(world);
}

// Multiplies per axis and ignores rotation: a parent scale of 2 and a local scale of 3 give 6.
Vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Mat4 GameObject::localToWorld() const {
    if (parent_ && !inheritsRotation_) return ownHeadingMatrix(parent_->localToWorld());
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Mat4 GameObject::ownHeadingMatrix(const Mat4& parentToWorld) const {
    const Vec3 at(parentToWorld * Vec4(localPosition_, 1.0f));
    // The lengths of the matrix's first three columns give the parent's scale with its rotation
    // left out.
    const Vec3 parentScale(glm::length(Vec3(parentToWorld[0])), glm::length(Vec3(parentToWorld[1])),
                           glm::length(Vec3(parentToWorld[2])));
    return glm::translate(Mat4(1.0f), at) * glm::mat4_cast(localRotation_) *
           glm::scale(Mat4(1.0f), parentScale * localScale_);
}

Vec3 GameObject::transformPoint(const Vec3& local) const {
    if (parent_ && !inheritsRotation_) return position() + localRotation_ * (lossyScale() * local);
    // Scale, then rotation, then offset: with scale 2, no rotation and local position x = 10, a
    // point at x = 1 lands at x = 12 in the parent.
    const Vec3 here = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->transformPoint(here) : here;
}

// Undoes transformPoint from the root downwards, in reverse order: x = 12 becomes (12 - 10) / 2 =
// 1. No scale on the way may be zero, as it is divided by.
Vec3 GameObject::inverseTransformPoint(const Vec3& world) const {
    if (parent_ && !inheritsRotation_) return (glm::inverse(localRotation_) * (world - position())) / lossyScale();
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

// A local delta is turned by the world rotation but not scaled, so its length stays in world
// units.
void GameObject::translate(const Vec3& delta, bool inWorldSpace) {
    if (inWorldSpace)
        setPosition(position() + delta);
    else
        setPosition(position() + rotation() * delta);
}

// Inactive objects count too, since no flag is checked on the way down.
Bounds GameObject::worldBounds() const {
    Bounds b;
    for (const auto& c : components_)
        if (auto* r = dynamic_cast<const MeshRenderer*>(c.get())) b.encapsulate(r->worldBounds());
    for (const auto& c : children_) b.encapsulate(c->worldBounds());
    return b;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before the scene is told of the component, so gameObject() is already valid
    // there.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->registerComponent(ref);
}

// Only flags the subtree and frees nothing; the dispatcher skips components of flagged objects.
void GameObject::markDestroyed() {
    destroyed_ = true;
    for (auto& c : children_) c->markDestroyed();
}

}  // namespace engine
