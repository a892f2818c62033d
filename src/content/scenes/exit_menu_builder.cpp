// The exit panel: a dimmed screen with a card of four buttons and the simple-graphics switch.
#include "content/scenes/exit_menu_builder.h"

#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "engine/audio/audio_source.h"
#include "game/frontend/exit_menu.h"
#include "game/texts/text_processing_component.h"

namespace content {

game::exit_menu& buildExitMenu(engine::GameObject& parent) {
    engine::GameObject& root = ui::fill(parent, kExitMenu);
    // The dimmed screen takes every click that misses the card, so the run's controls rest.
    root.addComponent<engine::Image>().color = ui::palette::kScreenDim;
    engine::GameObject& card = ui::image(root, "Card", {0, 0}, {720, 760}, ui::palette::kPanel);
    front::label(card, "Title", {0, 300}, {640, 80}, "exit_title", "Pause", 52, ui::palette::kText,
                 engine::Text::Align::MiddleCenter, true);
    engine::GameObject& back =
        front::labelledButton(card, "Back", {0, 180}, {520, 96}, "exit_back", "Continue", ui::palette::kOk, 38);
    engine::GameObject& restart = front::labelledButton(card, "Restart", {0, 60}, {520, 96}, "exit_restart",
                                                        "Restart the run", ui::palette::kButton, 38);
    engine::GameObject& toMenu = front::labelledButton(card, "BackToMenu", {0, -60}, {520, 96}, "exit_to_menu",
                                                       "Main menu", ui::palette::kButton, 38);
    engine::GameObject& quit =
        front::labelledButton(card, "Exit", {0, -180}, {520, 96}, "exit_quit", "Quit game", ui::palette::kDanger, 38);
    engine::GameObject& simple = ui::toggle(card, "SimpleGraphics", {40, -300}, "Simple graphics", false);
    simple.childByName("Label")->addComponent<game::TextProcessingComponent>().Id = "menu_simple_graphics";

    auto& menu = root.addComponent<game::exit_menu>();
    menu.exitBtn = &ui::buttonOf(quit);
    menu.backToMenuBtn = &ui::buttonOf(toMenu);
    menu.backBtn = &ui::buttonOf(back);
    menu.restartBtn = &ui::buttonOf(restart);
    // The click sounds on after the panel has closed, so its source lives beside the panel.
    menu.audioUnit = &parent.createChild("exit_menu_sound").addComponent<engine::AudioSource>();
    menu.checkSound = front::clickClip();
    menu.graphicToggle = simple.getComponent<engine::Toggle>();
    root.setActive(false);
    return menu;
}

}  // namespace content
