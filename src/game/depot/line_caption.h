// Shows a line's translated name on a text when it starts (the line panel's entries).
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class line_caption : public engine::Component {
public:
    int line = 1;  // a line of the line table
    engine::Text* label = nullptr;

protected:
    void start() override;
};

}  // namespace game
