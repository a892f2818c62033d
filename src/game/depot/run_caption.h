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
    // The caption's box grows with its text up to this width (canvas units); a text too long even for it
    // is set smaller, so that it stays on one line.
    float maxWidth = 900.0f;
    static constexpr int kMinFontSize = 18;

protected:
    // Runs when the depot shows the caption at the start of the run, with the final train and line.
    void start() override;
    // A window of another size draws the caption at another scale, where its glyphs round differently.
    void update() override;

private:
    void fitOnOneLine();

    int fullFontSize_ = 0;
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace game
