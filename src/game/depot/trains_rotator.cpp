// The train carousel: stepping through the catalogue and gliding the depot camera.
#include "game/depot/trains_rotator.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/depot/control_angar.h"

namespace game {

const std::array<engine::Vec3, trains_rotator::kEntries>& trains_rotator::cataloguePositions() {
    static const std::array<engine::Vec3, kEntries> positions = {{{6.69f, -1.18f, 9.18f},
                                                                  {1.79f, -1.18f, 2.68f},
                                                                  {3.68f, -1.18f, -3.49f},
                                                                  {10.68f, -1.18f, -10.03f},
                                                                  {9.22f, -1.18f, -4.08f},
                                                                  {8.5f, -1.18f, 4.3f}}};
    return positions;
}

const std::array<float, trains_rotator::kEntries>& trains_rotator::catalogueYaws() {
    static const std::array<float, kEntries> yaws = {-53.014f, -53.014f, -121.34f, -121.34f, 118.79f, 61.33f};
    return yaws;
}

trains_rotator::trains_rotator()
    : spds{"90 km/h", "90 km/h", "89 km/h", "100 km/h", "90 km/h", "90 km/h"},
      names{"81-717(M)/L20", "81-760(M)/S95", "R143(M)", "81-720(M)/S80", "81-707(M)/L1", "81-717.6(M)/S5"},
      names_simple{"81-717", "81-760", "R143", "81-720", "81-707", "81-717.6"} {}

void trains_rotator::start() {
    for (int i = 0; i < kEntries; ++i) {
        camera_pos[static_cast<size_t>(i)] = cataloguePositions()[static_cast<size_t>(i)];
        camera_rot[static_cast<size_t>(i)] = engine::eulerDegrees(0.0f, catalogueYaws()[static_cast<size_t>(i)], 0.0f);
    }
    if (next_btn)
        if (auto* b = next_btn->getComponent<engine::Button>()) b->addListener([this] { next_button_click(); });
    if (prev_btn)
        if (auto* b = prev_btn->getComponent<engine::Button>()) b->addListener([this] { prev_button_click(); });
}

void trains_rotator::next_button_click() {
    if (mainAudio && checkSound) mainAudio->playOneShot(checkSound);
    current_index += 1;
    if (current_index == 5 && next_btn) next_btn->setActive(false);
    if (current_index != 0 && prev_btn) prev_btn->setActive(true);
    change_all();
}

void trains_rotator::prev_button_click() {
    if (mainAudio && checkSound) mainAudio->playOneShot(checkSound);
    current_index -= 1;
    if (current_index == 0 && prev_btn) prev_btn->setActive(false);
    if (current_index != 5 && next_btn) next_btn->setActive(true);
    change_all();
}

void trains_rotator::change_all() {
    const int i = current_index;
    // The arrows hide themselves at the ends, so the index stays in the catalogue.
    if (i < 0 || i >= kEntries) return;
    const auto at = static_cast<size_t>(i);
    if (raiting_img) raiting_img->texture = raiting[at];
    if (cab_image) cab_image->texture = cab_button_textures[at];
    if (indoor_img) indoor_img->texture = indoor_button_textures[at];
    if (max_spd) max_spd->text = spds[at];
    if (name_train) name_train->text = names[at];
    if (i != 5 && next_btn_text) next_btn_text->text = names_simple[at + 1];
    if (i != 0 && prev_btn_text) prev_btn_text->text = names_simple[at - 1];
    Control_angar::currentTrain = names_simple[at];
}

void trains_rotator::update() {
    if (!main_camera || current_index < 0 || current_index >= kEntries) return;
    const auto at = static_cast<size_t>(current_index);
    const engine::Vec3 target = camera_pos[at];
    const engine::Vec3 position = main_camera->position();
    const engine::Vec3 d = target - position;
    if (glm::dot(d, d) < engine::kEqualEpsilonSq) return;
    main_camera->setPosition(position + d * 0.1f);
    // Linear interpolation of the quaternions the short way round, normalised.
    const engine::Quat from = main_camera->rotation();
    engine::Quat to = camera_rot[at];
    if (glm::dot(from, to) < 0.0f) to = -to;
    main_camera->setRotation(glm::normalize(from * 0.9f + to * 0.1f));
}

}  // namespace game
