// A star ticker on a waiting text: one more "*" each second, starting again after the sixth.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class check_ : public engine::Component {
public:
    engine::Text* mainText = nullptr;  // the text of child 1, taken at start
    float Time_ = 0.0f;

protected:
    void start() override;
    void update() override;
};

}  // namespace game
