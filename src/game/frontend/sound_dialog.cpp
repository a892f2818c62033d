// The sound dialog's sliders, the mixer and the settings store.
#include "game/frontend/sound_dialog.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/controls/cab_actions.h"
#include "game/frontend/menu.h"

namespace game {

// Ties the dialog's sliders and toggle to the mixer and the settings store. The start fills the
// controls from the store, then attaches the listeners and hides the panel. From then on the
// controls themselves hold the state: a change reads them all back through shown() and stores the
// result, and a volume change applies it to the mixer first. Closing therefore only hides the
// panel.
void sound_dialog::start() {
    requireLinks({{"panel", panel},
                  {"openButton", openButton},
                  {"closeButton", closeButton},
                  {"mainMenu", mainMenu},
                  {"volumeSliders[0]", volumeSliders[0]},
                  {"volumeSliders[1]", volumeSliders[1]},
                  {"volumeSliders[2]", volumeSliders[2]},
                  {"volumeValues[0]", volumeValues[0]},
                  {"volumeValues[1]", volumeValues[1]},
                  {"volumeValues[2]", volumeValues[2]},
                  {"stopToneToggle", stopToneToggle}});
    // The stored volumes are on the sliders before any listener hears them.
    const SoundSettings stored = storedSound(engine().settings());
    volumeSliders[0]->setValueWithoutNotify(static_cast<float>(stored.masterVolume));
    volumeSliders[1]->setValueWithoutNotify(static_cast<float>(stored.effectsVolume));
    volumeSliders[2]->setValueWithoutNotify(static_cast<float>(stored.announcementVolume));
    stopToneToggle->setIsOnWithoutNotify(stored.stopTone);
    // The checkmark may be absent, unlike the links required above.
    if (stopToneToggle->checkmark) stopToneToggle->checkmark->setActive(stored.stopTone);
    showValues();
    for (engine::Slider* s : volumeSliders) s->addListener([this](float) { volumeChanged(); });
    stopToneToggle->addListener([this](bool) { stopToneChanged(); });
    openButton->addListener([this] { open(); });
    closeButton->addListener([this] { close(); });
    panel->setActive(false);
}

SoundSettings sound_dialog::shown() const {
    // Starts from the stored settings, so a field without a control here would keep its value when
    // the result is stored.
    SoundSettings s = storedSound(engine().settings());
    // Rounds to the nearest whole percent: 49.6 counts as 50, where a plain cast would give 49.
    const auto percent = [](const engine::Slider* slider) { return static_cast<int>(std::lround(slider->value())); };
    s.masterVolume = percent(volumeSliders[0]);
    s.effectsVolume = percent(volumeSliders[1]);
    s.announcementVolume = percent(volumeSliders[2]);
    s.stopTone = stopToneToggle->isOn();
    return s;
}

void sound_dialog::open() {
    mainMenu->cancelButtonClick();
    panel->setActive(true);
}

void sound_dialog::close() {
    panel->setActive(false);
}

void sound_dialog::update() {
    if (panel->activeSelf() && engine().input().actionPressed(cab_actions::kBack)) close();
}

void sound_dialog::volumeChanged() {
    // Heard at once and kept at once: the dialog has no OK to forget.
    const SoundSettings s = shown();
    applySound(engine().mixer(), s);
    storeSound(engine().settings(), s);
    showValues();
}

// Stores all that the dialog shows, volumes included, but leaves the mixer alone.
void sound_dialog::stopToneChanged() {
    // Heard on the next run; kept at once like the volumes.
    storeSound(engine().settings(), shown());
}

// Rounds in the same way as shown(), so the label and the stored percent agree.
void sound_dialog::showValues() {
    for (size_t i = 0; i < volumeSliders.size(); ++i)
        volumeValues[i]->text = std::to_string(std::lround(volumeSliders[i]->value())) + "%";
}

}  // namespace game
