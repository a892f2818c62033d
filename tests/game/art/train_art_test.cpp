// The trains as modelled: the body's section and the layout of its side, the driver's view out of the
// cab, and six trains that look different from where the carousel shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../depot/depot_fixture.h"
#include "content/trains/car_body.h"
#include "content/trains/car_shape.h"
#include "content/trains/train_model.h"
#include "game/shared/train_table.h"
#include "mesh_probe.h"

namespace {

using content::trains::car::kHalfWidth;
using engine::Vec2;
using engine::Vec3;
namespace car = content::trains::car;

float signedArea(const std::vector<Vec2>& poly) {
    float a = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

TEST(TrainArt, TheBodysSectionRisesOverTheRoofAndCutsWhereAsked) {
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        const std::vector<Vec2> side = car::sideProfile(t.look);
        for (size_t i = 0; i + 1 < side.size(); ++i) {
            EXPECT_LE(side[i].y, side[i + 1].y) << "falls at " << i;
            EXPECT_LE(side[i].x, kHalfWidth + 1e-5f);
            EXPECT_GE(side[i].x, 0.0f);
        }
        EXPECT_FLOAT_EQ(side.back().x, 0.0f) << "ends in the roof's middle";
        EXPECT_FLOAT_EQ(side.back().y, car::kRoofTop);
        // Whole, and cut between two heights: closed, counter-clockwise seen from the cab end, and
        // reaching exactly the heights asked for.
        struct Cut {
            float y0, y1;
        };
        // A cut on a corner of the section keeps the corner once: a side of no length faces nowhere, and
        // the mesh swept from it had vertices whose normals were no number.
        for (size_t i = 0; i < side.size(); ++i)
            for (size_t j = i + 1; j < side.size(); ++j) {
                const std::vector<Vec2> cut = car::between(side, side[i].y, side[j].y);
                for (size_t k = 0; k + 1 < cut.size(); ++k)
                    EXPECT_GT(glm::length(cut[k + 1] - cut[k]), 1e-6f) << "cut at corners " << i << " and " << j;
            }
        for (const Cut c : {Cut{car::kShellBottom, car::kRoofTop}, Cut{0.3f, 1.35f}, Cut{1.45f, car::kRoofTop}}) {
            SCOPED_TRACE(c.y0);
            const std::vector<Vec2> o = car::outline(t.look, c.y0, c.y1);
            ASSERT_GE(o.size(), 4u);
            EXPECT_GT(signedArea(o), 0.0f);
            float low = 10, high = -10;
            for (const Vec2& p : o) low = std::min(low, p.y), high = std::max(high, p.y);
            EXPECT_NEAR(low, c.y0, 1e-5f);
            EXPECT_NEAR(high, c.y1, 1e-5f);
        }
    }
}

// Every vertex of the depot's meshes (the six trains and the hall), near and far, has a normal that is a number.
TEST(TrainArt, EveryNormalOfTheTrainsAndTheirHallIsANumber) {
    depot_test::Depot d;
    std::vector<engine::MeshRenderer*> renderers;
    d.h.get("depo").getComponentsInChildren<engine::MeshRenderer>(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const engine::MeshRenderer* r : renderers) {
        std::vector<const engine::Mesh*> meshes{r->mesh.get()};
        for (const auto& lod : r->lods) meshes.push_back(lod.mesh.get());
        for (const engine::Mesh* m : meshes) {
            if (!m) continue;
            const auto bad = std::count_if(m->normals.begin(), m->normals.end(), [](const Vec3& n) {
                return !std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z);
            });
            EXPECT_EQ(bad, 0) << m->name() << " on " << r->gameObject().path();
        }
    }
}

TEST(TrainArt, WindowsAndDoorsShareTheSideWithoutOverlapping) {
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        const car::SideLayout l = car::sideLayout(t.look);
        const float half = t.look.length * 0.5f;
        ASSERT_EQ(l.doors.size(), 4u);
        for (auto [w0, w1] : l.windows) {
            EXPECT_LT(w0, w1);
            EXPECT_TRUE(
                std::any_of(l.walls.begin(), l.walls.end(), [&](auto w) { return w0 >= w.first && w1 <= w.second; }))
                << "a window outside every wall: " << w0;
            for (auto [d0, d1] : l.doors) EXPECT_TRUE(w1 <= d0 || w0 >= d1);
        }
        for (size_t i = 0; i + 1 < l.windows.size(); ++i) EXPECT_LE(l.windows[i].second, l.windows[i + 1].first);
        // The last window is the cab's, in the cab; the walls and doors span the car end to end.
        EXPECT_GT(l.windows.back().first, half - car::kCabLength);
        float covered = 0;
        for (auto [a, b] : l.walls) covered += b - a;
        for (auto [a, b] : l.doors) covered += b - a;
        EXPECT_NEAR(covered, t.look.length, 1e-3f);
    }
}

// From the driver's seat the track far ahead is seen through the windscreen: nothing of the car that
// faces the driver stands in the way (the glass faces out, so the renderer leaves it out from inside).
TEST(TrainArt, TheDriverSeesTheTrackAheadThroughTheWindscreen) {
    // Every train's cab camera stands in its cab in the depot already.
    depot_test::Depot d;
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        engine::GameObject& head = d.h.get(t.trainObject);
        const engine::GameObject& model = *head.find(content::trains::kModelFrameName);
        const Vec3 eye = d.h.get(t.cabCamera).position();
        const art_test::Triangles car = art_test::trianglesOf(head);
        const float half = t.look.length * 0.5f;
        for (float across : {-0.6f, 0.0f, 0.6f}) {
            SCOPED_TRACE(across);
            const Vec3 ahead = model.transformPoint({half + 25.0f, car::kRail, across});
            EXPECT_FALSE(art_test::firstFacing(car, eye, glm::normalize(ahead - eye)));
        }
    }
}

// Seen head on from where the carousel's camera stands, each train's front differs from every
// other's: in its outline and lamps (how far each point of it stands out) and in its colours.
TEST(TrainArt, TheCarouselsSixTrainsLookDifferentHeadOn) {
    depot_test::Depot d;
    struct View {
        std::string id;
        std::vector<std::pair<int, uint32_t>> rays;  // depth in steps of 5 cm (-1: nothing), colour
    };
    std::vector<View> views;
    for (const auto& t : game::kTrains) {
        engine::GameObject& head = d.h.get(t.trainObject);
        const engine::GameObject& model = *head.find(content::trains::kModelFrameName);
        const art_test::Triangles car = art_test::trianglesOf(head);
        const float half = t.look.length * 0.5f;
        View v{std::string(t.id), {}};
        const Vec3 back = glm::normalize(model.transformPoint({-1, 0, 0}) - model.transformPoint({0, 0, 0}));
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col) {
                const float y = -1.3f + 3.3f * static_cast<float>(row) / 15.0f;
                const float z = -1.45f + 2.9f * static_cast<float>(col) / 15.0f;
                const Vec3 from = model.transformPoint({half + 3.0f, y, z});
                const auto hit = art_test::firstFacing(car, from, back);
                if (!hit) {
                    v.rays.emplace_back(-1, 0);
                    continue;
                }
                const engine::Color c = hit->colour * hit->material->color + hit->material->emission;
                auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 1.0f) * 7.0f); };
                v.rays.emplace_back(static_cast<int>(hit->distance * 20.0f), q(c.r) << 6 | q(c.g) << 3 | q(c.b));
            }
        views.push_back(std::move(v));
    }
    for (size_t a = 0; a < views.size(); ++a)
        for (size_t b = a + 1; b < views.size(); ++b) {
            int differ = 0;
            for (size_t i = 0; i < views[a].rays.size(); ++i) differ += views[a].rays[i] != views[b].rays[i];
            EXPECT_GT(differ, static_cast<int>(views[a].rays.size()) / 5) << views[a].id << " and " << views[b].id;
        }
}

}  // namespace
