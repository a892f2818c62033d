// The "gdpr" scene: the consent dialog. On a first launch it comes before the language choice, and
// its hub, which has no language loaded yet, shows the English texts; read again from the menu, it
// speaks the player's language.
#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "content/scenes/front_end_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
#include "game/controls/control_bindings.h"
#include "game/frontend/gdpr_info.h"

namespace content {

namespace {
// The English wording, as the scene holds it until the translation replaces it. The text widget
// wraps the lines; paragraphs are kept apart by blank lines.
constexpr const char* kConsent =
    "Deepline keeps your settings, your chosen language and the announcements you record with the "
    "microphone in its data folder on this computer.\n\n"
    "To play, please agree that the game stores these files. Nothing is sent anywhere. "
    "You can read this notice again from the main menu.";
constexpr const char* kViewOnly =
    "Deepline keeps your settings, your chosen language and the announcements you record with the "
    "microphone in its data folder on this computer.\n\n"
    "Nothing is sent anywhere. Deleting the data folder removes everything the game has stored.";
}  // namespace

void buildGdpr(engine::Scene& scene) {
    translations::addTranslationHub(scene);
    // The way back, for a visit from the menu.
    game::bindControls(scene.engine());
    engine::GameObject& canvas = ui::canvas(scene, "Canvas");
    ui::fill(canvas, "Backdrop").addComponent<engine::Image>().texture = front::backdropTexture();
    engine::GameObject& dialog = ui::image(canvas, "Dialog", {0, 0}, {1200, 760}, ui::palette::kPanel);
    ui::image(dialog, "Logo", {0, 290}, {120, 120}, engine::Color::white(), front::logoTexture());
    front::label(dialog, "Title", {0, 190}, {1100, 70}, "privacy_title", "Your data and this game", 50,
                 ui::palette::kText, engine::Text::Align::MiddleCenter, true);
    engine::GameObject& mainText = front::label(dialog, "MainText", {0, -10}, {1040, 320}, "privacy_text", kConsent, 34,
                                                ui::palette::kTextDim, engine::Text::Align::UpperCenter, false);
    engine::GameObject& viewOnly =
        front::label(dialog, "ViewOnlyText", {0, -10}, {1040, 320}, "privacy_view_only_text", kViewOnly, 34,
                     ui::palette::kText, engine::Text::Align::MiddleCenter, false);
    // Holds the wording only: never drawn, but its object stays active so that its label is translated.
    ui::textOf(viewOnly).setEnabled(false);
    engine::GameObject& ok = front::labelledButton(dialog, "OK", {-230, -280}, {420, 100}, "privacy_accept",
                                                   "Accept and continue", ui::palette::kOk, 36);
    engine::GameObject& quit = front::labelledButton(dialog, "Quit", {230, -280}, {420, 100}, "privacy_decline",
                                                     "Decline and quit", ui::palette::kButtonDark, 36);

    auto& info = dialog.addComponent<game::gdprInfo>();
    info.okButton = &ui::buttonOf(ok);
    info.quitButton = &ui::buttonOf(quit);
    info.mainText = &ui::textOf(mainText);
    info.textWithoutGdpr = &ui::textOf(viewOnly);
}

}  // namespace content
