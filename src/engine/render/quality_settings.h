// Quality levels 0..5 with named presets; the backend reads the current preset each frame.
#pragma once

#include <array>
#include <string>

namespace engine {

struct QualityPreset {
    const char* name;
    float renderScale;
    int multisampling;
    bool linearFiltering;
    int maxLights;
    float drawDistance;
    bool realtimeReflections;
    // Scales the distances at which meshes give way to their simpler stand-ins.
    float detailDistance;
};

class QualitySettings {
public:
    static constexpr int kLevels = 6;
    static const std::array<QualityPreset, kLevels>& presets();

    int level() const { return level_; }
    // Levels outside 0..5 are clamped. Expensive changes (multisampling) wait for
    // the next window rebuild unless applied at once.
    void setLevel(int level, bool applyExpensiveChanges);
    const QualityPreset& current() const { return presets()[static_cast<size_t>(level_)]; }
    bool expensiveChangesPending() const { return expensivePending_; }
    void clearExpensivePending() { expensivePending_ = false; }
    int changeCount() const { return changes_; }

    // The engine-wide switch for real-time reflection probes.
    bool realtimeReflectionProbes = true;

private:
    int level_ = 3;
    bool expensivePending_ = false;
    int changes_ = 0;
};

}  // namespace engine
