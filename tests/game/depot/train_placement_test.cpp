// Each train's two cars moved onto the start position: the objects, the local placements, and what the
// player sees of them (upright, facing the way the train runs, the cab car ahead).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depot_fixture.h"
#include "engine/core/game_object.h"
#include "game/shared/train_table.h"

using namespace depot_test;
using engine::Vec3;

namespace {

// What a train's row says of its placement, with the rotations the row leaves to `rotation` filled in.
struct Expected {
    std::string train;
    std::string headCar;  // the train object
    size_t k;             // index of its head car in "depo"
    float b, c, x;
    Vec3 headPosition, headRotation, secondPosition, secondRotation;
};

std::vector<Expected> expectedPlacements() {
    std::vector<Expected> out;
    for (const game::TrainInfo& t : game::kTrains) {
        const game::TrainPlacement& p = t.placement;
        out.push_back({std::string(t.id), std::string(t.trainObject), static_cast<size_t>(p.k), p.b, p.c, p.x,
                       p.headPosition, p.headRotation.value_or(p.rotation), p.secondPosition,
                       p.secondRotation.value_or(p.rotation)});
    }
    return out;
}

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

void expectSameRotation(const engine::Quat& a, const engine::Quat& b) {
    EXPECT_NEAR(engine::angleDegrees(a, b), 0.0f, 0.05f);
}

}  // namespace

TEST(TrainPlacement, DepotHoldsTwoCarsPerTrainHeadCarFirst) {
    Depot d;
    engine::GameObject& depo = d.h.get("depo");
    ASSERT_EQ(depo.childCount(), 2 * game::kTrains.size());
    for (const auto& e : expectedPlacements()) EXPECT_EQ(depo.child(e.k)->name(), e.headCar) << e.train;
    EXPECT_EQ(d.h.get("start_position_head_car").childCount(), 0u);
    EXPECT_EQ(d.h.get("start_position_car").childCount(), 0u);
    EXPECT_GE(d.h.get("start_position_head").childCount(), 3u);
}

TEST(TrainPlacement, EachTrainLandsOnTheStartPositionAsItsTableSays) {
    for (const auto& e : expectedPlacements()) {
        SCOPED_TRACE(e.train);
        Depot d(e.train);
        const std::string secondName = d.h.get("depo").child(e.k + 1)->name();
        d.goToLine(1);

        engine::GameObject& headPlace = d.h.get("start_position_head_car");
        engine::GameObject& carPlace = d.h.get("start_position_car");
        expectNear(headPlace.localPosition(), {0, -e.b, 0});
        expectNear(carPlace.localPosition(), {-e.c, -e.b, 0});
        ASSERT_EQ(headPlace.childCount(), 1u);
        ASSERT_EQ(carPlace.childCount(), 1u);
        engine::GameObject& head = *headPlace.child(0);
        engine::GameObject& second = *carPlace.child(0);
        EXPECT_EQ(head.name(), e.headCar);
        EXPECT_EQ(second.name(), secondName);
        expectNear(head.localPosition(), e.headPosition);
        expectSameRotation(head.localRotation(), engine::eulerDegrees(e.headRotation));
        expectNear(second.localPosition(), e.secondPosition);
        expectSameRotation(second.localRotation(), engine::eulerDegrees(e.secondRotation));
        expectNear(d.h.get("start_position_head").child(2)->localPosition(), {e.x, 0, 0});
        EXPECT_EQ(d.h.get("depo").childCount(), 2 * game::kTrains.size() - 2) << "the two cars left the depot";

        // Whatever the table turns the cars by, both stand upright along the train, the cab car
        // in front, with no gap and no overlap to speak of.
        engine::GameObject& root = d.h.get("start_position_head");
        const engine::Quat forward = root.rotation();
        expectSameRotation(head.find("model")->rotation(), forward);
        expectSameRotation(second.find("model")->rotation(), forward * engine::eulerDegrees(0, 180, 0));
        const Vec3 headCentre = root.inverseTransformPoint(head.find("model")->position());
        const Vec3 secondCentre = root.inverseTransformPoint(second.find("model")->position());
        EXPECT_NEAR(headCentre.y, secondCentre.y, 1e-3f);
        EXPECT_NEAR(headCentre.z, 0.0f, 1e-3f);
        EXPECT_NEAR(headCentre.x - secondCentre.x, e.c, 1e-3f);
        const engine::Bounds headBox = head.worldBounds(), secondBox = second.worldBounds();
        EXPECT_GT(headBox.min.x, secondBox.max.x - 0.05f);
        EXPECT_LT(headBox.min.x - secondBox.max.x, 1.5f);
        // The front marker lies on the head car, near its front.
        const float front = d.h.get("start_position_head").child(2)->position().x;
        EXPECT_GT(front, headBox.min.x + headBox.size().x * 0.5f);
        EXPECT_LT(front, headBox.max.x);
    }
}
