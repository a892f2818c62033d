// The line's generated textures.
#include "content/general/line/art/line_textures.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/core/engine.h"

namespace content::line {

namespace {

using engine::Color;
using engine::TexturePtr;

// Paints the line's surface images in memory, from small square canvases up to the set that
// makeLineTextures returns. Four painters cover the recurring looks and take names, colours and
// sometimes a seed, while the one-off images are drawn directly in makeLineTextures. Nothing is
// shared between textures: each random pattern seeds its own generator, so adding or reordering
// textures leaves the others' patterns alone. Patterns are fitted to the canvas size so that they
// can repeat over long surfaces.
TexturePtr blank(const std::string& name, int size) {
    return std::make_shared<engine::Texture>(name, size, size);
}

// Clamping lets callers brighten with factors above 1: a 0.92 channel drifted by 1.05 and glazed
// by 1.08 would reach 1.04 and is held at 1. Alpha passes through unchanged.
Color shade(const Color& c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

// Glazed tiles: a slight colour drift from tile to tile, grout lines, staggered rows when asked.
TexturePtr tiles(const std::string& name, Color tile, Color grout, int across, int down, bool staggered,
                 unsigned seed) {
    const int size = 128;
    auto t = blank(name, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> drift(0.93f, 1.05f);
    // Integer division, so down must divide 128 or the last pixel rows stay unpainted, and across
    // must divide it for the pattern to repeat evenly. With 8 across and 16 down a tile is 16 by 8
    // pixels.
    const int w = size / across, h = size / down;
    for (int row = 0; row < down; ++row) {
        const int offset = staggered && (row % 2) ? w / 2 : 0;
        // Starts one column early to fill the gap a staggered row leaves on the left: with w 16
        // and offset 8, column -1 spans x -8 to 7 and its visible half is painted. Column 7 is cut
        // off at 128.
        for (int col = -1; col <= across; ++col) {
            const Color c = shade(tile, drift(rng));
            const int x0 = col * w + offset;
            for (int y = row * h; y < (row + 1) * h; ++y)
                for (int x = std::max(0, x0); x < std::min(size, x0 + w); ++x) {
                    // Grout goes on two sides of a tile only; the neighbouring tiles, or the next
                    // repeat, supply the other two, which keeps joints one pixel wide.
                    const bool line = y == row * h || x == x0;
                    // A little light at the top edge of each tile reads as glaze.
                    const float glaze = y - row * h == 1 ? 1.08f : 1.0f;
                    t->setPixel(x, y, line ? grout : shade(c, glaze));
                }
        }
    }
    return t;
}

// Polished stone: a base colour with soft veins.
TexturePtr marble(const std::string& name, Color base, Color vein, unsigned seed) {
    const int size = 128;
    auto t = blank(name, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> phase(0.0f, 6.283f);
    const float p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
    std::uniform_real_distribution<float> grain(-0.03f, 0.03f);
    // One full sine cycle over 128 pixels. Multipliers of x and y must stay whole numbers,
    // otherwise the pattern breaks at the texture's edge.
    constexpr float k = 6.283f / 128.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Periodic in both directions so the texture tiles without seams.
            const float turb =
                std::sin(x * k * 2 + p2) * 0.8f + std::sin(y * k * 3 + p3) * 0.6f + std::sin((x + y) * k + p1) * 0.5f;
            // The high power turns broad waves into thin veins: a sine of 0.9 gives about 0.28,
            // while 0.5 gives almost nothing.
            const float v = std::pow(std::abs(std::sin((x * k + y * k * 2) + turb * 1.7f + p1)), 12.0f);
            const float g = grain(rng);
            Color c = base + (vein - base) * v;
            // The same grain is added to all three channels, so it varies brightness without
            // tinting the stone.
            t->setPixel(x, y, {c.r + g, c.g + g, c.b + g, 1.0f});
        }
    return t;
}

// Granite slabs in a checker of two stones.
TexturePtr granite(const std::string& name, Color a, Color b, int slabs, unsigned seed) {
    const int size = 128;
    auto t = blank(name, size);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> speck(-0.08f, 0.08f);
    const int s = size / slabs;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With 4 slabs s is 32, so pixel (40, 10) falls in slab (1, 0), an odd sum, and takes
            // colour b. An even slab count keeps the checker alternating across repeats.
            const bool odd = ((x / s) + (y / s)) % 2;
            const Color c = odd ? b : a;
            const float n = speck(rng);
            const bool joint = x % s == 0 || y % s == 0;
            // Speckle is added without clamping, so base colours need to stay at least 0.08 away
            // from 0 and 1.
            t->setPixel(x, y, joint ? shade(c, 0.6f) : Color{c.r + n, c.g + n, c.b + n, 1.0f});
        }
    return t;
}

// A header band: a field with a border line near both edges.
TexturePtr header(const std::string& name, Color field, Color border) {
    const int size = 128;
    auto t = blank(name, size);
    t->fill(field);
    t->fillRect(0, 10, size, 6, border);
    // Covers rows 112 to 117, leaving the same 10-row margin as the first border.
    t->fillRect(0, size - 16, size, 6, border);
    // Bars 4 wide sit centred in 32-pixel steps, 14 pixels free on each side, so their spacing
    // holds across repeats.
    for (int x = 0; x < size; x += 32) t->fillRect(x + 14, 40, 4, 48, shade(border, 0.85f));
    return t;
}

LineTextures makeLineTextures() {
    LineTextures t;
    const Color grout{0.55f, 0.55f, 0.52f, 1.0f};
    t.walls = {
        tiles("wall_white_tiles", {0.92f, 0.92f, 0.88f, 1}, grout, 8, 16, true, 11),
        tiles("wall_cream_tiles", {0.90f, 0.84f, 0.68f, 1}, grout, 8, 16, true, 12),
        tiles("wall_blue_tiles", {0.38f, 0.55f, 0.78f, 1}, {0.85f, 0.85f, 0.85f, 1}, 8, 8, false, 13),
        tiles("wall_green_tiles", {0.42f, 0.66f, 0.52f, 1}, {0.80f, 0.82f, 0.78f, 1}, 8, 16, true, 14),
        tiles("wall_ochre_tiles", {0.80f, 0.60f, 0.30f, 1}, {0.35f, 0.28f, 0.20f, 1}, 4, 8, false, 15),
        marble("wall_white_marble", {0.88f, 0.87f, 0.84f, 1}, {0.55f, 0.55f, 0.58f, 1}, 16),
        marble("wall_pink_marble", {0.82f, 0.66f, 0.62f, 1}, {0.55f, 0.35f, 0.33f, 1}, 17),
        marble("wall_grey_marble", {0.55f, 0.56f, 0.58f, 1}, {0.85f, 0.85f, 0.86f, 1}, 18),
        marble("wall_dark_marble", {0.18f, 0.17f, 0.17f, 1}, {0.62f, 0.60f, 0.55f, 1}, 19),
        marble("wall_yellow_marble", {0.86f, 0.78f, 0.52f, 1}, {0.62f, 0.50f, 0.30f, 1}, 20),
    };
    t.platforms = {
        granite("platform_grey_black", {0.55f, 0.55f, 0.56f, 1}, {0.16f, 0.16f, 0.17f, 1}, 4, 21),
        granite("platform_red_grey", {0.55f, 0.32f, 0.28f, 1}, {0.50f, 0.50f, 0.50f, 1}, 4, 22),
        granite("platform_light", {0.78f, 0.76f, 0.70f, 1}, {0.66f, 0.64f, 0.58f, 1}, 2, 23),
    };
    t.headers = {
        header("header_dark_gold", {0.12f, 0.12f, 0.14f, 1}, {0.85f, 0.68f, 0.25f, 1}),
        header("header_light_red", {0.86f, 0.84f, 0.78f, 1}, {0.62f, 0.12f, 0.12f, 1}),
    };

    // The lining: cast-iron segments in rings, two rings to a repeat along the track (v), their
    // flanges' joints with a row of bolts, and the joints between a ring's segments staggered from
    // ring to ring (u runs round the tunnel).
    {
        const int size = 128;
        t.tunnelLining = blank("tunnel_lining", size);
        std::mt19937 rng(31);
        std::uniform_real_distribution<float> n(-0.04f, 0.04f);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Rust and soot in broad soft patches over a fine grain.
                const float patch = 0.06f * std::sin(x * 0.09f + 1.3f) * std::sin(y * 0.07f + 0.4f);
                const float g = 0.92f + patch + n(rng);
                t.tunnelLining->setPixel(x, y, {g, g * 0.97f, g * 0.93f, 1});
            }
        const Color joint{0.45f, 0.44f, 0.42f, 1}, bolt{1.0f, 0.98f, 0.94f, 1};
        for (int ring : {32, 96}) {
            t.tunnelLining->fillRect(0, ring - 1, size, 3, joint);
            for (int x = 4; x < size; x += 16) t.tunnelLining->fillRect(x, ring - 4, 2, 2, bolt);
        }
        for (int x : {40, 104}) t.tunnelLining->fillRect(x, 33, 2, 62, joint);
        t.tunnelLining->fillRect(72, 97, 2, 31, joint);
        t.tunnelLining->fillRect(72, 0, 2, 31, joint);
    }
    // Ribs along the strip, felt underfoot, in the warning yellow; pale, so that a tint could change it.
    t.tactile = blank("platform_tactile", 32);
    t.tactile->fill({0.95f, 0.80f, 0.20f, 1});
    for (int y = 0; y < 32; y += 8) t.tactile->fillRect(0, y, 32, 3, {0.72f, 0.58f, 0.12f, 1});

    // The light box's poster: a sky-blue field with a bold band, readable as an advert from the cab.
    t.adsPoster = blank("ads_poster", 64);
    t.adsPoster->fill({0.20f, 0.55f, 0.85f, 1});
    t.adsPoster->fillRect(0, 40, 64, 14, {0.98f, 0.85f, 0.20f, 1});
    t.adsPoster->fillRect(8, 10, 20, 22, {0.95f, 0.95f, 0.95f, 1});
    return t;
}

}  // namespace

const LineTextures& lineTextures(engine::Engine& engine) {
    return *engine.resources().get<LineTextures>("line/textures",
                                                 [] { return std::make_shared<LineTextures>(makeLineTextures()); });
}

}  // namespace content::line
