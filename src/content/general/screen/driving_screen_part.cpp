// The driving screen part of the driving scene: speed, limit, score and the speed-control lamp, the two
// message panels, the information line, the pass-through hint, and the cab's speed displays.
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "content/general/depot/depot_icons.h"
#include "content/general/depot/depot_names.h"
#include "content/general/general_parts.h"
#include "content/general/line/line_layout.h"
#include "content/general/line/line_sounds.h"
#include "content/general/screen/driving_screen_icons.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect_mask.h"
#include "game/cab/continue_message.h"
#include "game/cab/information_bar.h"
#include "game/cab/message_creator.h"
#include "game/depot/control_angar.h"
#include "game/driving/line_track.h"
#include "game/driving/run_timetable.h"
#include "game/driving/spd_calculator.h"
#include "game/driving/spd_ctrl_system.h"
#include "game/driving/stop_and_limit_distances.h"
#include "game/driving/time.h"
#include "game/driving/train_controller.h"
#include "game/driving/way_builder.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "game/texts/text_processing_component.h"

namespace content::general {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using engine::Vec3;
namespace pal = content::ui::palette;
namespace ln = content::line;

// The screen's elements live under an origin at the canvas's lower-left corner, so that their world x
// counts from the screen's left edge: the information line is gone when its world x passes −width/2.
constexpr Vec3 kScreenOrigin{960.0f, 540.0f, 0.0f};
// The information strip's right end, from the screen's centre: short of the menu button at 870.
constexpr float kStripEnd = 790.0f;
constexpr float kLineWidth = 2400.0f;

// Where the run's interface goes: the depot's run element, shown when the run starts.
GameObject& screenParent(const kit::Wiring& w) {
    return w.child(w.component<game::Control_angar>().gameObject(), general::depot::kRunUi);
}

engine::Text& textOf(GameObject& o) {
    return *o.getComponent<engine::Text>();
}
engine::Image& imageOf(GameObject& o) {
    return *o.getComponent<engine::Image>();
}

void buildMessagePanels(GameObject& screen, game::message_creator& mc) {
    // The info panel: background, 0 the icon text, 1 the message line.
    GameObject& info = ui::image(screen, "info_message", {70, 279}, {840, 110}, Color::clear());
    imageOf(info).raycastTarget = false;
    ui::text(info, "icon", {-350, 0}, {120, 100}, "i", 72, {0, 0.627451f, 1, 0}, Text::Align::MiddleCenter, true);
    ui::text(info, "message", {60, 0}, {680, 100}, "", 34, {1, 1, 1, 0}, Text::Align::MiddleLeft);
    info.setActive(false);
    mc.messageWithInfoObject = &info;

    // The picture panel: background, 0 the message line, 1 the picture.
    GameObject& pic = ui::image(screen, "picture_message", {70, 148}, {840, 140}, Color::clear());
    imageOf(pic).raycastTarget = false;
    ui::text(pic, "message", {60, 0}, {680, 120}, "", 34, {1, 1, 1, 0}, Text::Align::MiddleLeft);
    GameObject& picture = ui::image(pic, "picture", {-350, 0}, {120, 120}, {1, 1, 1, 0}, screen::signalWarning());
    imageOf(picture).raycastTarget = false;
    pic.setActive(false);
    mc.messageWithPictureObject = &pic;
}

void buildSpeedPanel(GameObject& screen, game::spd_calculator& calc, game::spd_ctrl_system& limits) {
    GameObject& panel = ui::image(screen, "speed_panel", {-550, 295}, {320, 230}, pal::kPanel);
    imageOf(panel).raycastTarget = false;
    GameObject& speed =
        ui::text(panel, "speed", {-20, 45}, {260, 80}, "0", 44, pal::kText, Text::Align::MiddleLeft, true);
    calc.spdValueText = &textOf(speed);
    limits.spd_text = &textOf(speed);
    // Large enough for its figure to read in the smallest window (800x600).
    GameObject& sign = ui::image(panel, "limit_sign", {-90, -45}, {130, 130}, Color::white(), screen::limitSign());
    imageOf(sign).raycastTarget = false;
    GameObject& limit =
        ui::text(sign, "limit", {0, 0}, {110, 84}, "90", 36, {0.1f, 0.1f, 0.1f, 1}, Text::Align::MiddleCenter, true);
    limits.maxSpdText = &textOf(limit);
    GameObject& lampImg = ui::image(panel, "speed_control_lamp", {125, 45}, {40, 40}, {0, 1, 0, 1}, screen::lamp());
    imageOf(lampImg).raycastTarget = false;
    limits.cs_img = &imageOf(lampImg);
    GameObject& score =
        ui::text(panel, "score", {65, -50}, {160, 70}, "0", 48, pal::kAccent, Text::Align::MiddleRight, true);
    limits.scoreText = &textOf(score);
}

// Under the information line, right of the stop-position window and clear of the cab's help: the
// distance to the stop mark above the next limit.
void buildDistancePanel(GameObject& screen, game::stop_and_limit_distances& distances) {
    GameObject& panel = ui::image(screen, "distance_panel", {555, 376}, {450, 64}, pal::kPanel);
    imageOf(panel).raycastTarget = false;
    GameObject& stop =
        ui::text(panel, "stop_distance", {0, 15}, {430, 32}, "", 24, pal::kText, Text::Align::MiddleLeft);
    GameObject& limit =
        ui::text(panel, "limit_distance", {0, -15}, {430, 32}, "", 24, pal::kAccent, Text::Align::MiddleLeft);
    distances.stopText = &textOf(stop);
    distances.limitText = &textOf(limit);
}

// At the top left, over the information line and beside the run's caption: the next due time over how
// early or late the train is.
void buildDuePanel(GameObject& screen, game::run_timetable& timetable) {
    GameObject& panel = ui::image(screen, "due_panel", {-672, 506}, {540, 66}, pal::kPanel);
    imageOf(panel).raycastTarget = false;
    GameObject& due = ui::text(panel, "due", {0, 15}, {520, 32}, "", 24, pal::kText, Text::Align::MiddleLeft);
    GameObject& state =
        ui::text(panel, "state", {0, -16}, {520, 32}, "", 24, pal::kAccent, Text::Align::MiddleLeft, true);
    timetable.dueText = &textOf(due);
    timetable.stateText = &textOf(state);
}

void buildInformationLine(GameObject& screen, game::time* clock) {
    // Across the 16:9 screen to just short of the menu button; the line is drawn inside the strip only.
    GameObject& strip = ui::image(screen, "information_strip", {(kStripEnd - 960.0f) * 0.5f, 445},
                                  {960.0f + kStripEnd, 56}, {0, 0, 0, 0.55f});
    imageOf(strip).raycastTarget = false;
    strip.addComponent<engine::RectMask>();
    // The line starts at the strip's right end and runs left, on one line however long; in the clock
    // phase it starts in the middle. Its box is wider than any line so that it never wraps.
    const float startX = (960.0f + kStripEnd) * 0.5f;
    GameObject& line = ui::text(strip, "information_line", {startX, 0}, {kLineWidth, 52}, "", 30,
                                {1.0f, 0.85f, 0.35f, 1}, Text::Align::MiddleLeft);
    ui::rectOf(line).pivot = {0.0f, 0.5f};
    auto& info = line.addComponent<game::information_bar>();
    info.timeScript = clock;
}

game::continue_message& buildPassThroughHint(GameObject& screen) {
    // Placed from the screen's right edge, so that it rests beyond it on a screen of any width.
    // Shown between the signal display above and the controller below, right of the message panels: the
    // crossed-out stop, the train running on past it, and the words.
    GameObject& rest = ui::rect(screen, "hint_rest", {300, 75}, {10, 10});
    GameObject& show = ui::rect(screen, "hint_show", {-245, 75}, {10, 10});
    GameObject& hint = ui::image(screen, "pass_through_hint", {300, 75}, {430, 110}, pal::kPanel);
    for (GameObject* o : {&rest, &show, &hint}) ui::rectOf(*o).anchorMin = ui::rectOf(*o).anchorMax = {1.0f, 0.5f};
    imageOf(hint).raycastTarget = false;
    GameObject& icon = ui::image(hint, "icon", {-160, 0}, {90, 90}, Color::white(), screen::noStop());
    imageOf(icon).raycastTarget = false;
    GameObject& train = ui::image(hint, "train", {-30, 22}, {132, 44}, Color::white(), icons::train());
    imageOf(train).raycastTarget = false;
    ui::text(hint, "arrows", {90, 22}, {80, 50}, ">>", 36, pal::kAccent, Text::Align::MiddleLeft, true);
    GameObject& words = ui::text(hint, "text", {50, -26}, {290, 44}, "", 28, pal::kText, Text::Align::MiddleLeft, true);
    words.addComponent<game::TextProcessingComponent>().Id = "hint_pass_through";
    auto& cm = hint.addComponent<game::continue_message>();
    cm.marker1 = &rest;
    cm.marker2 = &show;
    return cm;
}

// Digital speed displays on the desks of the cabs that have one, on the desk's first display.
void buildCabDisplays(const kit::Wiring& w, game::spd_calculator& calc) {
    size_t i = 0;
    for (const game::TrainInfo& t : game::kTrains) {
        if (!t.cabSpeedDisplay) continue;
        GameObject& desk = w.child(w.object(t.trainObject), game::kCabDeskName);
        auto& tm = w.child(desk, game::kCabSpeedDisplayName).addComponent<engine::TextMesh>();
        tm.text = "00";
        tm.characterSize = 0.07f;
        tm.color = {0.35f, 1.0f, 0.45f, 1};
        calc.*game::kCabDisplayFields[i++] = &tm;
    }
}

}  // namespace

void buildDrivingScreen(engine::Scene& scene) {
    const kit::Wiring w(scene, "driving screen");
    GameObject& parent = screenParent(w);
    GameObject& screen = parent.createChild("driving_screen");
    screen.setPosition(kScreenOrigin);

    GameObject& systems = screen.createChild("driving_systems");
    auto& mc = systems.addComponent<game::message_creator>();
    auto& calc = systems.addComponent<game::spd_calculator>();
    auto& limits = systems.addComponent<game::spd_ctrl_system>();

    buildSpeedPanel(screen, calc, limits);
    buildMessagePanels(screen, mc);
    auto& distances = systems.addComponent<game::stop_and_limit_distances>();
    buildDistancePanel(screen, distances);
    auto& timetable = systems.addComponent<game::run_timetable>();
    buildDuePanel(screen, timetable);
    buildInformationLine(screen, &w.componentOf<game::time>(w.object(ln::kStationClock)));
    game::continue_message& hint = buildPassThroughHint(screen);

    // The speed and the limits read the train and the line's markers.
    GameObject& root = w.object(ln::kTrainRoot);
    calc.trs_control = &w.componentOf<game::train_controller>(root);
    buildCabDisplays(w, calc);
    limits.spd_script = &calc;
    limits.msg_create = &mc;
    limits.frontRadar = &w.child(root, ln::kFrontRadar);
    limits.stationStart = &w.object(ln::kStationStart);
    limits.stationEnd = &w.object(ln::kStationEnd);
    limits.oborotStart = &w.object(ln::kOborotStart);
    limits.oborotEnd = &w.object(ln::kOborotEnd);
    limits.tunnelTurnStartLimit = &w.object(ln::kTurnLimitStart);
    limits.tunnelTurnEndLimit = &w.object(ln::kTurnLimitEnd);
    limits.tunnelStrStart = &w.object(ln::kStrTunnelStart);
    distances.trainFrontRadar = limits.frontRadar;
    distances.limits = &limits;
    distances.motion = calc.trs_control;
    distances.track = &w.component<game::line_track>();
    distances.msg_create = &mc;
    auto& beepSource = systems.addComponent<engine::AudioSource>();
    limits.audioUnit = &beepSource;
    limits.beep = sounds::overspeedBeep();

    // The line builder announces through the information line and starts the hint.
    auto& wb = w.component<game::way_builder>();
    timetable.depot = &w.component<game::Control_angar>();
    timetable.builder = &wb;
    timetable.limits = &limits;
    timetable.motion = calc.trs_control;
    timetable.track = distances.track;
    timetable.trainFrontRadar = limits.frontRadar;
    wb.inf_text = &w.component<game::information_bar>();
    wb.msg_create = &hint;
}

}  // namespace content::general
