// The scrolling information line: its text runs right to left, then the clock shows for seven seconds.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct StationClock;

class information_bar : public engine::Component {
public:
    engine::RectTransform* mainText = nullptr;
    engine::Vec3 startPosition{0.0f};
    engine::Text* textForm = nullptr;    // written directly by the line builder
    StationClock* timeScript = nullptr;  // the station clock (game::time)
    float counter = 0.0f;
    std::string prevText;
    bool canGo = true;

    static constexpr float kScrollSpeed = 50.0f;
    static constexpr float kClockTime = 7.0f;

    // Takes the text now in textForm as the text of the next scrolling pass.
    void updateLastText();

protected:
    void start() override;
    void update() override;

private:
    // Whether the line's text has run out past the left end of the strip that shows it. Its box is wider
    // than any text, so that a line never wraps: what counts is the text's own extent.
    bool scrolledOut();

    std::string measured_;  // the text whose extent is known
    float extent_ = 0.0f;
};

}  // namespace game
