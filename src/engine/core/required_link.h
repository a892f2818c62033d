// The links a component cannot do without: each a named field that a step checks, and the error
// that ends the step when one of them is not set.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// One field that must be set before a step can go on: its name, as written in the component, and
// whether it is set. Anything that tests as true once set serves (a plain pointer, a shared
// pointer). It lives for the one call that checks it.
class RequiredLink {
public:
    template <class T>
    RequiredLink(std::string_view field, const T& value) : field_(field), set_(static_cast<bool>(value)) {}

    std::string_view field() const { return field_; }
    bool isSet() const { return set_; }

private:
    std::string_view field_;
    bool set_;
};

// Required links that are not set: a configuration fault of the scene. The message names the
// component's type, its object's path and every missing field.
class MissingLinks : public std::logic_error {
public:
    MissingLinks(const Component& owner, std::vector<std::string> fields);

    const std::vector<std::string>& fields() const { return fields_; }
    bool isOf(const Component& c) const { return &c == owner_; }
    // The message for a log line that already names the component: the fields only, unless the
    // links are another component's (a step that called into a component not wired).
    std::string messageFor(const Component& logged) const;

private:
    const Component* owner_;  // only compared, never followed: the error may outlive its step
    std::vector<std::string> fields_;
};

}  // namespace engine
