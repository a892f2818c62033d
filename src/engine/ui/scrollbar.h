// A scrollbar: a handle whose value stays within 0..1.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class GameObject;

class Scrollbar : public Selectable {
public:
    float value() const { return value_; }
    void setValue(float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        if (v == value_) return;
        value_ = v;
        const auto actions = onValueChanged_;
        for (const auto& a : actions) a(value_);
    }
    // The handle's share of the track, 0..1.
    float size = 0.2f;
    // The handle object, drawn at the value along the track.
    GameObject* handle = nullptr;
    void addListener(std::function<void(float)> action) { onValueChanged_.push_back(std::move(action)); }

private:
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace engine
