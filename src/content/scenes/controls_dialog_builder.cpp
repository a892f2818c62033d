// The controls screen: a title, the page's group with arrows, a column heading for the keys and
// one for the gamepad, a page of action rows, a status line, "Reset to defaults" and "Close", and
// the question about a key in use over all of it.
#include "content/scenes/controls_dialog_builder.h"

#include <string>

#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/frontend/controls_dialog.h"
#include "game/frontend/menu.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Text;
namespace pal = ui::palette;

// Where a page's rows lie in the panel.
constexpr float kFirstRowY = 200.0f, kRowStep = 62.0f;
// Columns of a row: what the action does, its keys, its gamepad buttons.
constexpr float kActionX = -255.0f, kActionWidth = 470.0f;
constexpr float kKeysX = 135.0f, kKeysWidth = 290.0f;
constexpr float kPadX = 400.0f, kPadWidth = 200.0f;

// The colour lives in the button's colour states over a white image, as on the menu's own buttons;
// the dialog swaps the normal colour to mark the action that waits for its key.
void colourLikeMenuButtons(engine::Button& b) {
    b.colors.normalColor = game::menu::kIdleColor;
    b.colors.highlightedColor = {0.0f, 0.40f, 0.80f, 1.0f};
    b.colors.selectedColor = b.colors.highlightedColor;
    b.colors.pressedColor = {0.0f, 0.30f, 0.62f, 1.0f};
}

}  // namespace

void buildControlsDialog(GameObject& menuRoot, GameObject& openButton, game::menu& mainMenu,
                         std::vector<GameObject*> coveredPanels, std::vector<engine::Button*> closedBy) {
    GameObject& panel = ui::image(menuRoot, "ControlsDialog", {360, 30}, {1080, 880}, pal::kDialog);
    auto& dialog = panel.addComponent<game::controls_dialog>();
    front::label(panel, "Title", {0, 390}, {1000, 64}, "controls_title", "Controls", 44, pal::kText,
                 Text::Align::MiddleCenter, true);

    // The page's group between the arrows that turn the pages.
    dialog.previousPage =
        &ui::buttonOf(ui::button(panel, "PreviousPage", {-460, 320}, {100, 64}, "\u25C0", pal::kButtonDark, 32));
    dialog.nextPage =
        &ui::buttonOf(ui::button(panel, "NextPage", {460, 320}, {100, 64}, "\u25B6", pal::kButtonDark, 32));
    dialog.pageTitle = &ui::textOf(
        ui::text(panel, "PageTitle", {0, 320}, {780, 56}, "", 36, pal::kText, Text::Align::MiddleCenter, true));
    front::label(panel, "KeysHeading", {kKeysX, 258}, {kKeysWidth, 44}, "controls_keys", "Keys", 28, pal::kTextDim);
    front::label(panel, "PadHeading", {kPadX, 258}, {kPadWidth, 44}, "controls_pad", "Gamepad", 28, pal::kTextDim);

    for (size_t i = 0; i < kControlsRowsPerPage; ++i) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(i);
        GameObject& row = ui::button(panel, "Row_" + std::to_string(i), {0, y}, {1040, 56}, "", engine::Color::white());
        colourLikeMenuButtons(ui::buttonOf(row));
        game::controls_dialog::Row r;
        r.button = &ui::buttonOf(row);
        r.action = &ui::textOf(
            ui::text(row, "Action", {kActionX, 0}, {kActionWidth, 50}, "", 30, pal::kText, Text::Align::MiddleLeft));
        r.keys = &ui::textOf(ui::text(row, "Keys", {kKeysX, 0}, {kKeysWidth, 50}, "", 30));
        r.pad = &ui::textOf(ui::text(row, "Pad", {kPadX, 0}, {kPadWidth, 50}, "", 30));
        dialog.rows.push_back(r);
    }

    dialog.status = &ui::textOf(ui::text(panel, "Status", {0, -305}, {1020, 56}, "", 28, pal::kText));
    GameObject& reset = front::labelledButton(panel, "Reset", {-250, -385}, {460, 84}, "controls_reset",
                                              "Reset to defaults", pal::kButtonDark, 34);
    GameObject& close = front::labelledButton(panel, "Close", {290, -385}, {320, 84}, "about_close", "Close");

    // Last, so that it lies over the rows and takes the clicks meant for them.
    GameObject& question = ui::fill(panel, "Question");
    question.addComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    GameObject& card = ui::image(question, "Card", {0, 0}, {860, 420}, pal::kPanelLight);
    dialog.questionText = &ui::textOf(ui::text(card, "Text", {0, 60}, {800, 240}, "", 32));
    GameObject& replace =
        front::labelledButton(card, "Replace", {-200, -140}, {340, 84}, "controls_replace", "Replace", pal::kOk, 34);
    GameObject& keep =
        front::labelledButton(card, "Cancel", {200, -140}, {340, 84}, "menu_cancel", "Cancel", pal::kButtonDark, 34);

    dialog.panel = &panel;
    dialog.openButton = &ui::buttonOf(openButton);
    dialog.closeButton = &ui::buttonOf(close);
    dialog.resetButton = &ui::buttonOf(reset);
    dialog.question = &question;
    dialog.replaceButton = &ui::buttonOf(replace);
    dialog.keepButton = &ui::buttonOf(keep);
    dialog.mainMenu = &mainMenu;
    dialog.coveredPanels = std::move(coveredPanels);
    dialog.closedBy = std::move(closedBy);
}

}  // namespace content
