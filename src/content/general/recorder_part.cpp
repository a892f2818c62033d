// The recorder part of the driving scene: the announcement panel, its button, and the
// component that records, saves and plays the two messages.
#include "content/general/general_parts.h"
#include "content/general/recorder_names.h"
#include "content/kit/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "game/informator/informator_control.h"

namespace content::general {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = ui::palette;

constexpr int kSortingOrder = 30;  // above the cab panel and the driving screen

// The round button at the right edge that opens the panel; the depot shows it when the run starts.
constexpr Vec2 kButtonPos{880, 150};
constexpr Vec2 kButtonSize{104, 104};
// The panel opens to the left of its button.
constexpr Vec2 kPanelPos{560, 150};
constexpr Vec2 kPanelSize{500, 470};
constexpr Vec2 kStatusPos{0, 165};
constexpr Vec2 kStatusSize{460, 100};
constexpr Vec2 kMessageSize{440, 96};
constexpr Vec2 kFirstPos{0, 50};
constexpr Vec2 kSecondPos{0, -60};
constexpr Vec2 kSettingsPos{0, -172};
constexpr Vec2 kSettingsSize{440, 80};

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

}  // namespace

void buildRecorder(engine::Scene& scene) {
    GameObject& root = ui::canvas(scene, recorder::kCanvas, kSortingOrder);
    auto& audio = root.addComponent<engine::AudioSource>();

    GameObject& mainButton =
        tintedButton(root, recorder::kMainButton, kButtonPos, kButtonSize, "", palette::kButtonDark, 36);
    microphoneIcon(mainButton);
    mainButton.setActive(false);

    GameObject& panel = ui::image(root, recorder::kPanel, kPanelPos, kPanelSize, palette::kPanel);
    GameObject& status = ui::text(panel, recorder::kStatus, kStatusPos, kStatusSize, "", 34);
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

}  // namespace content::general
