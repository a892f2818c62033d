// Something a UI element draws; the pointer hits it when it is a raycast target.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
