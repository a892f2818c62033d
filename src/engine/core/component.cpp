// Component basics that need the full object and scene types.
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Reaches the scene and engine through the owner that attaching sets, so neither works in a
// component's constructor, and shortens runtime type names for log lines.
Scene& Component::scene() const {
    return owner_->scene();
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

// Unlike scene() and engine(), tolerates a component with no owner yet.
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces add nothing to a log line.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::typeName() const {
    // Dereferencing this makes typeid report the derived class.
    return readableTypeName(typeid(*this));
}

}  // namespace engine
