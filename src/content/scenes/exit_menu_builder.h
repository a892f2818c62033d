// The exit panel of the driving scene, for the scene that places it.
#pragma once

namespace engine {
class GameObject;
}

namespace game {
class exit_menu;
}

namespace content {

// The panel's object, which the cab's Escape key looks for.
inline constexpr const char* kExitMenu = "exit_menu";

// Builds the panel as a child "exit_menu" of a UI parent (a canvas or a full-screen rectangle),
// hidden until the depot shows it. Set the returned component's tr_ctrl to the run's train.
game::exit_menu& buildExitMenu(engine::GameObject& parent);

}  // namespace content
