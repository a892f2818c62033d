// Drawing the lines' map.
#include "game/cab/saloon_line_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/texture_text.h"
#include "game/shared/line_table.h"
#include "game/texts/hub_text.h"

namespace game {

namespace {

using engine::Color;
using engine::Texture;

// Paints the map of all lines into one texture, once, when the component starts. rowsOfLines
// gathers numbers, colours and translated names; draw then gives each line a band of equal height
// with a badge, a name, a coloured strip and its stations. stationXs places both the station marks
// and, through labelsOf, their names, so the two stay aligned. Coordinates run downwards from the
// top until draw flips the finished rows.
constexpr int kMargin = 14;
constexpr int kStripStart = saloon_line_map::kLabelsFrom + 10, kStripEnd = saloon_line_map::kWidth - 30;
constexpr int kBadgeRadius = 26;
constexpr Color kPaper{0.97f, 0.97f, 0.94f, 1}, kInk{0.12f, 0.12f, 0.14f, 1}, kPale{0.55f, 0.55f, 0.56f, 1};

void disc(Texture& t, float cx, float cy, float r, Color c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            // The box around the disc may reach past the picture, so pixels outside it are
            // skipped.
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Coverage falls from 1 to 0 across the one pixel around the rim, which smooths the
            // edge: with r = 8, a pixel centre 8.2 away is blended at 0.3.
            const float cover = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const Color under = t.pixel(x, y);
            t.setPixel(x, y, under + (c - under) * cover);
        }
}

void centred(Texture& t, engine::Font& font, const std::string& s, float cx, int baseline, int size, Color c) {
    engine::drawTextInto(t, font, s, cx - engine::textWidth(font, s, size) * 0.5f, baseline, size, c);
}

}  // namespace

std::vector<saloon_line_map::Row> saloon_line_map::rowsOfLines() {
    std::vector<Row> rows;
    for (int n = 1; n <= kLineCount; ++n) {
        // Line numbers start at 1, and lineInfo must know every number up to kLineCount, as its
        // result is dereferenced unchecked.
        const LineInfo& line = *lineInfo(n);
        Row row{n, line.badge, hubText(engine(), hub_, line.nameId()), {}};
        for (int i = 0; i < line.stationCount(); ++i)
            row.stations.push_back(
                {hubText(engine(), hub_, line.stationNameId(i)), line.stations[static_cast<size_t>(i)].passThrough});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<float> saloon_line_map::stationXs(int count) {
    std::vector<float> xs;
    const float from = kStripStart + 12.0f, to = kStripEnd - 12.0f;
    // Five stations sit at 0, 1/4, 1/2, 3/4 and 1 of the span; a single one takes the middle,
    // which also avoids dividing by zero.
    for (int i = 0; i < count; ++i)
        xs.push_back(count == 1 ? (from + to) * 0.5f : from + (to - from) * static_cast<float>(i) / (count - 1));
    return xs;
}

// Shrinks first and cuts second: the size drops step by step to smallest, and only a text still
// too wide there loses characters. When size equals smallest it goes straight to cutting.
saloon_line_map::Fitted saloon_line_map::fit(engine::Font& font, const std::string& text, int width, int size,
                                             int smallest) {
    int s = size;
    while (s > smallest && engine::textWidth(font, text, s) > static_cast<float>(width)) --s;
    if (engine::textWidth(font, text, s) <= static_cast<float>(width)) return {text, s};
    // Cut whole characters off the end (a character's continuation bytes with it) until the text and its
    // ellipsis fit.
    std::string cut = text;
    const std::string ellipsis = "\u2026";
    while (!cut.empty()) {
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
        // The inner loop has dropped the continuation bytes, so this removes the lead byte;
        // stopping between the two would leave broken UTF-8.
        if (!cut.empty()) cut.pop_back();
        if (engine::textWidth(font, cut + ellipsis, s) <= static_cast<float>(width)) return {cut + ellipsis, s};
    }
    // Not even one character fits, so the ellipsis stands alone, even if it is wider than the
    // room.
    return {ellipsis, s};
}

int saloon_line_map::labelRows(int stations) {
    return stations > 12 ? 3 : 2;
}

std::vector<saloon_line_map::Label> saloon_line_map::labelsOf(engine::Font& font, const Row& row) {
    const std::vector<float> xs = stationXs(static_cast<int>(row.stations.size()));
    const float pitch = xs.size() > 1 ? xs[1] - xs[0] : static_cast<float>(kStripEnd - kStripStart);
    // Neighbours in one staggered row are this many stations apart: at a pitch of 40 with 3 rows,
    // a name gets 120 less a gap of 8, so 112.
    const int staggered = labelRows(static_cast<int>(row.stations.size()));
    // Each name's room: its share of its staggered row, clear of the badge and the picture's edge.
    const float share = pitch * static_cast<float>(staggered) - 8.0f;
    std::vector<std::pair<float, float>> rooms;
    for (float x : xs)
        rooms.emplace_back(std::max(x - share * 0.5f, static_cast<float>(kLabelsFrom)),
                           std::min(x + share * 0.5f, static_cast<float>(kWidth - 4)));
    auto width = [&](size_t i) { return static_cast<int>(rooms[i].second - rooms[i].first); };
    // All of a line's names in one size: the largest at which every one fits its room.
    int size = kLargestLabel;
    // Each name starts from the size the earlier ones left, so it can only fall: names that alone
    // would settle at 16, 13 and 15 give 13.
    for (size_t i = 0; i < row.stations.size(); ++i)
        size = std::min(size, fit(font, row.stations[i].name, width(i), size, kSmallestLabel).size);
    std::vector<Label> out;
    for (size_t i = 0; i < row.stations.size(); ++i) {
        // Equal bounds keep the common size; a name too wide for it is cut instead.
        const Fitted f = fit(font, row.stations[i].name, width(i), size, size);
        const float w = engine::textWidth(font, f.text, f.size);
        // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
        // requires, when a text is wider than its room.
        const float x = std::clamp(xs[i] - w * 0.5f, rooms[i].first, std::max(rooms[i].first, rooms[i].second - w));
        out.push_back({f.text, f.size, x, w, static_cast<int>(i) % staggered});
    }
    return out;
}

void saloon_line_map::draw(Texture& t, engine::Font& font, const std::vector<Row>& rows) {
    t.fill(kPaper);
    // At least 1, so that an empty list does not divide by zero below.
    const int n = std::max<int>(1, static_cast<int>(rows.size()));
    const float rowHeight = static_cast<float>(t.height() - 2 * kMargin) / static_cast<float>(n);
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const float top = kMargin + rowHeight * static_cast<float>(r);
        const float strip = top + 46.0f;
        // The badge and the line's name over the strip's start.
        disc(t, kMargin + kBadgeRadius, strip, kBadgeRadius, row.colour);
        centred(t, font, std::to_string(row.number), kMargin + kBadgeRadius, static_cast<int>(strip + 10), 28,
                Color::white());
        const Fitted name = fit(font, row.name, kStripEnd - kStripStart, 20, 14);
        engine::drawTextInto(t, font, name.text, kStripStart, static_cast<int>(top + 26), name.size, kInk);
        t.fillRect(kStripStart, static_cast<int>(strip) - 4, kStripEnd - kStripStart, 8, row.colour);
        // The stations along it, their names below it in staggered rows.
        const std::vector<float> xs = stationXs(static_cast<int>(row.stations.size()));
        const std::vector<Label> labels = labelsOf(font, row);
        for (size_t i = 0; i < row.stations.size(); ++i) {
            const bool through = row.stations[i].passThrough;
            disc(t, xs[i], strip, 8.0f, through ? kPale : row.colour);
            // Paper over the larger disc leaves a ring 3 wide; stations where trains stop also get
            // a centre dot, pass-through ones stay hollow and pale.
            disc(t, xs[i], strip, 5.0f, kPaper);
            if (!through) disc(t, xs[i], strip, 2.5f, row.colour);
            const Label& l = labels[i];
            engine::drawTextInto(t, font, l.text, l.x, static_cast<int>(strip + 24.0f + 16.0f * l.line), l.size,
                                 through ? kPale : kInk);
        }
    }
    // Anything drawn after this would come out upside down against the rest.
    t.flipRows();
    t.touch();
}

void saloon_line_map::start() {
    requireLinks({{"picture", picture}});
    draw(*picture, engine().font(), rowsOfLines());
}

}  // namespace game
