// The main menu's controls screen, for the menu scene that places it.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class menu;
}

namespace content {

// The rows on a page of the screen.
inline constexpr size_t kControlsRowsPerPage = 8;

// Builds the screen as a child "ControlsDialog" of the menu object, hidden until openButton opens
// it. It hides the covered panels as it opens and closes when one of closedBy is clicked.
void buildControlsDialog(engine::GameObject& menuRoot, engine::GameObject& openButton, game::menu& mainMenu,
                         std::vector<engine::GameObject*> coveredPanels, std::vector<engine::Button*> closedBy);

}  // namespace content
