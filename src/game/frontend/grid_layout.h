// Arranges the active children of its object in rows of cells, left to right, top to bottom,
// centred on the object: the language buttons of the language scene.
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace game {

class GridLayout : public engine::Component {
public:
    engine::Vec2 cellSize{320.0f, 140.0f};
    engine::Vec2 spacing{24.0f, 24.0f};
    int columns = 4;

    void arrange();

protected:
    void start() override { arrange(); }
    void update() override { arrange(); }
};

}  // namespace game
