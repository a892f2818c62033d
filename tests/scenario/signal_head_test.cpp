// The block signal's head as the driver sees it on the real driving scene: one lamp glows at a time, the
// one the cab's signal display names.
#include <gtest/gtest.h>

#include <vector>

#include "driving_test_support.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/driving/sign_control.h"
#include "game/driving/signal_state.h"

namespace {

// The drawn parts of a lamp that glow.
int glowingGlass(const engine::GameObject& lamp) {
    std::vector<engine::MeshRenderer*> drawn;
    lamp.getComponentsInChildren<engine::MeshRenderer>(drawn, false);
    int glowing = 0;
    for (const engine::MeshRenderer* r : drawn) {
        const engine::Color e = r->material() ? r->material()->emission : engine::Color::black();
        if (r->isActiveAndEnabled() && e.r + e.g + e.b > 0.0f) ++glowing;
    }
    return glowing;
}

}  // namespace

TEST(SignalHead, OneLampGlowsThroughTheCycleAndItIsTheOneTheDisplayNames) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    auto& signal = *h.engine().scenes().findObjectOfType<game::sign_control>(true);
    auto& display = *h.engine().scenes().findObjectOfType<game::signal_state>(true);
    const engine::GameObject& green = signal.greenLight->gameObject();
    const engine::GameObject& red = signal.redLight->gameObject();

    // The train stands far before the signal, so a whole cycle shows both colours.
    bool sawGreen = false, sawRed = false, oneLamp = true, asDisplayed = true;
    h.stepUntil(
        [&] {
            const int g = glowingGlass(green), r = glowingGlass(red);
            const bool lightsOne = signal.greenLight->enabled() != signal.redLight->enabled();
            oneLamp = oneLamp && g + r == 1 && lightsOne && (g == 1) == signal.greenLight->enabled();
            const bool displayGreen = display.mainImage->color.g > 0.5f;
            asDisplayed = asDisplayed && displayGreen == (g == 1);
            sawGreen = sawGreen || g == 1;
            sawRed = sawRed || r == 1;
            return false;
        },
        game::sign_control::kCycle + 5.0f);
    EXPECT_TRUE(sawGreen);
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(oneLamp) << "exactly one glowing glass, and the light beside it on";
    EXPECT_TRUE(asDisplayed);
}
