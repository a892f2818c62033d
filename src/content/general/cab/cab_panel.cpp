// The layout of the cab panel, in canvas units of the 1920x1080 reference (origin at the centre, y up).
#include "content/general/cab/cab_panel.h"

#include "content/general/cab/cab_names.h"
#include "content/kit/ui_kit.h"
#include "game/cab/train_systems_control.h"
#include "game/texts/text_processing_component.h"

namespace content::general::cab {

namespace {

using engine::Color;
using engine::Vec2;
namespace palette = ui::palette;

constexpr Color kPanelBg{0.05f, 0.06f, 0.08f, 0.78f};
constexpr Color kIndicatorOff{0.54509807f, 0.54509807f, 0.54509807f, 1.0f};
constexpr Color kIndicatorRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kIndicatorBlue{0.0f, 0.58431375f, 1.0f, 1.0f};
constexpr Color kLampOff{0.35f, 0.06f, 0.05f, 1.0f};
// Deep enough for the red lamp to read on a usable button (3:1), which the doors' is at a stop.
constexpr Color kIndicatorButton{0.13f, 0.15f, 0.20f, 1.0f};

// A fixed label in the player's language: the scene holds the English text, and the text of the
// id (given without its "@") replaces it when the label is first shown.
engine::GameObject& translated(engine::GameObject& label, const char* id) {
    label.addComponent<game::TextProcessingComponent>().Id = id;
    return label;
}
engine::GameObject& translatedButton(engine::GameObject& button, const char* id) {
    translated(*button.childByName("Text"), id);
    return button;
}

// A panel button: its label at child 0 and its indicator lamp, a text, at child 1.
engine::GameObject& indicatorButton(engine::GameObject& parent, const char* name, Vec2 pos, const char* label,
                                    const char* labelId, Color indicator) {
    auto& b = translatedButton(ui::button(parent, name, pos, {190, 84}, label, kIndicatorButton, 26), labelId);
    auto& labelRect = ui::rectOf(*b.child(0));
    labelRect.anchorMin = labelRect.anchorMax = {0.5f, 0.5f};
    labelRect.sizeDelta = {190, 40};
    b.child(0)->setLocalPosition({0, -14, 0});
    ui::text(b, "indicator", {0, 24}, {190, 30}, "\u25CF", 26, indicator);
    return b;
}

// A small camera: body, viewfinder bump and lens, white on clear, tinted by the image colour.
engine::TexturePtr cameraIcon() {
    auto t = std::make_shared<engine::Texture>("camera_icon", 32, 24);
    t->fill(Color::clear());
    t->fillRect(2, 4, 28, 16, Color::white());
    t->fillRect(10, 1, 10, 4, Color::white());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 12.0f;
            const float r2 = dx * dx + dy * dy;
            if (r2 < 36.0f && r2 > 12.0f) t->setPixel(x, y, Color::clear());
        }
    return t;
}

}  // namespace

CabPanel buildCabPanel(engine::Scene& scene) {
    CabPanel p;

    // The look-around area lies under every other control of the game.
    p.lookCanvas = &ui::canvas(scene, "CabLookCanvas", -10);
    p.lookArea = &ui::image(*p.lookCanvas, kLookArea, {0, 80}, {1920, 760}, Color::clear());
    p.lookArea->setActive(false);

    p.canvas = &ui::canvas(scene, kCanvas, 5);
    p.ui = &ui::fill(*p.canvas, kUi);
    p.ui->setActive(false);
    auto& root = *p.ui;

    p.startButton = &translatedButton(ui::button(root, kStartButton, {0, -200}, {380, 120}, "START", palette::kOk, 44),
                                      "cab_start");

    // The controller, right of centre.
    p.controllerBg = &ui::image(root, kControllerBg, {770, -190}, {300, 400}, kPanelBg);
    p.controllerHeading =
        &ui::textOf(ui::text(*p.controllerBg, kControllerHeading, {0, 158}, {290, 62}, "", 24, kIndicatorRed));
    p.controllerText =
        &ui::textOf(ui::text(*p.controllerBg, kControllerText, {0, 80}, {290, 90}, "N", 72,
                             Color{1.0f, 0.5568628f, 0.08235294f, 1.0f}, engine::Text::Align::MiddleCenter, true));
    // Up goes towards full power, down towards full brake.
    p.controllerUp = &ui::buttonOf(translatedButton(
        ui::button(*p.controllerBg, kControllerUp, {0, -40}, {250, 100}, "\u25B2 POWER", palette::kButton, 40),
        "cab_power"));
    p.controllerDown = &ui::buttonOf(translatedButton(
        ui::button(*p.controllerBg, kControllerDown, {0, -150}, {250, 100}, "\u25BC BRAKE", palette::kDanger, 40),
        "cab_brake"));
    p.controllerUp->interactable = false;
    p.controllerDown->interactable = false;
    p.controllerBg->setActive(false);

    // The brake line pressure: a bar that grows to the right from its left end.
    p.pressure = &ui::image(root, kPressure, {770, -440}, {300, 70}, kPanelBg);
    // The label has room for the longest built-in word for it ("ВОЗДУХ") on one line.
    translated(ui::text(*p.pressure, "label", {-85, 0}, {125, 60}, "AIR", 24, palette::kTextDim), "cab_air");
    ui::image(*p.pressure, "track", {50, 0}, {140, 26}, palette::kPanelLight);
    auto& bar = ui::image(*p.pressure, kPressureBar, {-20, 0}, {40, 26}, palette::kAccent);
    p.pressureBar = &ui::rectOf(bar);
    p.pressureBar->pivot = {0.0f, 0.5f};
    p.pressure->setActive(false);

    // The systems panel: battery and converter lamps, the compressor's state.
    p.systems = &ui::image(root, kSystemsPanel, {-760, -410}, {360, 150}, kPanelBg);
    p.batteryLamp = ui::image(*p.systems, kBatteryLamp, {-140, 30}, {36, 36}, kLampOff).getComponent<engine::Image>();
    translated(ui::text(*p.systems, "akb_label", {-60, 30}, {110, 40}, "BAT", 24, palette::kTextDim), "cab_battery");
    p.secondLamp = ui::image(*p.systems, kSecondLamp, {30, 30}, {36, 36}, kLampOff).getComponent<engine::Image>();
    translated(ui::text(*p.systems, "cs_label", {110, 30}, {110, 40}, "CONV", 24, palette::kTextDim), "cab_converter");
    p.compressorText = &ui::textOf(ui::text(*p.systems, kCompressorText, {0, -35}, {340, 50}, "", 24, palette::kText));
    p.systems->setActive(false);

    // The doors and the two lights, along the bottom.
    p.doors =
        &indicatorButton(root, kDoorsButton, {-300, -470}, "DOORS", "cab_doors", game::trainSystemsControl::kDoorsShut);
    p.cabLight = &indicatorButton(root, kCabLightButton, {-90, -470}, "CAB LIGHT", "cab_light", kIndicatorOff);
    p.headLight = &indicatorButton(root, kHeadLightButton, {120, -470}, "HEADLIGHT", "cab_headlight", kIndicatorOff);
    for (auto* b : {p.doors, p.cabLight, p.headLight}) {
        ui::buttonOf(*b).interactable = false;
        b->setActive(false);
    }

    // The views, a row above them; the station view is usable only around a correct stop.
    p.cabView = &indicatorButton(root, kCabViewButton, {-300, -375}, "CAB", "cab_view_cab", kIndicatorBlue);
    p.salonView = &indicatorButton(root, kSalonViewButton, {-90, -375}, "SALOON", "cab_view_saloon", kIndicatorOff);
    p.stationView =
        &indicatorButton(root, kStationViewButton, {120, -375}, "STATION", "cab_view_station", kIndicatorOff);
    ui::buttonOf(*p.stationView).interactable = false;

    // The camera set-up: a button with an icon (closed) or a text (open), and its slider.
    p.cameraSetup = &ui::button(root, kCameraSetup, {330, -375}, {150, 84}, "", palette::kButtonDark);
    p.cameraSetupImage =
        ui::image(*p.cameraSetup, "icon", {0, 0}, {64, 48}, palette::kText, cameraIcon()).getComponent<engine::Image>();
    p.cameraSetupText =
        &ui::textOf(translated(ui::text(*p.cameraSetup, "text", {0, 0}, {150, 60}, "OK", 28), "menu_ok"));
    p.cameraSetupText->gameObject().setActive(false);
    p.cameraSlider = &ui::slider(root, kCameraSlider, {330, -300}, {380, 56}, 0.0f, 2.0f, 1.0f, false);
    p.cameraSlider->setActive(false);

    p.horn = &translatedButton(ui::button(root, kHornButton, {330, -470}, {150, 84}, "HORN", palette::kButtonDark, 26),
                               "cab_horn");
    p.horn->setActive(false);

    // Large enough to read in the smallest window (800x600).
    p.help = &ui::image(root, kHelp, {-700, -78}, {500, 500}, kPanelBg);
    p.helpText = &ui::textOf(
        ui::text(*p.help, "keys", {0, 0}, {480, 480}, "", 24, palette::kTextDim, engine::Text::Align::UpperLeft));
    // Looking around works through the help.
    p.help->getComponent<engine::Image>()->raycastTarget = false;
    return p;
}

}  // namespace content::general::cab
