// What a scene builder connects, found or the build stops with a message that names it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace content::kit {

// A builder that cannot find what it wires: the scene, the part and the missing name.
class WiringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One part of one scene looking up what earlier parts made. Every lookup either returns what it
// asked for or throws a WiringError: a part that silently skipped its wiring would build a scene
// where a component is never connected while its own tests, on a hand-wired fixture, still pass.
class Wiring {
public:
    Wiring(engine::Scene& scene, std::string_view part) : scene_(&scene), part_(part) {}

    engine::Scene& scene() const { return *scene_; }

    // An object of the scene by name (inactive ones too).
    engine::GameObject& object(std::string_view name) const;
    // A direct child of an object by name.
    engine::GameObject& child(const engine::GameObject& parent, std::string_view name) const;
    // A child by its place among the parent's children.
    engine::GameObject& child(const engine::GameObject& parent, size_t index) const;

    // The scene's component of a type (inactive ones too).
    template <class T>
    T& component() const {
        if (T* c = scene_->findObjectOfType<T>(true)) return *c;
        fail("component not found: " + engine::readableTypeName(typeid(T)) + " (in the scene)");
    }
    // A component of a type on one object.
    template <class T>
    T& componentOf(const engine::GameObject& object) const {
        if (T* c = object.getComponent<T>()) return *c;
        fail("component not found: " + engine::readableTypeName(typeid(T)) + " (on " + object.name() + ")");
    }
    // A pointer an earlier part has set, which this part needs.
    template <class T>
    T& given(T* pointer, std::string_view what) const {
        if (pointer) return *pointer;
        fail("not set: " + std::string(what));
    }

    [[noreturn]] void fail(const std::string& what) const;

private:
    engine::Scene* scene_;
    std::string part_;
};

}  // namespace content::kit
