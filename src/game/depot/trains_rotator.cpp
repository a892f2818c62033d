// The train carousel: stepping through the catalogue and gliding the depot camera.
#include "game/depot/trains_rotator.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"
#include "game/shared/train_table.h"
#include "game/texts/hub_text.h"

namespace game {

// Steps through the train table and presents one entry at a time. The constructor copies each
// train's speed, caption and id into arrays; start adds the camera viewpoints and connects the two
// arrows. A click changes current_index, hides or shows the arrows and calls change_all, which
// fills in the pictures and texts and hands the chosen id to Control_angar. The camera needs no
// call of its own, since update reads the same index and keeps drawing it towards that entry's
// viewpoint.
engine::Vec3 trains_rotator::viewpointOf(int index) {
    return kTrains[static_cast<size_t>(index)].viewpoint;
}

engine::Quat trains_rotator::viewRotationOf(int index) {
    return engine::eulerDegrees(0.0f, kTrains[static_cast<size_t>(index)].viewYaw, 0.0f);
}

trains_rotator::trains_rotator() {
    for (size_t i = 0; i < kTrains.size(); ++i) {
        spds[i] = kTrains[i].topSpeed;
        names[i] = kTrains[i].caption;
        names_simple[i] = kTrains[i].id;
    }
}

void trains_rotator::start() {
    requireLinks({{"next_btn", next_btn},
                  {"prev_btn", prev_btn},
                  {"raiting_img", raiting_img},
                  {"cab_image", cab_image},
                  {"indoor_img", indoor_img},
                  {"max_spd", max_spd},
                  {"name_train", name_train},
                  {"next_btn_text", next_btn_text},
                  {"prev_btn_text", prev_btn_text},
                  {"main_camera", main_camera},
                  {"mainAudio", mainAudio},
                  {"checkSound", checkSound}});
    engine::Button& next = require(next_btn->getComponent<engine::Button>(), "the button of next_btn");
    engine::Button& prev = require(prev_btn->getComponent<engine::Button>(), "the button of prev_btn");
    for (int i = 0; i < kEntries; ++i) {
        camera_pos[static_cast<size_t>(i)] = viewpointOf(i);
        camera_rot[static_cast<size_t>(i)] = viewRotationOf(i);
    }
    // Both listeners hold a bare this, so the component has to outlive their last click.
    next.addListener([this] { next_button_click(); });
    prev.addListener([this] { prev_button_click(); });
    // Only the speed is written here; the pictures, names and currentTrain wait for the first
    // click.
    if (current_index >= 0 && current_index < kEntries)
        max_spd->text = shownSpeed(spds[static_cast<size_t>(current_index)]);
}

// The length is tested first because the subtraction would wrap around on a text shorter than the
// unit. "90 km/h" is cut to "90" and gets the hub's unit; a text without that ending comes back
// unchanged.
std::string trains_rotator::shownSpeed(const std::string& spd) {
    constexpr std::string_view unit = " km/h";
    if (spd.size() < unit.size() || spd.compare(spd.size() - unit.size(), unit.size(), unit) != 0) return spd;
    return spd.substr(0, spd.size() - unit.size()) + " " + hubText(engine(), hub_, "@speed_unit");
}

void trains_rotator::next_button_click() {
    mainAudio->playOneShot(checkSound);
    current_index += 1;
    // With N entries, a click at N-2 lands on N-1 and hides this arrow; leaving 0 brings the other
    // one back.
    if (current_index == kEntries - 1) next_btn->setActive(false);
    if (current_index != 0) prev_btn->setActive(true);
    change_all();
}

void trains_rotator::prev_button_click() {
    mainAudio->playOneShot(checkSound);
    current_index -= 1;
    if (current_index == 0) prev_btn->setActive(false);
    if (current_index != kEntries - 1) next_btn->setActive(true);
    change_all();
}

void trains_rotator::change_all() {
    const int i = current_index;
    // The arrows hide themselves at the ends, so the index stays in the catalogue.
    if (i < 0 || i >= kEntries) return;
    const auto at = static_cast<size_t>(i);
    raiting_img->texture = raiting[at];
    cab_image->texture = cab_button_textures[at];
    indoor_img->texture = indoor_button_textures[at];
    name_train->text = names[at];
    // The last entry has no successor and the first no predecessor, so these guards keep at + 1
    // and at - 1 inside the array.
    if (i != kEntries - 1) next_btn_text->text = names_simple[at + 1];
    if (i != 0) prev_btn_text->text = names_simple[at - 1];
    Control_angar::currentTrain = names_simple[at];
    Control_angar::straightenDepot(*this);
    // Last: a failed lookup of the unit leaves the choice made and only the speed unchanged.
    max_spd->text = shownSpeed(spds[at]);
}

void trains_rotator::update() {
    if (current_index < 0 || current_index >= kEntries) return;
    const auto at = static_cast<size_t>(current_index);
    const engine::Vec3 target = camera_pos[at];
    const engine::Vec3 position = main_camera->position();
    const engine::Vec3 d = target - position;
    // Squared length against squared epsilon spares a square root.
    if (glm::dot(d, d) < engine::kEqualEpsilonSq) return;
    // A tenth of the remaining gap goes each update: 10 units become 9, then 8.1, so the glide
    // slows as it arrives.
    main_camera->setPosition(position + d * 0.1f);
    // Linear interpolation of the quaternions the short way round, normalised.
    const engine::Quat from = main_camera->rotation();
    engine::Quat to = camera_rot[at];
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter arc.
    if (glm::dot(from, to) < 0.0f) to = -to;
    main_camera->setRotation(glm::normalize(from * 0.9f + to * 0.1f));
}

}  // namespace game
