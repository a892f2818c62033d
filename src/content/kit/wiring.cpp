// Lookups of a scene builder that fail with the scene, the part and the missing name.
#include "content/kit/wiring.h"

namespace content::kit {

// Looks up scene objects by name or child index and hands back references, sending every miss
// through fail, which throws with the scene and part in front of the message.
engine::GameObject& Wiring::object(std::string_view name) const {
    if (engine::GameObject* o = scene_->find(name)) return *o;
    fail("node not found: " + std::string(name) + " (in the scene)");
}

engine::GameObject& Wiring::child(const engine::GameObject& parent, std::string_view name) const {
    if (engine::GameObject* o = parent.childByName(name)) return *o;
    fail("node not found: " + std::string(name) + " (relative to " + parent.name() + ")");
}

engine::GameObject& Wiring::child(const engine::GameObject& parent, size_t index) const {
    if (engine::GameObject* o = parent.child(index)) return *o;
    fail("node not found: child " + std::to_string(index) + " (relative to " + parent.name() + ")");
}

// Declared as never returning, which is why the lookups can end in this call without a return
// value; it must throw on every path.
void Wiring::fail(const std::string& what) const {
    throw WiringError("scene " + scene_->name() + ", part " + part_ + ": " + what);
}

}  // namespace content::kit
