// The carousel in the real depot: arrows, captions, texts and pictures per entry, the selected train,
// and the depot camera's glide.
#include <gtest/gtest.h>

#include "depot_fixture.h"
#include "engine/ui/text.h"
#include "game/shared/train_table.h"

using namespace depot_test;

namespace {

const std::string kCard = kRoot + "/train_card";
constexpr int kLast = game::kTrainCount - 1;

// The card shows row i of the train table (the English texts, whose speed unit is the table's).
void expectShows(Depot& d, int i) {
    const game::TrainInfo& e = game::kTrains[static_cast<size_t>(i)];
    SCOPED_TRACE(std::string(e.id));
    EXPECT_EQ(d.carousel->current_index, i);
    EXPECT_EQ(game::Control_angar::currentTrain, e.id);
    EXPECT_EQ(d.h.text(kCard + "/name_train"), e.caption);
    EXPECT_EQ(d.h.text(kCard + "/max_spd"), e.topSpeed);
    EXPECT_EQ(d.h.active(kPrev), i > 0);
    EXPECT_EQ(d.h.active(kNext), i < kLast);
    // The arrows name the trains they lead to by identifier.
    if (i < kLast) {
        EXPECT_EQ(d.h.text(kNext + "/caption"), game::kTrains[static_cast<size_t>(i + 1)].id);
    }
    if (i > 0) {
        EXPECT_EQ(d.h.text(kPrev + "/caption"), game::kTrains[static_cast<size_t>(i - 1)].id);
    }
    // The pictures are the ones drawn for this train.
    auto picture = [&](const std::string& path) {
        return d.h.get(path).getComponent<engine::Image>()->texture->name();
    };
    EXPECT_EQ(picture(kCard + "/raiting"), "rating_" + std::to_string(e.rating));
    EXPECT_EQ(picture(kCabButton + "/picture"), "cab_picture_" + std::string(e.id));
    EXPECT_EQ(picture(kSalonButton + "/picture"), "salon_picture_" + std::string(e.id));
}

}  // namespace

// The depot as the game builds it from the train table: every row is reached with the arrows, out to
// the last and back to the first.
TEST(TrainsRotator, ArrowsStepThroughTheWholeCatalogueAndBack) {
    Depot d;
    // The scene shows entry 0 before any step, and the selected train is the process default.
    expectShows(d, 0);
    for (int i = 1; i <= kLast; ++i) {
        ASSERT_TRUE(d.h.click(kNext));
        expectShows(d, i);
    }
    EXPECT_FALSE(d.h.click(kNext));
    EXPECT_EQ(d.carousel->current_index, kLast);
    for (int i = kLast - 1; i >= 0; --i) {
        ASSERT_TRUE(d.h.click(kPrev));
        expectShows(d, i);
    }
    EXPECT_FALSE(d.h.click(kPrev));
    EXPECT_TRUE(d.carousel->mainAudio->isPlaying());
}

TEST(TrainsRotator, AHiddenArrowKeepsItsOldCaption) {
    Depot d;
    ASSERT_TRUE(d.h.click(kNext));
    d.carousel->prev_btn_text->text = "kept";
    ASSERT_TRUE(d.h.click(kPrev));
    EXPECT_EQ(d.h.text(kPrev + "/caption"), "kept");

    for (int i = 0; i < kLast - 1; ++i) ASSERT_TRUE(d.h.click(kNext));
    d.carousel->next_btn_text->text = "kept";
    ASSERT_TRUE(d.h.click(kNext));
    EXPECT_EQ(d.h.text(kNext + "/caption"), "kept");
}

TEST(TrainsRotator, CameraGlidesATenthOfTheWayEachFrameToTheEntrysView) {
    Depot d;
    engine::GameObject& camera = *d.carousel->main_camera;
    ASSERT_TRUE(d.h.click(kNext));
    const engine::Vec3 target = game::kTrains[1].viewpoint;
    const engine::Vec3 before = camera.position();
    d.h.step();
    const engine::Vec3 after = camera.position();
    EXPECT_NEAR(glm::length(target - after), 0.9f * glm::length(target - before), 1e-3f);
    d.h.step(300);
    EXPECT_LT(glm::length(camera.position() - target), 1e-4f);
    EXPECT_NEAR(engine::angleDegrees(camera.rotation(), engine::eulerDegrees(0, game::kTrains[1].viewYaw, 0)), 0.0f,
                0.1f);

    ASSERT_TRUE(d.h.click(kNext));
    d.h.step(300);
    EXPECT_LT(glm::length(camera.position() - game::kTrains[2].viewpoint), 1e-4f);
    EXPECT_NEAR(engine::angleDegrees(camera.rotation(), engine::eulerDegrees(0, game::kTrains[2].viewYaw, 0)), 0.0f,
                0.1f);
}

TEST(TrainsRotator, ACameraAlreadyInPlaceKeepsItsRotation) {
    Depot d;
    engine::GameObject& camera = *d.carousel->main_camera;
    camera.setPosition(game::kTrains[0].viewpoint);
    const engine::Quat turned = engine::eulerDegrees(0, 40.0f, 0);
    camera.setRotation(turned);
    d.h.step(10);
    EXPECT_TRUE(engine::approxEqual(camera.rotation(), turned));
}
