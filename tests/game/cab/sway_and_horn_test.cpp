// The cab camera's sway stays within its bounds; the horn fades in while held and out after.
#include <gtest/gtest.h>

#include <algorithm>

#include "cab_fixture.h"
#include "engine/backend/headless/harness.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/cab/camera_effects.h"
#include "game/cab/horn_control.h"

namespace {

TEST(CabSway, StaysWithinItsDrawnHeightAndStandsStillWithTheTrain) {
    engine::Harness h;
    game::camera_effects* fx = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        auto& cam = s.createObject("cab_cam");
        cam.setLocalPosition({0.5f, 2.0f, 1.0f});
        fx = &cam.addComponent<game::camera_effects>();
    });
    // A fixed seed makes the heights drawn for each sway the same in every run.
    h.engine().random().seed(7);
    h.step();
    fx->effects_spd = 5.0f;  // a train at 15 units per second
    float low = 10.0f, high = -10.0f;
    int sways = 0;
    bool wasUp = true;
    for (int i = 0; i < 60 * 30; ++i) {
        // Taken before the step, because the step may draw a new range while the height it leaves
        // still belongs to the old one.
        const float range = fx->effectRange;
        h.step();
        const float y = fx->gameObject().localPosition().y;
        // The camera's travel in one frame. It may pass either end by this much before it turns,
        // so both bounds are widened by it.
        const float step = h.engine().time().deltaTime() * 5.0f * game::camera_effects::kRate;
        EXPECT_GE(range, game::camera_effects::kMinRange);
        EXPECT_LE(range, game::camera_effects::kMaxRange);
        EXPECT_LE(y, 2.0f + range + step + 1e-5f);
        EXPECT_GE(y, 2.0f - step - 1e-5f);
        low = std::min(low, y);
        high = std::max(high, y);
        // A sway is counted when the camera turns from rising to falling, so one still on its way
        // up is not included.
        if (wasUp && !fx->canUpCamera) ++sways;
        wasUp = fx->canUpCamera;
        // Stops at the first bad frame instead of reporting the same failure for up to 1800
        // frames.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(sways, 3);
    EXPECT_GT(high, 2.0f + game::camera_effects::kMinRange - 1e-4f);
    EXPECT_EQ(fx->gameObject().localPosition().x, 0.5f);
    EXPECT_EQ(fx->gameObject().localPosition().z, 1.0f);

    fx->effects_spd = 0.0f;
    // The height is taken wherever the sway happens to be. Stopping freezes the camera there and
    // does not bring it back to 2.0.
    const float y = fx->gameObject().localPosition().y;
    h.step(60);
    EXPECT_EQ(fx->gameObject().localPosition().y, y);
}

TEST(Horn, FadesInWhileHeldAndOutAfterwards) {
    engine::Harness h;
    game::horn_control* horn = nullptr;
    h.build("fixture", [&](engine::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>().stretchToParent();
        auto& b = canvas.createChild("horn");
        b.addComponent<engine::RectTransform>(engine::Vec2(100, 100));
        b.addComponent<engine::Image>();
        horn = &b.addComponent<game::horn_control>();
        horn->audioSrs = &s.createObject("horn_audio").addComponent<engine::AudioSource>();
        horn->audioSrs->clip = cabtest::levelClip("horn", 0.5f, 1.0f);
        horn->audioSrs->loop = true;
        horn->audioSrs->volume = 0.0f;
    });
    // A tap of a tenth of a second sounds only softly.
    h.pointerDown("Canvas/horn");
    EXPECT_TRUE(horn->state_pressed);
    // With one frame counted for the press itself this makes a tenth of a second. At about 3 per
    // second the volume is then near 0.3.
    h.advance(0.1f - 1.0f / 60.0f);
    EXPECT_NEAR(horn->audioSrs->volume, 0.3f, 0.06f);
    h.pointerUp("Canvas/horn");
    EXPECT_FALSE(horn->state_pressed);
    // From about 0.3 the fade needs only a tenth of a second, so after two tenths the source must
    // be at zero and stopped.
    h.advance(0.2f);
    EXPECT_FLOAT_EQ(horn->audioSrs->volume, 0.0f);
    EXPECT_FALSE(horn->audioSrs->isPlaying());

    // Held: full after about a third of a second, and never louder.
    h.pointerDown("Canvas/horn");
    h.advance(1.0f);
    EXPECT_FLOAT_EQ(horn->audioSrs->volume, 1.0f);
    EXPECT_TRUE(horn->audioSrs->isPlaying());
    h.pointerUp("Canvas/horn");
    // From full volume 0.3 s take off about 0.9, so a little is still heard. Another tenth of a
    // second brings it to zero and stops the source.
    h.advance(0.3f);
    EXPECT_GT(horn->audioSrs->volume, 0.0f);
    h.advance(0.1f);
    EXPECT_FALSE(horn->audioSrs->isPlaying());
}

}  // namespace
