// The depot's interface: the train selection with the carousel, the two inside views, the line panel,
// the exit buttons, the run's caption and the fade overlay, all wired to the depot controller.
#include <algorithm>
#include <string>
#include <vector>

#include "content/general/depot/depot_icons.h"
#include "content/general/depot/depot_layout.h"
#include "content/general/depot/depot_names.h"
#include "content/general/depot/depot_sounds.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "content/scenes/exit_menu_builder.h"
#include "content/trains/train_pictures.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/pointer_handler.h"
#include "game/depot/challenge_choice.h"
#include "game/depot/control_angar.h"
#include "game/depot/control_angar_children.h"
#include "game/depot/depot_keys.h"
#include "game/depot/line_caption.h"
#include "game/depot/run_caption.h"
#include "game/depot/scroll_port.h"
#include "game/depot/test.h"
#include "game/depot/trains_rotator.h"
#include "game/frontend/exit_menu.h"
#include "game/frontend/follow_active.h"
#include "game/review/line_best_results.h"
#include "game/shared/line_table.h"
#include "game/shared/train_table.h"
#include "game/texts/text_processing_component.h"

namespace content::general::depot {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace pal = content::ui::palette;

namespace {

// Initial volume of the hall's background sound; the fades keep it between 0.32 and 0.617.
constexpr float kAmbienceVolume = 0.617f;

// The depot controller addresses these parts by their position under their parent: a part that is
// not where it is addressed stops the build.
void expectAt(const kit::Wiring& w, const GameObject& parent, size_t index, const GameObject& part) {
    if (parent.child(index) != &part)
        w.fail(part.name() + " is not child " + std::to_string(index) + " (relative to " + parent.path() + ")");
}

engine::Image& imageOf(GameObject& o) {
    return *o.getComponent<engine::Image>();
}

// A button showing a pictogram, with an optional caption under it.
GameObject& iconButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, engine::TexturePtr icon,
                       Color colour = pal::kButtonDark) {
    GameObject& b = ui::button(parent, std::move(name), pos, size, "", colour);
    const float aspect = static_cast<float>(icon->width()) / static_cast<float>(icon->height());
    const Vec2 iconSize(size.y * 0.7f * aspect, size.y * 0.7f);
    GameObject& picture = ui::image(b, "icon", {0, 0}, iconSize, Color::white(), std::move(icon));
    imageOf(picture).raycastTarget = false;
    return b;
}

// An arrow of the carousel: a pictogram and the caption of the train it leads to.
GameObject& arrow(GameObject& parent, std::string name, Vec2 pos, engine::TexturePtr icon, std::string caption) {
    GameObject& b = ui::button(parent, std::move(name), pos, {220, 150}, "", pal::kButtonDark);
    GameObject& picture = ui::image(b, "icon", {0, 18}, {90, 90}, Color::white(), std::move(icon));
    imageOf(picture).raycastTarget = false;
    ui::text(b, "caption", {0, -50}, {210, 44}, std::move(caption), 30, pal::kText);
    return b;
}

// A view button with the train's picture on it.
GameObject& viewButton(GameObject& parent, std::string name, Vec2 pos, engine::TexturePtr picture) {
    GameObject& b = ui::button(parent, std::move(name), pos, {250, 190}, "", pal::kButtonDark);
    GameObject& p = ui::image(b, "picture", {0, 0}, {224, 168}, Color::white(), std::move(picture));
    imageOf(p).raycastTarget = false;
    return b;
}

}  // namespace

void buildInterface(engine::Scene& scene, const DepotObjects& objects) {
    const kit::Wiring w(scene, "depot");
    GameObject& canvas = ui::canvas(scene, "depot_canvas", 10);
    GameObject& root = ui::fill(canvas, "Control_angar");
    auto& depot = root.addComponent<game::Control_angar>();
    auto& ambience = root.addComponent<engine::AudioSource>();
    ambience.clip = depotAmbienceSound();
    ambience.loop = true;
    ambience.volume = kAmbienceVolume;
    ambience.play();
    depot.clickBtnSound = depotClickSound();

    const game::TrainInfo& first = game::kTrains[0];

    // 0: the drag area that turns the depot model.
    GameObject& viewport = ui::fill(root, "scroll_viewPort");
    viewport.addComponent<engine::Image>().color = {0, 0, 0, 0};
    viewport.addComponent<engine::PointerHandler>().dragsTurnLooks = true;
    viewport.addComponent<game::scroll_port>();

    // 1: the shown train, with the carousel and its arrows.
    GameObject& card = ui::image(root, "train_card", {-600, -340}, {620, 250}, pal::kPanel);
    auto& carousel = card.addComponent<game::trains_rotator>();
    GameObject& name = ui::text(card, "name_train", {0, 70}, {600, 70}, carousel.names[0], 50, pal::kText,
                                engine::Text::Align::MiddleCenter, true);
    GameObject& speed = ui::text(card, "max_spd", {0, 8}, {600, 50}, carousel.spds[0], 36, pal::kTextDim);
    GameObject& rating =
        ui::image(card, "raiting", {0, -68}, {320, 64}, Color::white(), trains::ratingPicture(first.rating));
    imageOf(rating).raycastTarget = false;
    GameObject& prev = arrow(card, "prev_train", {-250, 340}, icons::arrowLeft(), std::string(first.id));
    GameObject& next = arrow(card, "next_train", {1450, 340}, icons::arrowRight(), std::string(game::kTrains[1].id));
    prev.setActive(false);

    // 2: the button that opens the line panel.
    GameObject& selector = iconButton(root, "selector_btn", {700, -400}, {380, 130}, icons::lineChoice(), pal::kAccent);

    // 3 to 6: the inside views and the ways back.
    GameObject& cabButton = viewButton(root, "cab_cam", {100, -395}, trains::cabPicture(first.id));
    GameObject& salonButton = viewButton(root, "salon_cam", {365, -395}, trains::salonPicture(first.id));
    GameObject& cabBack = iconButton(root, "cabToAngar", {-840, 440}, {150, 110}, icons::back());
    cabBack.setActive(false);
    GameObject& salonBack = iconButton(root, "salonToAngar", {-840, 440}, {150, 110}, icons::back());
    salonBack.setActive(false);
    expectAt(w, root, game::angar::kCabViewControl, cabButton);
    expectAt(w, root, game::angar::kSalonViewControl, salonButton);
    expectAt(w, root, game::angar::kCabBack, cabBack);
    expectAt(w, root, game::angar::kSalonBack, salonBack);

    // 7: the line panel, darkened in by the depot; the list and the route controls.
    GameObject& panel = ui::fill(root, "line_panel");
    panel.addComponent<engine::Image>().color = {0, 0, 0, 0};
    panel.setActive(false);
    // Between the challenge levels under the panel's heading and the route controls.
    constexpr float kListHeight = 500.0f;
    GameObject& list = ui::rect(panel, "line_list", {0, -55}, {1100, kListHeight});
    GameObject& listViewport = ui::fill(list, "viewport");
    GameObject& content = ui::fill(listViewport, "content");
    GameObject& listBg = ui::fill(content, "list_bg");
    listBg.addComponent<engine::Image>().color = pal::kPanel;
    auto& best = panel.addComponent<game::line_best_results>();
    // The entries one under another, closer together where more lines share the list than it holds at
    // the usual pitch.
    constexpr float kPitch = std::min(116.0f, kListHeight / static_cast<float>(game::kLineCount));
    constexpr float kEntryHeight = kPitch - 12.0f;
    for (int line = 1; line <= game::kLineCount; ++line) {
        const float y = kPitch * (static_cast<float>(game::kLineCount - 1) * 0.5f - static_cast<float>(line - 1));
        // Clear until chosen, then a deep amber under the white name.
        GameObject& entry = ui::button(content, "line_" + std::to_string(line), {0, y}, {1040, kEntryHeight}, "",
                                       Color(0.62f, 0.32f, 0.0f, 0.0f));
        GameObject& badge =
            ui::image(entry, "badge", {-452, 0}, {84, 84}, Color::white(), icons::disc(game::lineInfo(line)->badge));
        imageOf(badge).raycastTarget = false;
        ui::text(badge, "number", {0, 0}, {84, 84}, std::to_string(line), 44, pal::kText,
                 engine::Text::Align::MiddleCenter, true);
        GameObject& label =
            ui::text(entry, "name", {-50, 16}, {620, 52}, "", 40, pal::kText, engine::Text::Align::MiddleLeft);
        // Beside the name: the best kept timetable.
        GameObject& kept =
            ui::text(entry, "kept", {380, 16}, {240, 40}, "", 26, pal::kText, engine::Text::Align::MiddleRight);
        best.kept[static_cast<size_t>(line - 1)] = kept.getComponent<engine::Text>();
        // Under the name: the train's best on this line.
        GameObject& bestLabel =
            ui::text(entry, "best", {70, -24}, {860, 34}, "", 26, pal::kText, engine::Text::Align::MiddleLeft);
        best.labels[static_cast<size_t>(line - 1)] = bestLabel.getComponent<engine::Text>();
        auto& caption = entry.addComponent<game::line_caption>();
        caption.line = line;
        caption.label = label.getComponent<engine::Text>();
    }
    GameObject& route = ui::rect(panel, "route_controls", {0, -395}, {940, 150});
    GameObject& panelBack = iconButton(route, "back", {-280, 0}, {300, 130}, icons::back());
    GameObject& go = iconButton(route, "go", {280, 0}, {300, 130}, icons::go(), pal::kOk);
    ui::buttonOf(go).interactable = false;
    expectAt(w, root, game::angar::kLinePanel, panel);
    // Over the list: the challenge level, a button each, and what the chosen one gives and asks.
    auto& choice = panel.addComponent<game::challenge_choice>();
    choice.depot = &depot;
    GameObject& levels = ui::rect(panel, "levels", {0, 285}, {1100, 80});
    for (size_t i = 0; i < game::kChallengeLevels.size(); ++i) {
        const game::ChallengeLevelInfo& level = game::kChallengeLevels[i];
        GameObject& b =
            ui::button(levels, "level_" + std::string(level.key), {-365.0f + 365.0f * static_cast<float>(i), 0},
                       {340, 72}, std::string(level.key), pal::kButtonDark);
        b.childByName("Text")->addComponent<game::TextProcessingComponent>().Id = std::string(level.nameId.substr(1));
        choice.buttons[i] = &ui::buttonOf(b);
    }
    GameObject& about =
        ui::text(panel, "level_about", {0, 222}, {1100, 36}, "", 24, pal::kText, engine::Text::Align::MiddleCenter);
    choice.about = about.getComponent<engine::Text>();
    best.depot = choice.depot;
    expectAt(w, panel, game::angar::kLineList, list);
    expectAt(w, list, 0, listViewport);
    expectAt(w, listViewport, 0, content);
    for (int line = 1; line <= game::kLineCount; ++line)
        expectAt(w, content, static_cast<size_t>(line), *content.childByName("line_" + std::to_string(line)));
    expectAt(w, panel, game::angar::kRouteControls, route);
    expectAt(w, route, game::angar::kPanelBack, panelBack);
    expectAt(w, route, game::angar::kGoButton, go);

    // 8: the top bar; its child 3 heads the line panel while it is open.
    GameObject& top = ui::rect(root, "top_bar", {0, 470}, {1920, 140});
    GameObject& exit = iconButton(top, "exit", {860, 0}, {130, 110}, icons::close(), pal::kDanger);
    ui::text(top, "title", {0, 0}, {900, 100}, "Deepline", 56, pal::kText, engine::Text::Align::MiddleCenter, true);
    // A hint, not a control: it says that a drag turns the view, and shows while there is a view to
    // drag (not over the line panel). Nothing of it takes the pointer, so a drag that starts on it
    // turns the hall as anywhere else.
    GameObject& hint = ui::rect(top, "turn_hint", {-510, 0}, {400, 84});
    hint.addComponent<game::FollowActive>().target = &viewport;
    GameObject& hintPanel = ui::image(hint, "panel", {0, 0}, {400, 84}, pal::kPanel);
    imageOf(hintPanel).raycastTarget = false;
    GameObject& hintIcon = ui::image(hintPanel, "icon", {-158, 0}, {64, 64}, Color::white(), icons::turnHint());
    imageOf(hintIcon).raycastTarget = false;
    GameObject& hintText =
        ui::text(hintPanel, "text", {38, 0}, {304, 76}, "", 26, pal::kTextDim, engine::Text::Align::MiddleLeft);
    hintText.addComponent<game::TextProcessingComponent>().Id = "depot_turn_hint";
    GameObject& heading = ui::image(top, "line_heading", {0, -80}, {200, 100}, Color::white(), icons::lineChoice());
    imageOf(heading).raycastTarget = false;
    heading.setActive(false);
    expectAt(w, root, game::angar::kTopBar, top);
    expectAt(w, top, game::angar::kLineHeading, heading);

    // 9: the run's own controls: the way to the exit menu.
    GameObject& run = ui::fill(root, kRunUi);
    GameObject& exitLine = iconButton(run, "exit_line", {870, 480}, {120, 100}, icons::menu());
    run.setActive(false);
    expectAt(w, root, game::angar::kRunInterface, run);

    // Empty places keep the run's caption and train icon at the positions the depot shows them by.
    while (root.childCount() < game::angar::kRunCaption)
        ui::fill(root, "reserved_" + std::to_string(root.childCount())).setActive(false);

    // 22 and 23: which train runs on which line.
    GameObject& runCaption = ui::image(root, "run_caption", {40, 500}, {600, 56}, pal::kPanel);
    GameObject& captionText =
        ui::text(runCaption, "text", {0, 0}, {560, 64}, "", 30, pal::kText, engine::Text::Align::MiddleLeft);
    auto& rc = runCaption.addComponent<game::run_caption>();
    // From its left end to short of the menu button at the top right.
    rc.maxWidth = 1000.0f;
    rc.depot = &depot;
    rc.catalogue = &carousel;
    rc.label = captionText.getComponent<engine::Text>();
    runCaption.setActive(false);
    GameObject& runTrain = ui::image(root, "run_train_icon", {-330, 500}, {120, 40}, Color::white(), icons::train());
    imageOf(runTrain).raycastTarget = false;
    runTrain.setActive(false);
    expectAt(w, root, game::angar::kRunCaption, runCaption);
    expectAt(w, root, game::angar::kRunTrainIcon, runTrain);

    // The fade to the line, over every other canvas: a train crossing it under the words of where it goes
    // (words rather than a ticker of stars, which read as a stray glyph).
    GameObject& fadeCanvas = ui::canvas(scene, "fade_canvas", 100);
    GameObject& overlay = ui::fill(fadeCanvas, "go_to_line_bg");
    overlay.addComponent<engine::Image>().color = {0, 0, 0, 0};
    // Both in the view's middle, where the cab's panels and buttons leave room as the fade lifts.
    GameObject& crossing = ui::image(overlay, "train_icon", {-340, -60}, {240, 80}, Color::white(), icons::train());
    GameObject& toLine = ui::text(overlay, "to_line", {0, 40}, {900, 80}, "", 48, pal::kText);
    toLine.addComponent<game::TextProcessingComponent>().Id = "depot_to_line";
    GameObject& arcStart = ui::rect(overlay, "arc_start", {-340, -60}, {10, 10});
    GameObject& arcEnd = ui::rect(overlay, "arc_end", {340, -60}, {10, 10});
    auto& mover = crossing.addComponent<game::test>();
    mover.sunrise = &arcStart;
    mover.sunset = &arcEnd;
    mover.journeyTime = 3.2f;
    overlay.setActive(false);

    // The exit menu, over the depot and the run, under the fade.
    GameObject& exitCanvas = ui::canvas(scene, "exit_canvas", 90);
    game::exit_menu& exitMenu = content::buildExitMenu(exitCanvas);

    // The carousel.
    carousel.next_btn = &next;
    carousel.prev_btn = &prev;
    carousel.raiting_img = &imageOf(rating);
    carousel.cab_image = cabButton.find("picture")->getComponent<engine::Image>();
    carousel.indoor_img = salonButton.find("picture")->getComponent<engine::Image>();
    carousel.max_spd = speed.getComponent<engine::Text>();
    carousel.name_train = name.getComponent<engine::Text>();
    carousel.next_btn_text = next.find("caption")->getComponent<engine::Text>();
    carousel.prev_btn_text = prev.find("caption")->getComponent<engine::Text>();
    for (size_t i = 0; i < game::kTrains.size(); ++i) {
        const game::TrainInfo& t = game::kTrains[i];
        carousel.cab_button_textures[i] = trains::cabPicture(t.id);
        carousel.indoor_button_textures[i] = trains::salonPicture(t.id);
        carousel.raiting[i] = trains::ratingPicture(t.rating);
    }
    carousel.main_camera = objects.mainCamera;
    carousel.mainAudio = &ambience;
    carousel.checkSound = depotArrowSound();

    // The same controls from the keyboard and a gamepad.
    auto& keys = root.addComponent<game::depot_keys>();
    keys.prev = &ui::buttonOf(prev);
    keys.next = &ui::buttonOf(next);
    keys.selector = &ui::buttonOf(selector);
    keys.go = &ui::buttonOf(go);
    keys.panelBack = &ui::buttonOf(panelBack);
    keys.cabView = &ui::buttonOf(cabButton);
    keys.salonView = &ui::buttonOf(salonButton);
    keys.cabBack = &ui::buttonOf(cabBack);
    keys.salonBack = &ui::buttonOf(salonBack);
    keys.exit = &ui::buttonOf(exit);
    for (int line = 1; line <= game::kLineCount; ++line)
        keys.lines[static_cast<size_t>(line - 1)] = &ui::buttonOf(*content.childByName("line_" + std::to_string(line)));
    keys.overlay = &overlay;

    // The depot controller.
    depot.selector_btn = &ui::buttonOf(selector);
    depot.salon_cam = &ui::buttonOf(salonButton);
    depot.cab_cam = &ui::buttonOf(cabButton);
    depot.cabToAngar = &ui::buttonOf(cabBack);
    depot.salonToAngar = &ui::buttonOf(salonBack);
    depot.exit = &ui::buttonOf(exit);
    depot.exitLine = &ui::buttonOf(exitLine);
    depot.nxtBtn = &next;
    depot.prevBtn = &prev;
    depot.goToLineBgObj = &overlay;
    depot.raitingImg = &imageOf(rating);
    depot.scroll_viewPort = &viewport;
    depot.directLight = objects.directLight;
    depot.trains_select = &carousel;
    depot.exit_menu = &exitMenu.gameObject();
    for (size_t i = 0; i < game::kTrains.size(); ++i) {
        depot.*game::kTrainCameraFields[i].cab = objects.cabCameras[i];
        depot.*game::kTrainCameraFields[i].salon = objects.salonCameras[i];
    }
}

}  // namespace content::general::depot
