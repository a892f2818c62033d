// Shows a line's translated name on a text when it starts (the line panel's entries).
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class line_caption : public engine::Component {
public:
    int line = 1;  // 1 to 5
    engine::Text* label = nullptr;

    // The text id of a line's name, "@line_1_name" for line 1.
    static std::string nameId(int line);

protected:
    void start() override;
};

}  // namespace game
