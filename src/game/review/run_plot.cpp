// The run's plot, drawn pixel by pixel into a texture.
#include "game/review/run_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/texture_text.h"

namespace game {

namespace {

// Draws a run into a texture: distance along the bottom, speed up the left, with the limit,
// stations, fines and, where given, the best run's speed. plotFrameOf first chooses the scales
// from the samples of both runs, and xOf and yOf then place everything by them, so the curves can
// be compared point by point. drawRunPlot paints from back to front; later strokes cover earlier
// ones, so the order of its steps decides what stays visible.
constexpr engine::Color kAxis{0.85f, 0.87f, 0.9f, 1.0f};
constexpr engine::Color kGrid{0.2f, 0.22f, 0.26f, 1.0f};
constexpr int kLabelSize = PlotFrame::kLabelSize;

// Bresenham's line in whole numbers, for any direction. dy is kept negative, and err tells which
// axis is due; when both tests pass, the step is diagonal. From (0,0) to (4,2) it visits (0,0),
// (1,1), (2,1), (3,2) and (4,2). Both ends are drawn, so a line of no length still leaves a dot.
void line(engine::Texture& t, int x0, int y0, int x1, int y1, const engine::Color& c, int thickness = 1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        t.fillRect(x0, y0, thickness, thickness, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void disc(engine::Texture& t, int cx, int cy, int r, const engine::Color& c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) t.setPixel(cx + x, cy + y, c);
}

// Takes the sample at or before the distance, without interpolating. A distance past the end gives
// the last sample, one below zero the first, and a run without samples 0. Speeds are stored in
// tenths: 453 is 45.3 km/h.
float speedAt(const std::vector<TraceSample>& samples, float metres) {
    if (samples.empty()) return 0.0f;
    const auto i = std::min(samples.size() - 1, static_cast<size_t>(std::max(0.0f, metres / run_trace::kStep)));
    return samples[i].speedTenths / 10.0f;
}

// A step of 1, 2 or 5 times a power of ten that gives about `wanted` ticks.
float tickStep(float range, int wanted) {
    // The range must be above zero for the logarithm; plotFrameOf sees to that. A range of 100
    // with 5 ticks wanted gives raw = 20, p = 10 and a step of 20; a range of 3.7 with 10 wanted
    // gives raw = 0.37, p = 0.1 and a step of 0.5.
    const float raw = range / static_cast<float>(wanted);
    const float p = std::pow(10.0f, std::floor(std::log10(raw)));
    for (float m : {1.0f, 2.0f, 5.0f})
        if (raw <= m * p) return m * p;
    // Reached when raw lies above 5 times p: 7 becomes 10.
    return 10.0f * p;
}

std::string number(float value, const std::string& separator) {
    // Ticks are sums of float steps, so a value this close to a whole number is written as one.
    if (std::fabs(value - std::round(value)) < 1e-3f) return std::to_string(std::lround(value));
    std::string s = std::to_string(std::lround(value * 10.0f));
    // Keeps a digit before the separator: 0.5 becomes "5", then "05", and is split into 0 and 5.
    if (s.size() < 2) s.insert(0, "0");
    return s.substr(0, s.size() - 1) + separator + s.back();
}

}  // namespace

// The width is one less than the count of pixels, so distance 0 falls on the first column and
// maxDistance on the last. Anything beyond is held at the edge.
int PlotFrame::xOf(float metres) const {
    const float w = static_cast<float>(kWidth - kLeft - kRight - 1);
    return kLeft + static_cast<int>(std::lround(std::clamp(metres / maxDistance, 0.0f, 1.0f) * w));
}

// Rows count downwards, so the speed is subtracted: maxSpeed lands on row kTop and 0 on the lowest
// row of the plot.
int PlotFrame::yOf(float kmh) const {
    const float h = static_cast<float>(kHeight - kTop - kBottom - 1);
    return kHeight - kBottom - 1 - static_cast<int>(std::lround(std::clamp(kmh / maxSpeed, 0.0f, 1.0f) * h));
}

PlotFrame plotFrameOf(const std::vector<TraceSample>& samples, const RecordTrace* best) {
    PlotFrame f;
    // A kilometre at least, so the ticks stay in tenths of a kilometre.
    f.maxDistance = std::max(1000.0f, static_cast<float>(samples.size()) * run_trace::kStep);
    // The starting value gives even a slow or empty run a scale up to 100: 90 plus 5, rounded up
    // to whole tens. A top of 96 gives 110.
    float top = 90.0f;
    for (const TraceSample& s : samples) top = std::max({top, s.speedTenths / 10.0f, static_cast<float>(s.limit)});
    if (best) {
        // Without this a longer or faster best run would be flattened against the edge by the
        // clamping in xOf and yOf.
        f.maxDistance = std::max(f.maxDistance, best->length());
        for (float v : best->speedKmh) top = std::max(top, v);
    }
    // A little room above the highest limit or speed, in whole tens.
    f.maxSpeed = std::ceil((top + 5.0f) / 10.0f) * 10.0f;
    return f;
}

engine::TexturePtr drawRunPlot(const std::vector<TraceSample>& samples, const std::vector<TraceEvent>& events,
                               engine::Font& font, const PlotTexts& texts, const RecordTrace* best) {
    // A best run without samples has nothing to draw, nor to name in the legend.
    if (best && best->speedKmh.empty()) best = nullptr;
    const PlotFrame f = plotFrameOf(samples, best);
    auto t = std::make_shared<engine::Texture>("run_plot", PlotFrame::kWidth, PlotFrame::kHeight);
    t->repeat = false;
    t->fill(kPlotBackground);
    // y1 is the upper edge and the smaller number; the loops below count from it down to y0.
    const int x0 = f.xOf(0.0f), x1 = f.xOf(f.maxDistance), y0 = f.yOf(0.0f), y1 = f.yOf(f.maxSpeed);

    // The grid and the ticks: km/h up the left, km along the bottom.
    const float vStep = tickStep(f.maxSpeed, 5);
    // The small allowance keeps the last tick when the added steps overshoot by a rounding error.
    for (float v = 0.0f; v <= f.maxSpeed + 1e-3f; v += vStep) {
        const int y = f.yOf(v);
        line(*t, x0, y, x1, y, kGrid);
        const std::string s = number(v, texts.decimalSeparator);
        engine::drawTextInto(*t, font, s, static_cast<float>(x0 - 8) - engine::textWidth(font, s, kLabelSize),
                             y + kLabelSize / 2 - 1, kLabelSize, kAxis);
    }
    const float kmStep = tickStep(f.maxDistance / 1000.0f, 10);
    // Ticks are counted in kilometres while the frame holds metres, hence the factor.
    for (float km = 0.0f; km * 1000.0f <= f.maxDistance + 1e-3f; km += kmStep) {
        const int x = f.xOf(km * 1000.0f);
        line(*t, x, y1, x, y0, kGrid);
        const std::string s = number(km, texts.decimalSeparator);
        engine::drawTextInto(*t, font, s, static_cast<float>(x) - engine::textWidth(font, s, kLabelSize) / 2.0f,
                             y0 + 8 + kLabelSize, kLabelSize, kAxis);
    }
    engine::drawTextInto(*t, font, texts.kmh, 8.0f, y1 - 14, kLabelSize, kAxis);
    engine::drawTextInto(*t, font, texts.km, static_cast<float>(x1) - engine::textWidth(font, texts.km, kLabelSize),
                         y0 + 2 * kLabelSize + 16, kLabelSize, kAxis);

    // Stations as vertical marks.
    for (const TraceEvent& e : events)
        if (e.kind == TraceEventKind::Station) {
            const int x = f.xOf(e.distance);
            // Dashes of 4 pixels, both ends included, every 6 rows; the min stops the last one at
            // the bottom axis.
            for (int y = y1; y <= y0; y += 6) line(*t, x, y, x, std::min(y0, y + 3), kPlotStation);
        }

    // The best run's speed under this run's lines.
    if (best)
        for (size_t i = 1; i < best->speedKmh.size(); ++i)
            line(*t, f.xOf(static_cast<float>(i - 1) * best->stepMetres), f.yOf(best->speedKmh[i - 1]),
                 f.xOf(static_cast<float>(i) * best->stepMetres), f.yOf(best->speedKmh[i]), kPlotBest, 2);

    // The limit as a step line, then the speed over it.
    for (size_t i = 1; i < samples.size(); ++i) {
        // This run's samples lie kStep apart; the best run above uses the step from its own
        // record, which may differ.
        const int xa = f.xOf(static_cast<float>(i - 1) * run_trace::kStep);
        const int xb = f.xOf(static_cast<float>(i) * run_trace::kStep);
        const int ya = f.yOf(samples[i - 1].limit), yb = f.yOf(samples[i].limit);
        // The old limit is held up to the next sample and only then changes upright, so that no
        // slope suggests limits in between.
        line(*t, xa, ya, xb, ya, kPlotLimit, 2);
        if (ya != yb) line(*t, xb, ya, xb, yb, kPlotLimit, 2);
    }
    for (size_t i = 1; i < samples.size(); ++i)
        line(*t, f.xOf(static_cast<float>(i - 1) * run_trace::kStep), f.yOf(samples[i - 1].speedTenths / 10.0f),
             f.xOf(static_cast<float>(i) * run_trace::kStep), f.yOf(samples[i].speedTenths / 10.0f), kPlotSpeed, 2);

    // Fines as red points on the speed line, where they were taken.
    for (const TraceEvent& e : events)
        if (isFine(e.kind)) disc(*t, f.xOf(e.distance), f.yOf(speedAt(samples, e.distance)), 5, kPlotFine);

    // The axes, and the legend above the plot.
    line(*t, x0, y1, x0, y0, kAxis);
    // Drawn after the curves, so a speed or limit of 0 does not hide the bottom axis.
    line(*t, x0, y0, x1, y0, kAxis);
    // The legend shares its row with the km/h caption at the left, so it starts well to the right
    // of the axis.
    float lx = static_cast<float>(x0 + 90);
    const int ly = y1 - 14;
    // Each swatch level with the middle of its word's small letters.
    const int swatchY = ly - kLabelSize / 3;
    t->fillRect(static_cast<int>(lx), swatchY, 30, 4, kPlotSpeed);
    // Moves past the swatch and its gap (40), the word, and 30 more: a word 50 wide puts the next
    // swatch 120 further on.
    lx += 40.0f + engine::drawTextInto(*t, font, texts.speed, lx + 40.0f, ly, kLabelSize, kAxis) + 30.0f;
    t->fillRect(static_cast<int>(lx), swatchY, 30, 4, kPlotLimit);
    lx += 40.0f + engine::drawTextInto(*t, font, texts.limit, lx + 40.0f, ly, kLabelSize, kAxis) + 30.0f;
    if (best) {
        t->fillRect(static_cast<int>(lx), swatchY, 30, 4, kPlotBest);
        engine::drawTextInto(*t, font, texts.best, lx + 40.0f, ly, kLabelSize, kAxis);
    }
    t->touch();
    return t;
}

}  // namespace game
