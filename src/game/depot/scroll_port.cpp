// Turning the depot model while the pointer is held on the drag area.
#include "game/depot/scroll_port.h"

#include "engine/core/game_object.h"
#include "engine/ui/pointer_handler.h"
#include "game/depot/control_angar.h"

namespace game {

void scroll_port::awake() {
    auto* handler = gameObject().getComponent<engine::PointerHandler>();
    if (!handler) handler = &gameObject().addComponent<engine::PointerHandler>();
    handler->addPointerDown([this] { onPointerDown(); });
    handler->addPointerUp([this] { onPointerUp(); });
}

void scroll_port::onPointerDown() {
    // Switched off while the player looks round a cab or a saloon: a drag there turns that view alone.
    if (!enabled()) return;
    Control_angar::cmeraActive(*this, true);
}

void scroll_port::onPointerUp() {
    Control_angar::cmeraActive(*this, false);
}

}  // namespace game
