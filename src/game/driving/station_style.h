// The station's dress for the chosen line: of the dresses the scene gives, one for each line of the
// line table, the chosen line's is shown (none while no line is chosen), and the line's marks on the
// station (its badges on the name signs) take the line's colour.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {
class GameObject;
}

namespace game {

class Control_angar;

class station_style : public engine::Component {
public:
    Control_angar* ctrl_angar = nullptr;
    std::vector<engine::GameObject*> dresses;  // in the line table's order
    engine::MaterialPtr lineColour;

protected:
    void start() override;
    void update() override;

private:
    int32_t shown_ = -1;
};

}  // namespace game
