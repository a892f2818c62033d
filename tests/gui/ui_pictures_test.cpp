// UI pictures in the window: opaque ones cover what is under them, translucent ones blend with it,
// a picture shown larger than itself keeps its texels, and one shown smaller is smoothed by its
// smaller copies instead of flickering between its stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/kit/ui_kit.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "window_fixture.h"

namespace gui {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Texture;

// Canvas units to window pixels: the canvas is laid out for 1920x1080, the window is 1280x720.
constexpr float kScale = static_cast<float>(WindowRun::kWidth) / 1920.0f;
int screenX(float canvasX) {
    return static_cast<int>(static_cast<float>(WindowRun::kWidth) * 0.5f + canvasX * kScale);
}
int screenY(float canvasY) {
    return static_cast<int>(static_cast<float>(WindowRun::kHeight) * 0.5f - canvasY * kScale);
}

void buildPictures(engine::Scene& scene) {
    GameObject& canvas = content::ui::canvas(scene, "Canvas");
    content::ui::image(canvas, "Under", {0, 0}, {1920, 1080}, {1, 0, 0, 1});

    // Four texels across, yellow on the left half and cyan on the right, shown 80 pixels a texel.
    auto halves = std::make_shared<Texture>("Halves", 4, 4);
    halves->fillRect(0, 0, 2, 4, {1, 1, 0, 1});
    halves->fillRect(2, 0, 2, 4, {0, 1, 1, 1});
    halves->repeat = false;
    content::ui::image(canvas, "Magnified", {-600, 200}, {480, 480}, Color::white(), halves);

    content::ui::image(canvas, "TranslucentPlain", {0, 200}, {300, 300}, {0, 0, 1, 0.5f});

    auto veil = std::make_shared<Texture>("Veil", 8, 8);
    veil->fill({1, 1, 1, 0.25f});
    content::ui::image(canvas, "TranslucentPicture", {500, 200}, {300, 300}, Color::white(), veil);

    // Stripes one texel wide, shown at a third of their size.
    auto stripes = std::make_shared<Texture>("Stripes", 256, 256);
    for (int x = 0; x < 256; x += 2) stripes->fillRect(x, 0, 1, 256, {0, 0, 0, 1});
    content::ui::image(canvas, "Minified", {-300, -250}, {120, 120}, Color::white(), stripes);

    // An opaque picture under a translucent colour: the colour still shows over it.
    content::ui::image(canvas, "Tinted", {300, -250}, {300, 300}, {1, 1, 1, 0.5f}, halves);
}

TEST(WindowUi, PicturesCoverOrBlendAsTheirAlphaSays) {
    WindowRun run;
    run.build("pictures", buildPictures);
    run.step(2);
    const auto& f = run.frame();
    auto expectPixel = [&](float canvasX, float canvasY, int r, int g, int b, const char* what) {
        SCOPED_TRACE(what);
        const Rgb p = pixelAt(f, screenX(canvasX), screenY(canvasY));
        EXPECT_NEAR(p.r, r, 2);
        EXPECT_NEAR(p.g, g, 2);
        EXPECT_NEAR(p.b, b, 2);
    };
    // The middle of the magnified picture's first and last texel columns.
    expectPixel(-600 - 180, 200, 255, 255, 0, "an opaque picture, magnified, left half");
    expectPixel(-600 + 180, 200, 0, 255, 255, "an opaque picture, magnified, right half");
    expectPixel(0, 200, 128, 0, 128, "half a blue over the red");
    expectPixel(500, 200, 255, 64, 64, "a quarter of white over the red");
    expectPixel(300 - 112, -250, 255, 128, 0, "half the yellow over the red");

    // Every pixel of the shrunken stripes is their mean grey: no stripe shows through.
    int lowest = 255, highest = 0;
    for (int y = screenY(-250) - 30; y <= screenY(-250) + 30; y += 3)
        for (int x = screenX(-300) - 30; x <= screenX(-300) + 30; ++x) {
            const Rgb p = pixelAt(f, x, y);
            lowest = std::min(lowest, p.g);
            highest = std::max(highest, p.g);
        }
    EXPECT_GT(lowest, 100);
    EXPECT_LT(highest, 155);
}

}  // namespace
}  // namespace gui
