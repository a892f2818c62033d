// The sound settings in the settings store and on the mixer.
#include "game/shared/stored_sound.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/platform/settings_store.h"

namespace game {

namespace {

// Reader and writer share these keys, so a renamed key makes settings already stored read as their
// defaults.
constexpr const char* kMasterKey = "volumeMaster";
constexpr const char* kEffectsKey = "volumeEffects";
constexpr const char* kAnnouncementsKey = "volumeAnnouncements";
constexpr const char* kStopToneKey = "stopTone";

// An absent key gives 100, full volume. A stored 250 comes back as 100 and a stored -5 as 0.
int percent(const engine::SettingsStore& settings, const char* key) {
    return std::clamp(settings.getInt(key, 100), 0, 100);
}

}  // namespace

SoundSettings storedSound(const engine::SettingsStore& settings) {
    SoundSettings s;
    s.masterVolume = percent(settings, kMasterKey);
    s.effectsVolume = percent(settings, kEffectsKey);
    s.announcementVolume = percent(settings, kAnnouncementsKey);
    // A string where the number belongs reads as the default, off.
    s.stopTone = settings.getInt(kStopToneKey, 0) != 0;
    return s;
}

// Clamps again on the way out, so a struct filled elsewhere cannot put a volume outside 0 to 100
// into the store. The mixer is not touched; applySound does that.
void storeSound(engine::SettingsStore& settings, const SoundSettings& sound) {
    settings.setInt(kMasterKey, std::clamp(sound.masterVolume, 0, 100));
    settings.setInt(kEffectsKey, std::clamp(sound.effectsVolume, 0, 100));
    settings.setInt(kAnnouncementsKey, std::clamp(sound.announcementVolume, 0, 100));
    settings.setInt(kStopToneKey, sound.stopTone ? 1 : 0);
}

// The mixer takes fractions, so 40 percent becomes 0.4. The group volumes are passed on without a
// clamp, so the caller keeps them within 0 to 100, as storedSound does.
void applySound(engine::Mixer& mixer, const SoundSettings& sound) {
    mixer.masterVolume = static_cast<float>(std::clamp(sound.masterVolume, 0, 100)) / 100.0f;
    mixer.setGroupVolume(kSoundGroupEffects, static_cast<float>(sound.effectsVolume) / 100.0f);
    mixer.setGroupVolume(kSoundGroupAnnouncements, static_cast<float>(sound.announcementVolume) / 100.0f);
}

}  // namespace game
