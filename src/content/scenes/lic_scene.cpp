// The "lic" scene: the language buttons, the confirm button and the panel that hides them
// while the scene only passes through.
#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "content/scenes/front_end_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
#include "game/frontend/grid_layout.h"
#include "game/texts/text_translation_selector.h"

namespace content {

void buildLic(engine::Scene& scene) {
    // The hub first: its start-up runs before every other start step of the scene.
    translations::addTranslationHub(scene);

    engine::GameObject& canvas = ui::canvas(scene, "Canvas");
    ui::fill(canvas, "Backdrop").addComponent<engine::Image>().texture = front::backdropTexture();
    ui::image(canvas, "Logo", {0, 380}, {180, 180}, engine::Color::white(), front::logoTexture());
    // No language is known yet: the heading speaks in both built-in ones.
    ui::text(canvas, "Title", {0, 250}, {1400, 80},
             "Choose your language  \xC2\xB7  \xD0\x92\xD1\x8B\xD0\xB1\xD0\xB5\xD1\x80"
             "\xD0\xB8\xD1\x82\xD0\xB5 \xD1\x8F\xD0\xB7\xD1\x8B\xD0\xBA",
             52, ui::palette::kText, engine::Text::Align::MiddleCenter, true);

    engine::GameObject& grid = ui::rect(canvas, "Languages", {0, 20}, {1400, 340});
    auto& layout = grid.addComponent<game::GridLayout>();
    layout.cellSize = {320, 140};
    layout.columns = 4;
    // Two rows fit between the title and the confirm button; more languages turn pages.
    layout.rowsPerPage = 2;
    layout.previousPage =
        &ui::buttonOf(ui::button(canvas, "PreviousPage", {-820, 20}, {120, 304}, "<", ui::palette::kButtonDark, 64));
    layout.nextPage =
        &ui::buttonOf(ui::button(canvas, "NextPage", {820, 20}, {120, 304}, ">", ui::palette::kButtonDark, 64));

    engine::GameObject& confirm = ui::button(canvas, "Confirm", {0, -330}, {420, 100}, "OK", ui::palette::kOk, 44);
    auto& confirmButton = ui::buttonOf(confirm);
    // Usable only once a language is chosen.
    confirmButton.interactable = false;

    // Shown while the scene passes through to the consent dialog or the menu.
    engine::GameObject& foreground = ui::fill(canvas, "Foreground");
    foreground.addComponent<engine::Image>().texture = front::backdropTexture();

    auto& selector = canvas.addComponent<game::TextTranslationSelector>();
    selector.confirmButton = &confirmButton;
    selector.buttonsGrid = &grid;
    selector.foregroundPanel = &foreground;
    selector.langButtonPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& b = ui::button(parent, "LanguageButton", {0, 0}, {320, 140}, "-", ui::palette::kButton, 48);
        auto& button = ui::buttonOf(b);
        // The chosen language is the one that cannot be clicked. The tile itself is white, so that the
        // state colours are the colours drawn: the chosen one in the accent's hue, not dimmed as a
        // disabled control would be.
        b.getComponent<engine::Image>()->color = engine::Color::white();
        button.colors.normalColor = ui::palette::kButton;
        button.colors.highlightedColor = ui::palette::kButton * button.colors.highlightedColor;
        button.colors.pressedColor = ui::palette::kButton * button.colors.pressedColor;
        button.colors.disabledColor = ui::palette::kChosen;
        ui::textOf(b).bold = true;
        return b;
    };
}

}  // namespace content
