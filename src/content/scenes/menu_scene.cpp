// The "menu" scene: the main menu. The menu component finds its controls by their place under
// the menu object, so the order of its children is part of the layout:
//   0 backdrop and emblem, 1 footer with the maker's pages, 2 quality dialog (dimming layer;
//   0 slider with its four labels at children 3-6, 1 OK and Cancel with the two switches),
//   3 main buttons (0 new game, 1 language, 2 quality, 3 about, 4 exit, 5 privacy, 6 sound,
//   7 controls, 8 the driving lesson), 4 About panel, 5 loading hints (on their own canvas above
//   the overlay), 6 loading overlay with its progress bar, 7 the sound dialog, 8 the controls screen
//   and 9 the lesson's offer (each found by its own component, not by place).
#include "content/kit/ui_kit.h"
#include "content/scenes/controls_dialog_builder.h"
#include "content/scenes/front_end_art.h"
#include "content/scenes/front_end_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "game/controls/control_bindings.h"
#include "game/frontend/follow_active.h"
#include "game/frontend/lesson_offer.h"
#include "game/frontend/menu.h"
#include "game/frontend/social_buttons.h"
#include "game/frontend/sound_dialog.h"
#include "game/texts/text_processing_component.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Text;

GameObject& menuButton(GameObject& parent, std::string name, float y, const std::string& id, std::string fallback,
                       float height = 100, int fontSize = 40) {
    GameObject& b = front::labelledButton(parent, std::move(name), {0, y}, {520, height}, id, std::move(fallback),
                                          engine::Color::white(), fontSize);
    // The colour lives in the button's normal colour, which the menu swaps to mark an open panel;
    // the other states are shades of the same blue, so the white label stays readable.
    auto& colors = ui::buttonOf(b).colors;
    colors.normalColor = game::menu::kIdleColor;
    colors.highlightedColor = {0.0f, 0.40f, 0.80f, 1.0f};
    colors.selectedColor = colors.highlightedColor;
    colors.pressedColor = {0.0f, 0.30f, 0.62f, 1.0f};
    return b;
}

void translateLabel(GameObject& toggle, const std::string& id) {
    toggle.childByName("Label")->addComponent<game::TextProcessingComponent>().Id = id;
}

}  // namespace

void buildMenu(engine::Scene& scene) {
    // The hub first: its start-up runs before every other start step of the scene.
    translations::addTranslationHub(scene);
    // The way back out of the dialogs, as the player bound it.
    game::bindControls(scene.engine());

    GameObject& canvas = ui::canvas(scene, "Canvas");
    GameObject& root = ui::fill(canvas, "Menu");

    // 0: backdrop and emblem, on the right where the panels open.
    GameObject& backdrop = ui::fill(root, "Backdrop");
    backdrop.addComponent<engine::Image>().texture = front::backdropTexture();
    ui::image(backdrop, "Logo", {360, 170}, {340, 340}, engine::Color::white(), front::logoTexture());
    ui::text(backdrop, "GameTitle", {360, -70}, {900, 130}, "DEEPLINE", 110, ui::palette::kText,
             Text::Align::MiddleCenter, true);
    front::label(backdrop, "Tagline", {360, -160}, {900, 50}, "menu_tagline", "underground driver", 34,
                 ui::palette::kTextDim);

    // 1: the maker's pages (hidden while their addresses are not set).
    GameObject& footer = ui::rect(root, "Footer", {360, -470}, {1000, 80});
    auto& social = footer.addComponent<game::SocialButtons>();
    const std::pair<const char*, float> pages[] = {
        {"Twitter", -375}, {"YouTube", -125}, {"Discord", 125}, {"GitHub", 375}};
    engine::Button* pageButtons[4];
    for (size_t i = 0; i < 4; ++i)
        pageButtons[i] = &ui::buttonOf(ui::button(footer, pages[i].first, {pages[i].second, 0}, {230, 64},
                                                  pages[i].first, ui::palette::kButtonDark, 28));
    social.twitterButton = pageButtons[0];
    social.youtubeButton = pageButtons[1];
    social.discordButton = pageButtons[2];
    social.githubButton = pageButtons[3];

    // 2: the quality dialog over its dimming layer.
    GameObject& dialog = ui::fill(root, "QualityDialog");
    auto& dim = dialog.addComponent<engine::Image>();
    dim.color = {0, 0, 0, 0};
    dim.raycastTarget = false;
    GameObject& slider = ui::slider(dialog, "QualitySlider", {360, 230}, {720, 56}, 0, 3, 2, true);
    const std::pair<const char*, const char*> levels[] = {
        {"quality_low", "Low"}, {"quality_medium", "Medium"}, {"quality_high", "High"}, {"quality_ultra", "Ultra"}};
    for (int i = 0; i < 4; ++i)
        front::label(slider, levels[i].second, {-270.0f + 180.0f * i, -70}, {180, 50}, levels[i].first,
                     levels[i].second, 32, ui::palette::kText, Text::Align::MiddleCenter, i == 2);
    front::label(slider, "Title", {0, 90}, {720, 60}, "menu_quality_title", "Graphics quality", 44, ui::palette::kText,
                 Text::Align::MiddleCenter, true);
    slider.setActive(false);
    GameObject& buttons = ui::image(dialog, "DialogButtons", {360, -110}, {760, 420}, ui::palette::kDialog);
    front::labelledButton(buttons, "OK", {-185, -130}, {320, 96}, "menu_ok", "OK", ui::palette::kOk, 40);
    front::labelledButton(buttons, "Cancel", {185, -130}, {320, 96}, "menu_cancel", "Cancel", ui::palette::kButtonDark,
                          40);
    GameObject& simple = ui::toggle(buttons, "SimpleGraphics", {0, 120}, "Simple graphics", false);
    translateLabel(simple, "menu_simple_graphics");
    GameObject& reflections = ui::toggle(buttons, "Reflections", {0, 30}, "Reflections", true);
    translateLabel(reflections, "menu_reflections");
    buttons.setActive(false);

    // 3: the main buttons, a column on the left.
    GameObject& column = ui::rect(root, "MainButtons", {-560, 0}, {560, 900});
    // Top to bottom: new game, the lesson, language, quality, sound, controls, about, exit, privacy.
    GameObject& newGame = menuButton(column, "NewGame", 372, "menu_new_game", "New game", 100);
    GameObject& language = menuButton(column, "Language", 171, "menu_language", "Language", 88);
    GameObject& quality = menuButton(column, "Quality", 74, "menu_quality", "Quality", 88);
    GameObject& aboutButton = menuButton(column, "About", -217, "menu_about", "About", 88);
    menuButton(column, "Exit", -314, "menu_exit", "Exit", 88);
    GameObject& privacy = menuButton(column, "Privacy", -408, "menu_consent", "Privacy", 64, 30);
    // Last among the buttons, so that the places the menu finds the others by stay.
    GameObject& sound = menuButton(column, "Sound", -23, "menu_sound", "Sound", 88);
    GameObject& controls = menuButton(column, "Controls", -120, "menu_controls", "Controls", 88);
    GameObject& lesson = menuButton(column, "Lesson", 268, "menu_lesson", "Driving lesson", 88);

    // 4: the About panel.
    GameObject& about = ui::image(root, "About", {360, 40}, {980, 680}, ui::palette::kDialog);
    front::label(about, "Title", {0, 260}, {900, 70}, "about_title", "About Deepline", 48, ui::palette::kText,
                 Text::Align::MiddleCenter, true);
    front::label(about, "Text", {0, 40}, {900, 340}, "about_text", "", 32, ui::palette::kTextDim,
                 Text::Align::UpperCenter);
    GameObject& close = front::labelledButton(about, "Close", {0, -260}, {320, 90}, "about_close", "Close");
    about.setActive(false);

    // 5: the loading hints, drawn on their own canvas above the overlay while it is shown.
    GameObject& hints = ui::fill(root, "LoadingHints");
    hints.addComponent<engine::Canvas>().sortingOrder = 10;
    front::label(hints, "Title", {0, 70}, {1200, 80}, "load_title", "Loading", 56, ui::palette::kText,
                 Text::Align::MiddleCenter, true);
    ui::text(hints, "Hint", {0, -30}, {1600, 60}, "", 36, ui::palette::kTextDim);

    // 6: the overlay that fades to black, and the bar that slides in from the left edge.
    GameObject& overlay = ui::fill(root, "LoadingOverlay");
    overlay.addComponent<engine::Image>().color = {0, 0, 0, 0};
    GameObject& bar = ui::image(overlay, "ProgressBar", {-1920, 40}, {1920, 12}, {0, 0, 1, 1});
    auto& barRect = ui::rectOf(bar);
    barRect.anchorMin = barRect.anchorMax = {0, 0};
    overlay.setActive(false);
    hints.addComponent<game::FollowActive>().target = &overlay;

    // 7: the sound dialog, over the backdrop where the other panels open: the three volumes, then the
    // stop tone's switch with a line on what it does.
    GameObject& soundPanel = ui::image(root, "SoundDialog", {360, 40}, {980, 760}, ui::palette::kDialog);
    front::label(soundPanel, "Title", {0, 310}, {900, 70}, "menu_sound_title", "Sound", 48, ui::palette::kText,
                 Text::Align::MiddleCenter, true);
    auto& soundDialog = soundPanel.addComponent<game::sound_dialog>();
    const std::pair<const char*, const char*> volumes[] = {
        {"sound_master", "Master volume"}, {"sound_effects", "Effects"}, {"sound_announcements", "Announcements"}};
    for (size_t i = 0; i < 3; ++i) {
        const float y = 200.0f - 120.0f * static_cast<float>(i);
        front::label(soundPanel, volumes[i].second, {-20, y + 40}, {840, 50}, volumes[i].first, volumes[i].second, 34,
                     ui::palette::kText, Text::Align::MiddleLeft);
        GameObject& volume = ui::slider(soundPanel, std::string(volumes[i].first) + "_slider", {-60, y - 20}, {720, 48},
                                        0, 100, 100, true);
        GameObject& value =
            ui::text(soundPanel, std::string(volumes[i].first) + "_value", {390, y - 20}, {140, 50}, "100%", 34);
        soundDialog.volumeSliders[i] = volume.getComponent<engine::Slider>();
        soundDialog.volumeValues[i] = &ui::textOf(value);
    }
    // The switch's row spans the dialog, so its label has room in every language.
    GameObject& tone = ui::toggle(soundPanel, "StopTone", {-20, -125}, "Stop tone", false, 840);
    translateLabel(tone, "sound_stop_tone");
    // Under the switch's label, from where it begins.
    front::label(soundPanel, "StopToneHint", {20, -198}, {740, 76}, "sound_stop_tone_hint",
                 "Beeps quicken towards the stop mark; a steady tone in the green band", 26, ui::palette::kTextDim,
                 Text::Align::UpperLeft);
    soundDialog.stopToneToggle = tone.getComponent<engine::Toggle>();
    GameObject& soundClose = front::labelledButton(soundPanel, "Close", {0, -290}, {320, 90}, "about_close", "Close");
    soundDialog.panel = &soundPanel;
    soundDialog.openButton = &ui::buttonOf(sound);
    soundDialog.closeButton = &ui::buttonOf(soundClose);

    auto& audio = root.addComponent<engine::AudioSource>();
    audio.clip = front::clickClip();
    auto& m = root.addComponent<game::menu>();
    m.aboutBg = &about;
    m.exitFromAbout = &ui::buttonOf(close);
    m.checkbox = simple.getComponent<engine::Toggle>();
    m.glassCheck = reflections.getComponent<engine::Toggle>();
    m.chgLang = &ui::buttonOf(language);
    m.chgGDPR = &ui::buttonOf(privacy);
    soundDialog.mainMenu = &m;

    // 8: the controls screen, where the sound dialog and the About panel open; the other buttons close it.
    buildControlsDialog(
        root, controls, m, {&soundPanel},
        {&ui::buttonOf(newGame), &ui::buttonOf(language), &ui::buttonOf(quality), &ui::buttonOf(aboutButton),
         &ui::buttonOf(privacy), &ui::buttonOf(sound), &ui::buttonOf(lesson)});

    // 9: the lesson's offer, over a dimming layer that takes every press meant for the menu under it.
    GameObject& offerLayer = ui::fill(root, "LessonOffer");
    offerLayer.addComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    GameObject& card = ui::image(offerLayer, "Card", {360, 40}, {980, 560}, ui::palette::kDialog);
    front::label(card, "Title", {0, 200}, {900, 70}, "lesson_offer_title", "New to the cab?", 48, ui::palette::kText,
                 Text::Align::MiddleCenter, true);
    front::label(card, "Text", {0, 30}, {880, 220}, "lesson_offer_text", "", 32, ui::palette::kTextDim,
                 Text::Align::UpperCenter);
    GameObject& take = front::labelledButton(card, "Take", {-230, -190}, {420, 96}, "lesson_offer_take",
                                             "Take the lesson", ui::palette::kOk, 34);
    GameObject& skip = front::labelledButton(card, "Skip", {230, -190}, {420, 96}, "lesson_offer_skip", "Not now",
                                             ui::palette::kButtonDark, 34);
    auto& offer = offerLayer.addComponent<game::lesson_offer>();
    offer.panel = &offerLayer;
    offer.takeButton = &ui::buttonOf(take);
    offer.skipButton = &ui::buttonOf(skip);
    offer.mainMenu = &m;
    m.offer = &offer;
}

}  // namespace content
