// Component basics that need the full object and scene types.
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {

// Gives components access to their surroundings and turns missing links into one kind of error.
// The require functions look something up and return a reference, or pass a description to
// throwMissing, which throws a MissingLinks naming the component and its object. scene and engine
// go through owner_ unchecked, so the component has to be attached to an object before they, or
// the lookups built on them, are used.
Scene& Component::scene() const {
    return owner_->scene();
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
    // Tests owner_ first, so an unattached component simply counts as inactive.
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free. On failure the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Namespaces add nothing to a log line.
    const auto colon = name.rfind("::");
    // "engine::Slider" becomes "Slider"; a name without a namespace is returned whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::typeName() const {
    // typeid of the object gives its dynamic type, so a derived component reports its own class.
    return readableTypeName(typeid(*this));
}

namespace {

std::string joined(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : ", ") + f;
    return out;
}

std::string fieldsMessage(const std::vector<std::string>& fields) {
    return (fields.size() == 1 ? "missing required link: " : "missing required links: ") + joined(fields);
}

std::string ownerText(const Component& owner) {
    return owner.typeName() + " on '" + owner.gameObject().path() + "'";
}

}  // namespace

// The base class is initialised first, so the message is built before fields is moved from. The
// owner is kept by address, not owned.
MissingLinks::MissingLinks(const Component& owner, std::vector<std::string> fields)
    : std::logic_error(ownerText(owner) + ": " + fieldsMessage(fields)), owner_(&owner), fields_(std::move(fields)) {}

std::string MissingLinks::messageFor(const Component& logged) const {
    // When the log line already names the owner, the short message avoids saying it twice.
    return &logged == owner_ ? fieldsMessage(fields_) : what();
}

void Component::throwMissing(std::vector<std::string> fields) const {
    throw MissingLinks(*this, std::move(fields));
}

GameObject& Component::requireObject(std::string_view name) const {
    if (GameObject* o = engine().scenes().findObject(name)) return *o;
    throwMissing({"object \"" + std::string(name) + "\""});
}

GameObject& Component::requireChild(const GameObject& parent, std::string_view name) const {
    if (GameObject* o = parent.childByName(name)) return *o;
    throwMissing({"child \"" + std::string(name) + "\" of '" + parent.path() + "'"});
}

GameObject& Component::requireChild(const GameObject& parent, size_t index) const {
    if (GameObject* o = parent.child(index)) return *o;
    throwMissing({"child " + std::to_string(index) + " of '" + parent.path() + "'"});
}

void Component::requireLinks(std::initializer_list<RequiredLink> links) {
    // Collects all unset links before throwing, so one error reports them together.
    std::vector<std::string> fields;
    for (const RequiredLink& l : links)
        if (!l.isSet()) fields.emplace_back(l.field());
    if (!fields.empty()) throwMissing(std::move(fields));
}

}  // namespace engine
