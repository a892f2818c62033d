// The run's caption: which train runs on which line, filled in when the run starts.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace game {

class Control_angar;
class trains_rotator;

class run_caption : public engine::Component {
public:
    Control_angar* depot = nullptr;
    trains_rotator* catalogue = nullptr;
    engine::Text* label = nullptr;

protected:
    // Runs when the depot shows the caption at the start of the run, with the final train and line.
    void start() override;
};

}  // namespace game
