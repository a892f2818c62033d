// The run drawn as a picture: speed (a line) and the limit in force (a step line) against the distance,
// the best run's speed beside it, stations as vertical marks, fines as red points, the axes labelled in
// km and km/h. Rows run top down.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "game/review/record_trace.h"
#include "game/review/run_trace.h"

namespace engine {
class Font;
}

namespace game {

struct PlotFrame {
    // The details page shows the plot at its own size (a pixel to a layout unit), so its labels read as
    // large as the page's text, which is set in this size too.
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 480;
    static constexpr int kLabelSize = 26;
    static constexpr int kLeft = 84, kRight = 30, kTop = 50, kBottom = 84;

    float maxDistance = 1000.0f;  // metres at the right end
    float maxSpeed = 100.0f;      // km/h at the top

    // The pixel column of a distance and the pixel row of a speed.
    int xOf(float metres) const;
    int yOf(float kmh) const;
};

inline constexpr engine::Color kPlotBackground{0.07f, 0.08f, 0.10f, 1.0f};
inline constexpr engine::Color kPlotSpeed{0.35f, 0.95f, 0.55f, 1.0f};
inline constexpr engine::Color kPlotLimit{1.0f, 0.78f, 0.15f, 1.0f};
inline constexpr engine::Color kPlotStation{0.35f, 0.6f, 1.0f, 1.0f};
inline constexpr engine::Color kPlotFine{1.0f, 0.12f, 0.12f, 1.0f};
inline constexpr engine::Color kPlotBest{0.85f, 0.45f, 1.0f, 1.0f};

struct PlotTexts {
    std::string km;            // the distance axis' unit
    std::string kmh;           // the speed axis' unit
    std::string speed, limit;  // the legend
    std::string best{};        // the legend's name for the best run
    std::string decimalSeparator = ".";
};

// The frame that holds the run, and the best run beside it when there is one.
PlotFrame plotFrameOf(const std::vector<TraceSample>& samples, const RecordTrace* best = nullptr);
// The best run, when given, is drawn in its own colour under the run's speed and named in the legend.
engine::TexturePtr drawRunPlot(const std::vector<TraceSample>& samples, const std::vector<TraceEvent>& events,
                               engine::Font& font, const PlotTexts& texts, const RecordTrace* best = nullptr);

}  // namespace game
