// Refreshes a real-time reflection probe every two seconds while reflections are on in the settings.
#pragma once

#include "engine/core/component.h"

namespace engine {
class ReflectionProbe;
}

namespace game {

class refl_update : public engine::Component {
public:
    engine::ReflectionProbe* mainComponent = nullptr;
    float Time_ = 0.0f;

protected:
    void start() override;
    void update() override;

private:
    bool reflectionsOn() const;
};

}  // namespace game
