// The recorder part of the driving scene: the announcement panel, its button, and the
// component that records, saves and plays the two messages.
#include <algorithm>

#include "content/general/general_parts.h"
#include "content/general/recorder/recorder_names.h"
#include "content/kit/scene_kit.h"
#include "content/kit/ui_kit.h"
#include "content/kit/wiring.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/text_mesh.h"
#include "game/depot/control_angar.h"
#include "game/informator/informator760.h"
#include "game/informator/informator_control.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/stored_sound.h"
#include "game/shared/train_table.h"

namespace content::general {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = ui::palette;

constexpr int kSortingOrder = 30;  // above the cab panel and the driving screen

// The round button at the right edge, between the pass-through hint and the information line;
// the depot shows it when the run starts.
constexpr Vec2 kButtonPos{880, 300};
constexpr Vec2 kButtonSize{104, 104};
// The panel opens to the left of its button, above the controller.
constexpr Vec2 kPanelPos{600, 215};
constexpr Vec2 kPanelSize{460, 400};
constexpr Vec2 kStatusPos{0, 140};
constexpr Vec2 kStatusSize{430, 90};
constexpr Vec2 kMessageSize{420, 84};
constexpr Vec2 kFirstPos{0, 45};
constexpr Vec2 kSecondPos{0, -50};
constexpr Vec2 kSettingsPos{0, -145};
constexpr Vec2 kSettingsSize{420, 72};

// The route displays: one above the windscreen at each cab end, in the car's model frame (+x towards
// the cab end, +y up, origin in the middle of the body), just ahead of the car's end.
constexpr float kDisplayAhead = 0.04f;
constexpr float kDisplayHeight = 1.62f;
// Facing ahead of the cab end, read from in front of it.
constexpr engine::Vec3 kDisplayEuler{0, -90, 0};
constexpr float kDisplayCharSize = 0.13f;
constexpr engine::Vec3 kBoardSize{1.7f, 0.22f, 0.02f};
constexpr Color kDisplayAmber{1.0f, 0.62f, 0.1f, 1.0f};

// A button whose colour comes from its colour set alone (the image stays white), so that the
// recorder's blue and red sets show as they are.
GameObject& tintedButton(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string label, Color normal,
                         int fontSize) {
    GameObject& o = ui::button(parent, std::move(name), pos, size, std::move(label), Color::white(), fontSize);
    auto& colors = ui::buttonOf(o).colors;
    colors.normalColor = normal;
    colors.highlightedColor = engine::lerpClamped(normal, Color::white(), 0.15f);
    colors.pressedColor = engine::lerpClamped(normal, Color::black(), 0.2f);
    colors.selectedColor = colors.highlightedColor;
    return o;
}

// A microphone drawn from plain shapes on the panel's button.
void microphoneIcon(GameObject& button) {
    ui::image(button, "micHead", {0, 12}, {30, 46}, palette::kText);
    ui::image(button, "micStand", {0, -22}, {6, 18}, palette::kText);
    ui::image(button, "micBase", {0, -32}, {36, 6}, palette::kText);
    for (size_t i = 0; i < button.childCount(); ++i)
        button.child(i)->getComponent<engine::Image>()->raycastTarget = false;
}

engine::TextMesh& routeDisplay(GameObject& model, float carLength, std::string name) {
    GameObject& display = model.createChild(std::move(name));
    display.setLocalPosition({carLength * 0.5f + kDisplayAhead, kDisplayHeight, 0.0f});
    display.setLocalEulerAngles(kDisplayEuler);
    auto& text = display.addComponent<engine::TextMesh>();
    text.characterSize = kDisplayCharSize;
    text.color = kDisplayAmber;
    text.bold = true;
    // A dark board just behind the text.
    static const auto board = kit::material("route_display_board", {0.03f, 0.03f, 0.035f, 1});
    kit::box(display, "board", kBoardSize, board, {0, 0, kBoardSize.z});
    return text;
}

}  // namespace

void buildRecorder(engine::Scene& scene) {
    GameObject& root = ui::canvas(scene, recorder::kCanvas, kSortingOrder);
    auto& audio = root.addComponent<engine::AudioSource>();
    audio.group = game::kSoundGroupAnnouncements;
    // The button and the panel in one group that the cab can hide in its station view; the
    // recorder itself stays on the canvas, so a recording or playback goes on meanwhile.
    GameObject& group = ui::fill(root, recorder::kGroup);

    GameObject& mainButton =
        tintedButton(group, recorder::kMainButton, kButtonPos, kButtonSize, "", palette::kButtonDark, 36);
    microphoneIcon(mainButton);
    mainButton.setActive(false);

    GameObject& panel = ui::image(group, recorder::kPanel, kPanelPos, kPanelSize, palette::kPanel);
    GameObject& status = ui::text(panel, recorder::kStatus, kStatusPos, kStatusSize, "", 32);
    GameObject& first = tintedButton(panel, recorder::kFirstButton, kFirstPos, kMessageSize, "1", palette::kButton, 36);
    GameObject& second =
        tintedButton(panel, recorder::kSecondButton, kSecondPos, kMessageSize, "2", palette::kButton, 36);
    GameObject& settings =
        tintedButton(panel, recorder::kSettingsButton, kSettingsPos, kSettingsSize, "...", palette::kButtonDark, 32);
    panel.setActive(false);

    auto& control = root.addComponent<game::informator_control>();
    control.screenControl = &panel;
    control.mainButton = &ui::buttonOf(mainButton);
    control.msgFirstBtn = &ui::buttonOf(first);
    control.msgSecondBtn = &ui::buttonOf(second);
    control.settingsBtn = &ui::buttonOf(settings);
    control.mainText = &ui::textOf(status);
    control.firstBtnText = &ui::textOf(first);
    control.secondBtnText = &ui::textOf(second);
    control.settingsBtnText = &ui::textOf(settings);
    control.generalAudio = &audio;
}

// The displays sit on the two cars of the depot model's train with route displays; their writer
// starts with the recorder's button, that is when the run starts and the line is known.
void wireRecorder(engine::Scene& scene) {
    const kit::Wiring w(scene, "recorder");
    GameObject& depo = w.object(game::scene_names::kDepot);
    auto& depot = w.component<game::Control_angar>();
    GameObject& mainButton = w.object(recorder::kMainButton);
    const auto train = std::find_if(game::kTrains.begin(), game::kTrains.end(),
                                    [](const game::TrainInfo& t) { return t.routeDisplays; });
    if (train == game::kTrains.end()) w.fail("no train of the table has route displays");
    const auto head = static_cast<size_t>(train->placement.k);
    GameObject& headModel = w.child(w.child(depo, head), "model");
    GameObject& secondModel = w.child(w.child(depo, head + 1), "model");
    auto& writer = mainButton.createChild(recorder::kRouteDisplays).addComponent<game::informator760>();
    writer.GenText = &routeDisplay(headModel, train->look.length, recorder::kGenText);
    writer.secondText = &routeDisplay(secondModel, train->look.length, recorder::kSecondText);
    writer.ctrl_angar = &depot;
}

}  // namespace content::general
