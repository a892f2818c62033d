// A development aid: clears the whole settings store when asked to.
#pragma once

#include "engine/core/component.h"

namespace game {

class SettingsResetHelper : public engine::Component {
public:
    bool resetSettings = false;

protected:
    void update() override;
};

}  // namespace game
