// The train carousel of the depot: the catalogue of the train table's trains, the two arrows, the
// pictures and texts of the shown train, and the depot camera gliding to its viewpoint.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "game/shared/train_table.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextTranslationHub;

class trains_rotator : public engine::Component {
public:
    static constexpr int kEntries = kTrainCount;

    trains_rotator();

    engine::GameObject* next_btn = nullptr;
    engine::GameObject* prev_btn = nullptr;
    engine::Image* raiting_img = nullptr;
    engine::Image* cab_image = nullptr;
    engine::Image* indoor_img = nullptr;
    engine::Text* max_spd = nullptr;
    engine::Text* name_train = nullptr;
    engine::Text* next_btn_text = nullptr;
    engine::Text* prev_btn_text = nullptr;
    std::array<engine::TexturePtr, kEntries> cab_button_textures;
    std::array<engine::TexturePtr, kEntries> indoor_button_textures;
    std::array<engine::TexturePtr, kEntries> raiting;
    engine::GameObject* main_camera = nullptr;
    std::array<engine::Vec3, kEntries> camera_pos{};
    std::array<engine::Quat, kEntries> camera_rot{};
    engine::AudioSource* mainAudio = nullptr;
    engine::ClipPtr checkSound;
    std::array<std::string, kEntries> spds;
    std::array<std::string, kEntries> names;
    std::array<std::string, kEntries> names_simple;
    int32_t current_index = 0;

    // The depot camera's viewpoint on a catalogue entry: world position and rotation.
    static engine::Vec3 viewpointOf(int index);
    static engine::Quat viewRotationOf(int index);

    void next_button_click();
    void prev_button_click();
    void change_all();

protected:
    void start() override;
    void update() override;

private:
    // A top speed of spds with its unit in the player's language ("90 km/h" becomes "90 км/ч").
    std::string shownSpeed(const std::string& spd);
    TextTranslationHub* hub_ = nullptr;
};

}  // namespace game
