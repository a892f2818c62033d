// A veil over the whole screen (a black, translucent image, as the depot's line panel dims the hall under
// it) looks the same folded into what is under it as blended over it: the 3D world, the pictures and
// texts drawn before it darker, what is drawn after it untouched; folded, the UI shades no screen for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/kit/ui_kit.h"
#include "engine/backend/sdl/ui_renderer.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "fixture_scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

using engine::Color;
using engine::GameObject;

// Sets the folding for one draw and puts it back however the draw ends, so the other window tests draw
// as the game does.
class FoldingFor {
public:
    explicit FoldingFor(bool on) : was_(engine::sdl::UiRenderer::foldVeils) { engine::sdl::UiRenderer::foldVeils = on; }
    ~FoldingFor() { engine::sdl::UiRenderer::foldVeils = was_; }
    FoldingFor(const FoldingFor&) = delete;
    FoldingFor& operator=(const FoldingFor&) = delete;

private:
    bool was_;
};

// The fixture (3D boxes, a textured quad, a 3D text, a UI panel with a button and a label), then a canvas
// over it with a translucent picture and a text, the veil, and a picture and a text on the veil.
void buildVeiled(engine::Scene& scene, float veilAlpha) {
    fixture::build(scene);
    GameObject& canvas = content::ui::canvas(scene, "Veiled", 5);
    auto checks = std::make_shared<engine::Texture>("Checks", 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checks->setPixel(x, y, (x + y) % 2 ? Color{1, 1, 0, 0.6f} : Color{0, 1, 1, 1});
    content::ui::image(canvas, "before", {-500, -300}, {300, 200}, Color{1, 0.6f, 0.2f, 0.8f}, checks);
    content::ui::text(canvas, "before_text", {-500, 300}, {600, 100}, "under the veil", 48, Color::white());
    GameObject& veil = content::ui::fill(canvas, "veil");
    veil.addComponent<engine::Image>().color = {0, 0, 0, veilAlpha};
    content::ui::image(veil, "on_veil", {500, -300}, {300, 200}, Color{0.2f, 0.8f, 0.4f, 0.9f}, checks);
    content::ui::text(veil, "on_veil_text", {500, 300}, {600, 100}, "over the veil", 48, Color::white());
}

struct Drawn {
    engine::sdl::FramePixels pixels;
    double veiledCanvasScreens = 0.0;
};

Drawn draw(int quality, float veilAlpha, bool fold) {
    const FoldingFor scope(fold);
    WindowRun run;
    run.build("veiled", [&](engine::Scene& s) { buildVeiled(s, veilAlpha); });
    run.engine().quality().setLevel(quality, true);
    run.step(2);
    Drawn d;
    d.pixels = run.frame();
    run.backend().setCountPixels(true);
    run.step();
    for (const auto& p : run.backend().passPixels())
        if (p.pass == "ui Veiled")
            d.veiledCanvasScreens = static_cast<double>(p.pixels) / (WindowRun::kWidth * WindowRun::kHeight);
    return d;
}

TEST(WindowVeil, FoldedIntoWhatIsUnderItLooksAsBlendedOverIt) {
    struct Case {
        int quality;
        float alpha;
    };
    for (const Case c : {Case{0, 0.7f}, Case{3, 0.7f}, Case{5, 0.25f}}) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + ", veil " + std::to_string(c.alpha));
        const Drawn blended = draw(c.quality, c.alpha, false);
        const Drawn folded = draw(c.quality, c.alpha, true);
        const auto& a = blended.pixels.rgba;
        const auto& b = folded.pixels.rgba;
        ASSERT_EQ(a.size(), b.size());
        // Rounded once instead of twice: a step of the last bit, now and then two.
        size_t differing = 0, worst = 0, lit = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            for (size_t ch = 0; ch < 3; ++ch) {
                const size_t d = static_cast<size_t>(std::abs(a[i + ch] - b[i + ch]));
                differing += d > 1;
                worst = std::max(worst, d);
                lit += ch == 0 && a[i] + a[i + 1] + a[i + 2] > 60;
            }
        EXPECT_LE(worst, 2u);
        EXPECT_LT(differing, a.size() / 4 / 100);
        EXPECT_GT(lit, 20000u) << "the veiled world and the pictures are on the screen";
        // The veil costs the blended draw a whole screen; folded, only the canvas's pictures and texts.
        EXPECT_GT(blended.veiledCanvasScreens, 1.0);
        EXPECT_LT(folded.veiledCanvasScreens, 0.2);
    }
}

}  // namespace
}  // namespace gui
