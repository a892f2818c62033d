// The train table holds together: every train has its own identifier, scene names and two places in
// the depot model, and a handle exactly where its handle kind says it has one.
#include "game/shared/train_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/shared/train_id.h"

TEST(TrainTable, EachRowHasItsOwnNamesAndDepotPlaces) {
    std::set<std::string_view> ids, objects, cameras;
    std::set<int> depotCars;
    for (const game::TrainInfo& t : game::kTrains) {
        SCOPED_TRACE(std::string(t.id));
        EXPECT_TRUE(ids.insert(t.id).second);
        EXPECT_TRUE(objects.insert(t.trainObject).second);
        EXPECT_TRUE(cameras.insert(t.cabCamera).second);
        EXPECT_TRUE(cameras.insert(t.salonCamera).second);
        EXPECT_FALSE(t.leftDoors.empty() || t.rightDoors.empty() || t.caption.empty() || t.topSpeed.empty());
        EXPECT_EQ(t.handle.empty(), t.handleKind == game::HandleKind::None);
        EXPECT_GE(t.rating, 1);
        EXPECT_LE(t.rating, 5);
        EXPECT_GT(t.unitsPer100, 0.0f);
        // The two cars of a train are neighbours in the depot model, head car first.
        EXPECT_EQ(t.placement.k % 2, 0);
        EXPECT_TRUE(depotCars.insert(t.placement.k).second);
        EXPECT_EQ(game::depotIndexOf(t.id), t.placement.k / 2);
    }
    EXPECT_EQ(*depotCars.rbegin(), 2 * (game::kTrainCount - 1)) << "the depot model's children leave no gap";
}

TEST(TrainTable, TheCarouselStartsAtTheDefaultTrainAndUnknownIdsAreNone) {
    EXPECT_EQ(game::kCarouselOrder[0], game::kDefaultTrain);
    EXPECT_EQ(game::carouselIndexOf(game::kDefaultTrain), 0);
    EXPECT_EQ(game::trainInfo("no such train"), nullptr);
    EXPECT_FALSE(game::isTrainId(""));
    EXPECT_EQ(game::trainIdList(", ").find(std::string(game::kTrains[1].id)), game::kTrains[0].id.size() + 2);
}
