// The depot hall as built: an inspection pit open under each train with whole floor beside it, and
// as many lamps as the quality level asks for.
#include <gtest/gtest.h>

#include "../depot/depot_fixture.h"
#include "content/general/depot/depot_hall_shell.h"
#include "content/general/depot/depot_layout.h"
#include "content/general/depot/depot_tracks.h"
#include "game/shared/train_table.h"
#include "mesh_probe.h"

namespace {

using engine::Vec3;
namespace depot = content::general::depot;

// Where a ray straight down from over a point of the hall's floor first meets the hall itself (not
// the trains over it), in the hall's own frame.
float groundUnder(const art_test::Triangles& hall, const engine::GameObject& depo, Vec3 local) {
    const Vec3 from = depo.transformPoint(local + Vec3(0, 3.0f, 0));
    const auto hit = art_test::firstFacing(hall, from, {0, -1, 0});
    return hit ? from.y - hit->distance - depo.position().y : -100.0f;
}

TEST(DepotHall, EachPitIsOpenUnderItsTrainWithTheFloorWholeBesideIt) {
    depot_test::Depot d;
    const engine::GameObject& depo = d.h.get("depo");
    const art_test::Triangles hall = art_test::trianglesOf(depo, false);
    for (int i = 0; i < game::kTrainCount; ++i) {
        SCOPED_TRACE(game::kTrains[static_cast<size_t>(i)].id);
        const depot::TrackLayout t = depot::trackLayoutOf(i);
        // (the steps down take the last metre and a half)
        for (float along = t.pitFrom + 0.4f; along < t.pitTo - 1.5f; along += 3.1f) {
            SCOPED_TRACE(along);
            for (float across : {-0.5f, 0.0f, 0.5f})
                EXPECT_LT(groundUnder(hall, depo, t.out * along + t.side * across + Vec3(0, depot::kFloorY, 0)),
                          depot::kFloorY - 1.0f)
                    << "the pit's floor, " << across << " off the middle";
            // Between the rails and the safety lines the floor is whole.
            for (float across : {-1.5f, 1.5f})
                EXPECT_NEAR(groundUnder(hall, depo, t.out * along + t.side * across + Vec3(0, depot::kFloorY, 0)),
                            depot::kFloorY, 0.01f);
        }
        // Before the pit the floor runs up to the train.
        EXPECT_NEAR(groundUnder(hall, depo, t.out * (t.pitFrom - 0.5f) + Vec3(0, depot::kFloorY, 0)), depot::kFloorY,
                    0.01f);
    }
}

TEST(DepotHall, TheLowQualityLevelsHangFewerLamps) {
    for (int level = 1; level < 6; ++level) EXPECT_LE(depot::lampsPerTruss(level - 1), depot::lampsPerTruss(level));
    EXPECT_LT(depot::lampsPerTruss(0), depot::lampsPerTruss(3));
    // The hall built for the quality the settings keep: fewer triangles in the building at the lowest.
    auto buildingTriangles = [](int qual) {
        engine::Harness h;
        h.engine().settings().setInt("qual", qual);
        content::registerScenes(h.engine());
        h.load("general");
        size_t n = 0;
        for (const auto& c : h.get("depo").components())
            if (const auto* r = dynamic_cast<const engine::MeshRenderer*>(c.get()))
                if (r->mesh->name() == "depot_building") n = r->mesh->triangleCount();
        return n;
    };
    EXPECT_LT(buildingTriangles(1), buildingTriangles(3));
}

}  // namespace
