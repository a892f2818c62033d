// Procedural pictures and sound for the front end.
#include "content/scenes/front_end_art.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/texts/text_processing_component.h"

namespace content::front {

namespace {
float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Eases from 0 at edge0 to 1 at edge1 and stays flat outside them; halfway, t = 0.5 gives 0.25 * 2
// = 0.5. The edges must differ, since their distance is the divisor.
float smooth(float edge0, float edge1, float x) {
    const float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
}  // namespace

// Tests each pixel against shapes given in units of half the picture, so the emblem keeps its
// proportions at every size. Each call draws a new texture.
engine::TexturePtr logoTexture(int size) {
    auto tex = std::make_shared<engine::Texture>("deepline_logo", size, size);
    tex->repeat = false;
    const engine::Color ring = ui::palette::kAccent;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres mapped to -1..1; v grows with the row, and the shapes treat low rows
            // as the bottom.
            const float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(u * u + v * v);
            // Starts transparent. Later shapes paint over earlier ones, so the order of the tests
            // below matters.
            engine::Color c{0, 0, 0, 0};
            // The outer ring.
            const float ringA = smooth(0.80f, 0.83f, r) * (1 - smooth(0.93f, 0.96f, r));
            // The tunnel mouth: an arch over a floor line.
            const bool inArch = (v > -0.45f) && ((u * u + (v + 0.05f) * (v + 0.05f)) < 0.42f || v < -0.05f) &&
                                std::fabs(u) < 0.62f && v < 0.62f;
            if (inArch) c = {0.05f, 0.09f, 0.16f, 1};
            // The train's front with two lamps and a window.
            if (std::fabs(u) < 0.30f && v > -0.40f && v < 0.20f) c = {0.78f, 0.82f, 0.88f, 1};
            if (std::fabs(u) < 0.22f && v > -0.02f && v < 0.14f) c = {0.10f, 0.18f, 0.30f, 1};
            for (float lamp : {-0.18f, 0.18f})
                if ((u - lamp) * (u - lamp) + (v + 0.27f) * (v + 0.27f) < 0.0036f) c = {1.0f, 0.93f, 0.65f, 1};
            // The rails.
            if (v < -0.45f && v > -0.52f && std::fabs(u) < 0.7f) c = ring;
            // The rails' ends reach into the ring (r is about 0.87 at u = 0.7, v = -0.52). The
            // larger alpha keeps the ring's soft edge from cutting a translucent gap into them.
            if (ringA > 0) c = {ring.r, ring.g, ring.b, std::max(c.a, ringA)};
            tex->setPixel(x, y, c);
        }
    return tex;
}

engine::TexturePtr backdropTexture() {
    constexpr int w = 192, h = 108;
    auto tex = std::make_shared<engine::Texture>("front_backdrop", w, h);
    tex->repeat = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>(y) / (h - 1);
            // Both axes are divided by half the height, which keeps the rings round in the wide
            // picture; their centre lies at 35% of the rows.
            const float u = (x - w * 0.5f) / (h * 0.5f), v = (y - h * 0.35f) / (h * 0.5f);
            const float r = std::sqrt(u * u + v * v);
            // Faint rings, like tunnel segments seen from inside.
            const float rings = 0.035f * (0.5f + 0.5f * std::cos(r * 18.0f)) * (1 - smooth(0.2f, 1.6f, r));
            tex->setPixel(x, y,
                          {0.02f + 0.05f * t + rings, 0.03f + 0.07f * t + rings, 0.06f + 0.14f * t + rings * 1.5f, 1});
        }
    return tex;
}

engine::ClipPtr clickClip() {
    constexpr int rate = 44100;
    // 40 ms, or 1764 samples; multiplying first matters, as 40 / 1000 alone is 0 in integers.
    std::vector<float> samples(rate * 40 / 1000);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The sine starts at zero and the decay leaves about 0.4% of the level at the end, so
        // neither end of the clip jumps audibly.
        samples[i] = 0.35f * std::exp(-t * 140.0f) * std::sin(2.0f * std::numbers::pi_v<float> * 1900.0f * t);
    }
    return engine::AudioClip::create("ui_click", 1, rate, std::move(samples));
}

engine::GameObject& label(engine::GameObject& parent, std::string name, ui::Vec2 pos, ui::Vec2 size,
                          const std::string& id, std::string fallback, int fontSize, ui::Color color,
                          engine::Text::Align align, bool bold) {
    engine::GameObject& o =
        ui::text(parent, std::move(name), pos, size, std::move(fallback), fontSize, color, align, bold);
    // The translating component sits on the text's own object here, but on the "Text" child in
    // labelledButton.
    o.addComponent<game::TextProcessingComponent>().Id = id;
    return o;
}

engine::GameObject& labelledButton(engine::GameObject& parent, std::string name, ui::Vec2 pos, ui::Vec2 size,
                                   const std::string& id, std::string fallback, ui::Color color, int fontSize) {
    engine::GameObject& b = ui::button(parent, std::move(name), pos, size, std::move(fallback), color, fontSize);
    // Relies on ui::button making a child named "Text"; the lookup's result is used unchecked.
    b.childByName("Text")->addComponent<game::TextProcessingComponent>().Id = id;
    return b;
}

}  // namespace content::front
