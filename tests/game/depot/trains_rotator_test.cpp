// The carousel in the real depot: arrows, captions, texts and pictures per entry, the selected train,
// and the depot camera's glide.
#include <gtest/gtest.h>

#include "depot_fixture.h"
#include "engine/ui/text.h"

using namespace depot_test;

namespace {

// Drives the depot's carousel by clicking its arrows and compares every visible result with a
// catalogue kept here. The position of an entry in that catalogue is the carousel index, so its
// order must match the order in which the trains are stepped through. One helper checks the index,
// the static selected train, the card texts, the arrows and the pictures together. The last two
// tests leave the card aside and follow the camera, which moves over the frames after a click.
struct Entry {
    const char* id;
    const char* name;
    const char* speed;
    int stars;
};
constexpr Entry kCatalogue[] = {
    {"81-717", "81-717(M)/L20", "90 km/h", 3}, {"81-760", "81-760(M)/S95", "90 km/h", 5},
    {"R143", "R143(M)", "89 km/h", 4},         {"81-720", "81-720(M)/S80", "100 km/h", 5},
    {"81-707", "81-707(M)/L1", "90 km/h", 2},  {"81-717.6", "81-717.6(M)/S5", "90 km/h", 4},
};

const std::string kCard = kRoot + "/train_card";

// Needs i from 0 to 5, since it indexes the catalogue unchecked; only the neighbour lookups are
// guarded, so the last entry never reads i + 1.
void expectShows(Depot& d, int i) {
    const Entry& e = kCatalogue[i];
    SCOPED_TRACE(e.id);
    EXPECT_EQ(d.carousel->current_index, i);
    EXPECT_EQ(game::Control_angar::currentTrain, e.id);
    EXPECT_EQ(d.h.text(kCard + "/name_train"), e.name);
    EXPECT_EQ(d.h.text(kCard + "/max_spd"), e.speed);
    EXPECT_EQ(d.h.active(kPrev), i > 0);
    EXPECT_EQ(d.h.active(kNext), i < 5);
    // The arrows name the trains they lead to by identifier.
    if (i < 5) {
        // For i = 0 this is "81-760", not the longer display name "81-760(M)/S95".
        EXPECT_EQ(d.h.text(kNext + "/caption"), kCatalogue[i + 1].id);
    }
    if (i > 0) {
        EXPECT_EQ(d.h.text(kPrev + "/caption"), kCatalogue[i - 1].id);
    }
    // The pictures are the ones drawn for this train.
    auto picture = [&](const std::string& path) {
        // The object must carry an Image with a texture, as both are dereferenced without a check.
        return d.h.get(path).getComponent<engine::Image>()->texture->name();
    };
    EXPECT_EQ(picture(kCard + "/raiting"), "rating_" + std::to_string(e.stars));
    EXPECT_EQ(picture(kCabButton + "/picture"), std::string("cab_picture_") + e.id);
    EXPECT_EQ(picture(kSalonButton + "/picture"), std::string("salon_picture_") + e.id);
}

}  // namespace

TEST(TrainsRotator, ArrowsStepThroughTheWholeCatalogueAndBack) {
    Depot d;
    // The scene shows entry 0 before any step, and the selected train is the process default.
    expectShows(d, 0);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(d.h.click(kNext));
        expectShows(d, i);
    }
    // At the last entry the arrow is hidden, so the click is refused and the index does not wrap
    // to 0.
    EXPECT_FALSE(d.h.click(kNext));
    EXPECT_EQ(d.carousel->current_index, 5);
    for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(d.h.click(kPrev));
        expectShows(d, i);
    }
    EXPECT_FALSE(d.h.click(kPrev));
    EXPECT_TRUE(d.carousel->mainAudio->isPlaying());
}

TEST(TrainsRotator, AHiddenArrowKeepsItsOldCaption) {
    Depot d;
    ASSERT_TRUE(d.h.click(kNext));
    // The marker text would be lost if the step back to entry 0 rewrote the caption of the arrow
    // it hides.
    d.carousel->prev_btn_text->text = "kept";
    ASSERT_TRUE(d.h.click(kPrev));
    EXPECT_EQ(d.h.text(kPrev + "/caption"), "kept");

    // Four clicks lead from entry 0 to entry 4, the last one whose next arrow is visible; the
    // fifth click hides it.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(d.h.click(kNext));
    d.carousel->next_btn_text->text = "kept";
    ASSERT_TRUE(d.h.click(kNext));
    EXPECT_EQ(d.h.text(kNext + "/caption"), "kept");
}

TEST(TrainsRotator, CameraGlidesATenthOfTheWayEachFrameToTheEntrysView) {
    Depot d;
    engine::GameObject& camera = *d.carousel->main_camera;
    ASSERT_TRUE(d.h.click(kNext));
    const engine::Vec3 target(1.79f, -1.18f, 2.68f);
    // Read after the click, so that exactly one stepped frame lies between the two positions.
    const engine::Vec3 before = camera.position();
    d.h.step();
    const engine::Vec3 after = camera.position();
    EXPECT_NEAR(glm::length(target - after), 0.9f * glm::length(target - before), 1e-3f);
    // After 300 frames 0.9^300, about 2e-14, of the distance is left, far below the tolerance.
    d.h.step(300);
    EXPECT_LT(glm::length(camera.position() - target), 1e-4f);
    EXPECT_NEAR(engine::angleDegrees(camera.rotation(), engine::eulerDegrees(0, -53.014f, 0)), 0.0f, 0.1f);

    ASSERT_TRUE(d.h.click(kNext));
    d.h.step(300);
    EXPECT_LT(glm::length(camera.position() - engine::Vec3(3.68f, -1.18f, -3.49f)), 1e-4f);
    EXPECT_NEAR(engine::angleDegrees(camera.rotation(), engine::eulerDegrees(0, -121.34f, 0)), 0.0f, 0.1f);
}

TEST(TrainsRotator, ACameraAlreadyInPlaceKeepsItsRotation) {
    Depot d;
    engine::GameObject& camera = *d.carousel->main_camera;
    // This is the view position of entry 0, so there is no distance left to glide and the odd 40
    // degree turn must survive.
    camera.setPosition({6.69f, -1.18f, 9.18f});
    const engine::Quat turned = engine::eulerDegrees(0, 40.0f, 0);
    camera.setRotation(turned);
    d.h.step(10);
    EXPECT_TRUE(engine::approxEqual(camera.rotation(), turned));
}
