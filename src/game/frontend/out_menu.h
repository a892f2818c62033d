// The transit scene "Out": shows the unloading message while the way back to the menu loads.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace game {

class out_menu : public engine::Component {
public:
    engine::Text* unloadingText = nullptr;

protected:
    void start() override;
};

}  // namespace game
