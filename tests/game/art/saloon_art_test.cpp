// The saloons as furnished: a seat where each sitting place is and free floor where each standing one
// is, in every train; and the lines' map, every station's name whole and clear of the others in both
// built-in languages, the picture drawn in the line's colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "../depot/depot_fixture.h"
#include "content/general/run/passenger_places.h"
#include "content/kit/person.h"
#include "content/trains/saloon_places.h"
#include "content/trains/train_model.h"
#include "game/cab/saloon_line_map.h"
#include "game/shared/line_table.h"
#include "game/shared/train_table.h"
#include "mesh_probe.h"

namespace {

using engine::Vec3;
namespace car = content::trains::car;

TEST(SaloonArt, EverySeatIsACushionAndEveryStandingPlaceFreeFloor) {
    depot_test::Depot d;
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        engine::GameObject& head = d.h.get(t.trainObject);
        const engine::GameObject& model = *head.find(content::trains::kModelFrameName);
        // The car as built, without the passengers who ride in it.
        art_test::Triangles all;
        for (size_t i = 0; i < head.childCount(); ++i)
            if (head.child(i) != &model) art_test::collect(*head.child(i), all, true);
        for (size_t i = 0; i < model.childCount(); ++i)
            if (model.child(i)->name() != content::general::run::kSalonPeople)
                art_test::collect(*model.child(i), all, true);
        const Vec3 down = glm::normalize(model.transformPoint({0, -1, 0}) - model.transformPoint({0, 0, 0}));
        // How far above the floor a ray straight down from a height over a point first meets something.
        auto standsAt = [&](Vec3 onFloor, float from) {
            const auto hit = art_test::firstFacing(all, model.transformPoint(onFloor + Vec3(0, from, 0)), down);
            return hit ? from - hit->distance : -1.0f;
        };
        const float half = t.look.length * 0.5f;
        const auto seats = car::saloonSeats(t.look);
        EXPECT_GE(seats.size(), 24u);
        for (const car::SaloonPlace& s : seats) {
            // Over the cushion's middle, half a seat back from the front towards the wall.
            const float towardsWall = s.yaw == 0.0f ? -1.0f : 1.0f;
            EXPECT_NEAR(standsAt(s.at + Vec3(0, 0, towardsWall * car::kSeatDepth * 0.5f), 1.0f),
                        content::kit::kSeatHeight, 0.015f)
                << "seat at " << s.at.x << ", " << s.at.z;
            // Facing the aisle.
            EXPECT_LT(s.at.z * (s.yaw == 0.0f ? 1.0f : -1.0f), 0.0f);
        }
        const auto standing = car::saloonStandingPlaces(t.look);
        // Places in every doorway, by every bench's poles, and down the aisle.
        auto count = [&](car::StandingSpot spot) {
            return std::count_if(standing.begin(), standing.end(), [&](const auto& p) { return p.spot == spot; });
        };
        EXPECT_EQ(count(car::StandingSpot::Door), static_cast<long>(car::doorCentres(t.look).size() * 4));
        EXPECT_EQ(count(car::StandingSpot::Pole), static_cast<long>(car::saloonBenches(t.look).size() * 2));
        EXPECT_GT(count(car::StandingSpot::Aisle), 0);
        for (const car::StandingPlace& p : standing) {
            SCOPED_TRACE(::testing::Message() << "standing at " << p.place.at.x << ", " << p.place.at.z);
            EXPECT_GT(p.place.at.x, -half + 0.3f);
            EXPECT_LT(p.place.at.x, half - car::kCabLength - 0.2f);
            EXPECT_LT(std::abs(p.place.at.z), car::kHalfWidth - car::kWall - 0.25f);
            for (Vec3 around : {Vec3(0), Vec3(0.15f, 0, 0), Vec3(-0.15f, 0, 0), Vec3(0, 0, 0.15f), Vec3(0, 0, -0.15f)})
                EXPECT_NEAR(standsAt(p.place.at + around, 1.0f), 0.0f, 1e-3f) << "something stands there";
        }
    }
}

// In both languages every station's name is written whole, in one size per line, right of the badge,
// within the picture and clear of its neighbours in the same staggered row.
TEST(SaloonArt, TheMapWritesEveryStationWholeAndApart) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        engine::Harness h;
        content::registerScenes(h.engine());
        content::translations::prepareLanguage(h.engine(), language);
        h.build("hub_host", [](engine::Scene& s) { content::translations::addTranslationHub(s); });
        h.step();
        h.load("general");
        h.step();
        auto* map = h.scene()->findObjectOfType<game::saloon_line_map>(true);
        ASSERT_NE(map, nullptr);
        const auto rows = map->rowsOfLines();
        ASSERT_EQ(rows.size(), static_cast<size_t>(game::kLineCount));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_EQ(row.stations.size(), static_cast<size_t>(game::lineInfo(row.number)->stationCount()));
            const auto labels = game::saloon_line_map::labelsOf(h.engine().font(), row);
            for (size_t i = 0; i < labels.size(); ++i) {
                EXPECT_EQ(labels[i].text, row.stations[i].name) << "cut";
                EXPECT_EQ(labels[i].size, labels.front().size);
                EXPECT_GE(labels[i].size, game::saloon_line_map::kSmallestLabel);
                EXPECT_GE(labels[i].x, static_cast<float>(game::saloon_line_map::kLabelsFrom));
                EXPECT_LE(labels[i].x + labels[i].width, static_cast<float>(game::saloon_line_map::kWidth));
                for (size_t j = i + 1; j < labels.size(); ++j)
                    if (labels[j].line == labels[i].line) {
                        EXPECT_LE(labels[i].x + labels[i].width, labels[j].x) << j;
                    }
            }
        }
        // Drawn when the scene starts: each line's strip in its colour.
        const engine::Texture& picture = *map->picture;
        for (int n = 1; n <= game::kLineCount; ++n) {
            const engine::Color badge = game::lineInfo(n)->badge;
            bool found = false;
            for (int y = 0; y < picture.height() && !found; ++y) {
                const engine::Color c = picture.pixel(picture.width() / 2 + 7, y);
                found = std::abs(c.r - badge.r) + std::abs(c.g - badge.g) + std::abs(c.b - badge.b) < 0.03f;
            }
            EXPECT_TRUE(found) << "line " << n;
        }
    }
}

}  // namespace
