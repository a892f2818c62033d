// The base of every behaviour attached to a scene object: enabled flag and the
// creation, start and per-frame steps the frame dispatcher runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/required_link.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

// A type's name as a log line shows it: demangled, without its namespaces.
std::string readableTypeName(const std::type_info& type);

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        ++enabledVersion_;
    }
    // Enabled and its object active in the hierarchy: the per-frame step runs.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // The readable name of the concrete type, for the diagnostic log.
    std::string typeName() const;

protected:
    Component() = default;

    // Creation step: once, when the object is created with its scene.
    virtual void awake() {}
    // Start step: once, before the first per-frame step.
    virtual void start() {}
    // Per-frame step: once a frame while enabled and active in the hierarchy. A component that
    // does not have one is left out of the frame's walk after the first call.
    virtual void update() { noUpdate_ = true; }
    // Called once when the component is destroyed with its object or scene.
    virtual void onDestroy() {}

    // Names the links the component's steps cannot do without, each as {"field", field}. When any
    // is not set, the calling step ends here with MissingLinks naming every one of them (the
    // dispatcher logs it); a start step that ends so leaves the component without its per-frame
    // step, which would follow the missing links. A start step calls it first, and finds what it
    // looks up for itself before it binds any handler. A link left out is optional, and says so
    // where it is declared.
    void requireLinks(std::initializer_list<RequiredLink> links);
    // A link a step finds for itself (by name, by child index): the object, or the step ends with
    // MissingLinks naming what was looked for.
    template <class T>
    T& require(T* link, std::string_view what) const {
        if (!link) throwMissing({std::string(what)});
        return *link;
    }
    // An object of the live scenes by name, or the step ends with MissingLinks naming it.
    GameObject& requireObject(std::string_view name) const;
    // A direct child by name or by place, or the step ends with MissingLinks naming it.
    GameObject& requireChild(const GameObject& parent, std::string_view name) const;
    GameObject& requireChild(const GameObject& parent, size_t index) const;

private:
    [[noreturn]] void throwMissing(std::vector<std::string> fields) const;

    friend class GameObject;
    friend class Scene;
    friend class FrameDispatcher;
    friend class SceneManager;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool noUpdate_ = false;
    bool unwired_ = false;  // its start step ended for a missing link: no per-frame step
    // Creation order across scenes: creation steps that wait for a load run in this order.
    uint64_t serial_ = 0;
    // Changes whenever any component is enabled or disabled: the dispatcher keeps the list of
    // components that run until it, an object's activity or a scene's components change.
    static inline uint64_t enabledVersion_ = 0;
};

}  // namespace engine
