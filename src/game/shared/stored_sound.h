// The sound settings as the settings store keeps them: three volumes in percent, and whether the stop
// tone sounds on the way to a station's stop mark.
// The store is a file anyone can edit, so a value read from it is brought into range first.
#pragma once

namespace engine {
class Mixer;
class SettingsStore;
}  // namespace engine

namespace game {

// The mixer's volume groups the game's sounds play in: every sound is an effect unless it is a
// recorded announcement.
inline constexpr int kSoundGroupEffects = 0;
inline constexpr int kSoundGroupAnnouncements = 1;

struct SoundSettings {
    int masterVolume = 100;  // percent, 0 to 100
    int effectsVolume = 100;
    int announcementVolume = 100;
    bool stopTone = false;  // off unless the player asks for it
};

// The stored settings, each absent key at its default.
SoundSettings storedSound(const engine::SettingsStore& settings);
void storeSound(engine::SettingsStore& settings, const SoundSettings& sound);
// Sets the mixer's master and group volumes to the settings.
void applySound(engine::Mixer& mixer, const SoundSettings& sound);

}  // namespace game
