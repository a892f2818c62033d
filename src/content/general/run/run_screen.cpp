// The run's screen widgets: the stop-position window, the passenger count, the signal display, the result window.
#include <iterator>
#include <string>

#include "content/general/run/run_pieces.h"
#include "content/general/screen/driving_screen_icons.h"
#include "content/kit/ui_kit.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/driving/vigilance_device.h"
#include "game/review/run_plot.h"
#include "game/texts/text_processing_component.h"

namespace content::general::run {

namespace ui = content::ui;
using engine::Color;
using engine::GameObject;
using engine::Text;

namespace {
constexpr Color kBand{0.10f, 0.55f, 0.20f, 0.85f};
constexpr Color kHandleStart{1.0f, 0.0f, 0.0f, 1.0f};
// The stop window sits at the top of the screen, between the information strip and the messages;
// the indicator's track spans its width.
constexpr engine::Vec2 kStopWindowPos{0.0f, 374.0f};
constexpr engine::Vec2 kStopWindowSize{640.0f, 80.0f};
constexpr engine::Vec2 kTrackSize{560.0f, 36.0f};
constexpr float kHandleShare = 0.04f;
// The green band of the track, as shares of its length.
constexpr float kBandFrom = 0.42f;
constexpr float kBandTo = 0.56f;

void noPointer(GameObject& o) {
    if (auto* g = o.getComponent<engine::Graphic>()) g->raycastTarget = false;
    for (size_t i = 0; i < o.childCount(); ++i) noPointer(*o.child(i));
}
}  // namespace

StopWindow stopWindow(GameObject& canvas) {
    GameObject& window =
        ui::image(canvas, "stop_position_window", kStopWindowPos, kStopWindowSize, ui::palette::kPanel);
    // The band sits under the track's handle, so the driver sees where the handle has to come to rest.
    GameObject& track = ui::scrollbar(window, "stop_indicator", {0.0f, -14.0f}, kTrackSize, kHandleShare);
    const float bandWidth = kTrackSize.x * (kBandTo - kBandFrom);
    const float bandCentre = kTrackSize.x * ((kBandFrom + kBandTo) * 0.5f - 0.5f);
    GameObject& band = ui::image(track, "green_band", {bandCentre, 0.0f}, {bandWidth, kTrackSize.y}, kBand);
    band.setSiblingIndex(0);
    ui::text(window, "marks", {0.0f, 22.0f}, {kStopWindowSize.x, 30.0f}, "|", 24, ui::palette::kTextDim);
    auto& bar = *track.getComponent<engine::Scrollbar>();
    bar.interactable = false;
    bar.targetGraphic = track.getComponent<engine::Image>();
    bar.colors.disabledColor = Color::white();
    GameObject* handle = bar.handle;
    handle->getComponent<engine::Image>()->color = kHandleStart;
    noPointer(window);
    window.setActive(false);
    return {&window, handle};
}

GameObject& passengerCount(GameObject& canvas) {
    // The figure says what it counts, in the player's language.
    GameObject& box = ui::image(canvas, "passenger_count", {-820.0f, 240.0f}, {200.0f, 100.0f}, ui::palette::kPanel);
    GameObject& label = ui::text(box, "label", {0.0f, 27.0f}, {190.0f, 36.0f}, "", 24, ui::palette::kAccent,
                                 Text::Align::MiddleCenter, true);
    label.addComponent<game::TextProcessingComponent>().Id = "passenger_count_label";
    GameObject& value = ui::text(box, "value", {0.0f, -15.0f}, {190.0f, 56.0f}, "0", 40, ui::palette::kText,
                                 Text::Align::MiddleCenter, true);
    noPointer(box);
    return value;
}

GameObject& autopilotSign(GameObject& canvas) {
    GameObject& sign = ui::image(canvas, "autopilot_sign", {0.0f, -170.0f}, {760.0f, 64.0f}, ui::palette::kPanel);
    GameObject& text = ui::text(sign, "text", {0.0f, 0.0f}, {730.0f, 56.0f}, "", 28, ui::palette::kAccent,
                                Text::Align::MiddleCenter, true);
    text.addComponent<game::TextProcessingComponent>().Id = "autopilot_sign";
    noPointer(sign);
    sign.setActive(false);
    return sign;
}

SignalDisplay signalDisplay(GameObject& canvas) {
    // Wide enough for the state and the distance on one line in either built-in language.
    GameObject& display = ui::image(canvas, "signal_display", {725.0f, 175.0f}, {460.0f, 70.0f}, ui::palette::kPanel);
    GameObject& lamp = ui::image(display, "lamp", {-195.0f, 0.0f}, {44.0f, 44.0f}, Color::black());
    GameObject& text =
        ui::text(display, "text", {32.0f, 0.0f}, {386.0f, 60.0f}, "", 26, ui::palette::kText, Text::Align::MiddleLeft);
    noPointer(display);
    return {&display, &lamp, &text};
}

VigilanceDisplay vigilanceDisplay(GameObject& canvas) {
    // Above the passenger count, at the left: the lamp over the device's name, all one button (the name
    // has the panel's width, for the longer languages).
    GameObject& display = ui::button(canvas, "vigilance", {-832.0f, 352.0f}, {250.0f, 100.0f}, "", ui::palette::kPanel);
    GameObject& lamp =
        ui::image(display, "lamp", {0.0f, 20.0f}, {44.0f, 44.0f}, game::vigilance_device::kDark, screen::lamp());
    GameObject& label = ui::text(display, "label", {0.0f, -27.0f}, {240.0f, 40.0f}, "", 24, ui::palette::kText,
                                 Text::Align::MiddleCenter, true);
    label.addComponent<game::TextProcessingComponent>().Id = "vigilance_label";
    if (auto* g = lamp.getComponent<engine::Graphic>()) g->raycastTarget = false;
    if (auto* g = label.getComponent<engine::Graphic>()) g->raycastTarget = false;
    display.setActive(false);
    return {&display, &lamp};
}

ResultWindow resultWindow(GameObject& canvas) {
    ResultWindow r;
    GameObject& window = ui::fill(canvas, "result_window");
    // The run is dimmed the moment the window opens, as under the other dialogs, and its clicks rest;
    // the background then fades in from clear over that, slowly, to black.
    window.addComponent<engine::Image>().color = ui::palette::kScreenDim;
    r.background = &ui::image(window, "background", {0.0f, 0.0f}, {0.0f, 0.0f}, Color::clear());
    ui::rectOf(*r.background).stretchToParent();
    // Opaque, like the details page over it: the messages and signs of the run stay hidden under it.
    const Color opaquePanel{ui::palette::kPanelLight.r, ui::palette::kPanelLight.g, ui::palette::kPanelLight.b, 1.0f};
    GameObject& panel = ui::image(window, "panel", {0.0f, 0.0f}, {900.0f, 820.0f}, opaquePanel);
    auto line = [&](const char* name, float y, float height, int size, bool bold) {
        return &ui::text(panel, name, {0.0f, y}, {820.0f, height}, "", size, ui::palette::kText,
                         Text::Align::MiddleCenter, bold);
    };
    r.lineName = line("line_name", 345.0f, 60.0f, 44, true);
    r.level = line("level", 292.0f, 40.0f, 28, true);
    ui::textOf(*r.level).color = ui::palette::kAccent;
    r.fines = line("fines", 235.0f, 60.0f, 36, false);
    r.passengers = line("passengers", 170.0f, 60.0f, 36, false);
    r.score = line("score", 105.0f, 60.0f, 36, false);
    r.punctuality = line("punctuality", 38.0f, 72.0f, 30, false);
    // The two figures each beside a label that says what they are.
    auto figure = [&](const char* name, const char* labelId, float y, int size) {
        GameObject& label = ui::text(panel, std::string(name) + "_label", {-190.0f, y}, {440.0f, 70.0f}, "", 32,
                                     ui::palette::kText, Text::Align::MiddleRight, false);
        label.addComponent<game::TextProcessingComponent>().Id = labelId;
        return &ui::text(panel, name, {230.0f, y}, {360.0f, 90.0f}, "", size, ui::palette::kText,
                         Text::Align::MiddleLeft, true);
    };
    r.perCent = figure("per_cent", "result_per_cent_label", -60.0f, 60);
    r.mark = figure("mark", "result_mark_label", -165.0f, 72);
    ui::textOf(*r.mark).color = ui::palette::kAccent;
    r.toMenu = &ui::button(panel, "to_menu", {-175.0f, -330.0f}, {320.0f, 80.0f}, "OK");
    r.toMenu->childByName("Text")->addComponent<game::TextProcessingComponent>().Id = "menu_ok";
    r.details = &ui::button(panel, "details", {175.0f, -330.0f}, {320.0f, 80.0f}, "DETAILS");
    r.details->childByName("Text")->addComponent<game::TextProcessingComponent>().Id = "review_details";
    r.newBest = &ui::text(panel, "new_best", {0.0f, 388.0f}, {820.0f, 40.0f}, "", 28, ui::palette::kAccent,
                          Text::Align::MiddleCenter, true);

    // The details page covers the window: the plot on top, the fines and the stations under it.
    // Opaque: the result window's figures stay under it.
    GameObject& page = ui::image(window, "details_page", {0.0f, 0.0f}, {1860.0f, 1000.0f}, opaquePanel);
    GameObject& title = ui::text(page, "title", {0.0f, 462.0f}, {1700.0f, 56.0f}, "DETAILS", 36, ui::palette::kText,
                                 Text::Align::MiddleCenter, true);
    title.addComponent<game::TextProcessingComponent>().Id = "review_details";
    // The plot at its drawn size, so that its labels are as large as the page's text; the fines beside it,
    // the stations under both.
    using Plot = game::PlotFrame;
    r.plot = &ui::image(page, "plot", {-250.0f, 190.0f}, {Plot::kWidth, Plot::kHeight}, Color::clear());
    r.fineRows = &ui::text(page, "fines", {610.0f, 190.0f}, {460.0f, 480.0f}, "", Plot::kLabelSize, ui::palette::kText,
                           Text::Align::UpperLeft);
    // The stations' table under both, a size smaller than the plot's labels so that a long line's seventeen
    // stations fit: its caption, then two halves side by side, each a cell a kind with a heading line.
    constexpr int kStationRowSize = Plot::kLabelSize - 2;
    constexpr float kTableTop = -50.0f, kCaptionHeight = 32.0f, kTableBottom = -395.0f;
    r.stationsCaption =
        &ui::text(page, "stations_caption", {0.0f, kTableTop - kCaptionHeight * 0.5f}, {1820.0f, kCaptionHeight}, "",
                  kStationRowSize, ui::palette::kText, Text::Align::UpperLeft);
    struct Cell {
        const char* name;
        float width;
    };
    // Where the train stood with the bonus, the passengers out and in, how the timetable was kept.
    constexpr Cell kCells[] = {{"where", 525.0f}, {"out", 90.0f}, {"in", 90.0f}, {"kept", 205.0f}};
    constexpr float kHalfWidth = 910.0f, kHalfGap = 0.0f;
    const float cellsTop = kTableTop - kCaptionHeight, cellsHeight = cellsTop - kTableBottom;
    for (size_t c = 0; c < r.stations.size(); ++c) {
        float left = -kHalfWidth - kHalfGap * 0.5f + static_cast<float>(c) * (kHalfWidth + kHalfGap);
        GameObject* made[std::size(kCells)];
        for (size_t k = 0; k < std::size(kCells); ++k) {
            made[k] = &ui::text(page, "stations_" + std::to_string(c + 1) + "_" + kCells[k].name,
                                {left + kCells[k].width * 0.5f, cellsTop - cellsHeight * 0.5f},
                                {kCells[k].width, cellsHeight}, "", kStationRowSize, ui::palette::kText,
                                Text::Align::UpperLeft);
            left += kCells[k].width;
        }
        r.stations[c] = {made[0], made[1], made[2], made[3]};
    }
    r.back = &ui::button(page, "back", {0.0f, -440.0f}, {320.0f, 80.0f}, "BACK");
    r.back->childByName("Text")->addComponent<game::TextProcessingComponent>().Id = "review_back";
    page.setActive(false);
    r.newBest->setActive(false);
    r.page = &page;
    window.setActive(false);
    r.window = &window;
    return r;
}

}  // namespace content::general::run
