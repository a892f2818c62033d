// The cabs as modelled: each desk under the driver's line of sight with its instruments in view and apart,
// the dials' marks where their needles point, and six cabs that look different from the driver's seat.
#include <gtest/gtest.h>

#include <algorithm>

#include "../depot/depot_fixture.h"
#include "content/trains/cab_layout.h"
#include "content/trains/cab_pictures.h"
#include "content/trains/train_model.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/cab_instruments.h"
#include "game/shared/train_scene_names.h"
#include "game/shared/train_table.h"
#include "mesh_probe.h"

namespace {

using engine::Vec2;
using engine::Vec3;
namespace car = content::trains::car;

// The cab camera's eye in the head car's model frame.
Vec3 eyeOf(depot_test::Depot& d, const game::TrainInfo& t) {
    const engine::GameObject& model = *d.h.get(t.trainObject).find(content::trains::kModelFrameName);
    return model.inverseTransformPoint(d.h.get(t.cabCamera).position());
}

// Everything on the desk keeps below the line from the eye over the windscreen's foot, and the gauges,
// lamps and displays stand on their panels without overlapping.
TEST(CabArt, TheDeskKeepsBelowTheLineOfSightWithItsInstrumentsApart) {
    depot_test::Depot d;
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        const Vec3 eye = eyeOf(d, t);
        const car::CabLayout l = car::cabLayoutOf(t.look, eye);
        for (const car::DeskPanel& p : l.panels) {
            const Vec3 top = p.frame.at(0.0f, p.height * 0.5f);
            EXPECT_LT(top.y, car::sightLine(t.look, eye, top.x)) << "a panel stands in the way";
            EXPECT_LT(top.y, eye.y - 0.1f);
        }
        // Each item's square on its panel's face, in the panel's own plane: inside it, and clear of
        // every other on it.
        struct Item {
            Vec3 centre;
            float halfWidth, halfHeight;
        };
        std::vector<Item> items;
        for (const auto& g : l.gauges) items.push_back({g.frame.centre, g.radius * 1.26f, g.radius * 1.26f});
        for (const auto& lamp : l.lamps) {
            const float r = lamp.radius * (lamp.button ? 1.25f : 1.45f);
            items.push_back({lamp.frame.centre, r, r});
        }
        for (const auto& sc : l.screens)
            items.push_back({sc.frame.centre, sc.width * 0.5f + 0.015f, sc.height * 0.5f + 0.015f});
        std::vector<std::vector<Vec3>> onPanel(l.panels.size());
        for (size_t a = 0; a < items.size(); ++a) {
            bool placed = false;
            for (size_t p = 0; p < l.panels.size() && !placed; ++p) {
                const car::DeskPanel& panel = l.panels[p];
                const Vec3 local = glm::inverse(panel.frame.facing) * (items[a].centre - panel.frame.centre);
                if (std::abs(local.z) > 0.02f || std::abs(local.x) + items[a].halfWidth > panel.width * 0.5f + 1e-3f ||
                    std::abs(local.y) + items[a].halfHeight > panel.height * 0.5f + 1e-3f)
                    continue;
                placed = true;
                for (const Vec3& other : onPanel[p]) {
                    const Item& o = items[static_cast<size_t>(other.z)];
                    const Vec3 ol = glm::inverse(panel.frame.facing) * (o.centre - panel.frame.centre);
                    EXPECT_TRUE(std::abs(local.x - ol.x) >= items[a].halfWidth + o.halfWidth ||
                                std::abs(local.y - ol.y) >= items[a].halfHeight + o.halfHeight)
                        << "items " << other.z << " and " << a << " overlap";
                }
                onPanel[p].push_back({local.x, local.y, static_cast<float>(a)});
            }
            EXPECT_TRUE(placed) << "item " << a << " is on no panel";
        }
        // The board is in front of the driver, and a gauge of each reading is on it.
        for (auto r : {game::GaugeReading::Speed, game::GaugeReading::BrakeLine, game::GaugeReading::Voltage})
            EXPECT_TRUE(std::any_of(l.gauges.begin(), l.gauges.end(),
                                    [&](const car::DeskGauge& g) { return g.needles.front() == r; }));
        EXPECT_EQ(static_cast<int>(l.screens.size()), t.look.cab.screens);
    }
}

// From the driver's eye each gauge's face and each lamp is seen, nothing of the cab before it, within the
// camera's field as it looks ahead.
TEST(CabArt, FromTheSeatTheGaugesAndLampsAreInView) {
    depot_test::Depot d;
    for (const auto& t : game::kTrains) {
        SCOPED_TRACE(t.id);
        engine::GameObject& head = d.h.get(t.trainObject);
        const engine::GameObject& model = *head.find(content::trains::kModelFrameName);
        const engine::GameObject& deskObject = *head.find(game::kCabDeskName);
        const auto& instruments = *deskObject.getComponent<game::cab_instruments>();
        const art_test::Triangles all = art_test::trianglesOf(head);
        const Vec3 eye = d.h.get(t.cabCamera).position();
        const Vec3 modelEye = eyeOf(d, t);
        const car::CabLayout l = car::cabLayoutOf(t.look, modelEye);
        auto seen = [&](Vec3 modelPoint, auto&& isIt, const char* what) {
            const Vec3 at = model.transformPoint(modelPoint);
            const Vec3 dir = glm::normalize(at - eye);
            const auto hit = art_test::firstFacing(all, eye, dir);
            ASSERT_TRUE(hit) << what;
            EXPECT_TRUE(isIt(*hit)) << what << " is hidden";
            EXPECT_NEAR(hit->distance, glm::length(at - eye), 0.03f) << what;
            // Within the camera's field (70 degrees high, turned 6 down) as it looks ahead.
            EXPECT_GT(dir.y, -std::sin(glm::radians(41.0f))) << what << " is out of the view";
        };
        for (size_t i = 0; i < l.gauges.size(); ++i)
            seen(
                l.gauges[i].frame.at(l.gauges[i].radius * 0.5f, -l.gauges[i].radius * 0.5f),
                [&](const art_test::Hit& h) { return h.material == instruments.dials.get(); }, "a gauge");
        for (const auto& lamp : l.lamps)
            seen(
                lamp.frame.at(0, 0, 0.006f),
                [&](const art_test::Hit& h) {
                    return h.material == instruments.lampRenderer->materials[game::cab_instruments::kDarkLamps].get();
                },
                "a lamp");
    }
}

// On every face a numbered mark stands where the needle points at its value.
TEST(CabArt, EachNumberedMarkOfADialIsWhereTheNeedlePointsAtIt) {
    depot_test::Depot d;
    const engine::TexturePtr dials = car::dialFaces(d.h.engine());
    for (int f = 0; f < car::kDialFaces; ++f) {
        const auto face = static_cast<car::DialFace>(f);
        SCOPED_TRACE(f);
        const car::DialScale s = car::dialScale(face);
        const car::FaceArea area = car::faceArea(face);
        auto ink = [&](float value, float radius) {
            const Vec2 uv = area.centre + car::needleDirection(face, value) * (area.radius * radius);
            const engine::Color c = dials->pixel(static_cast<int>(uv.x * static_cast<float>(dials->width())),
                                                 static_cast<int>(uv.y * static_cast<float>(dials->height())));
            return c.r + c.g + c.b < 1.2f;
        };
        for (float v = s.gauge.min; v <= s.gauge.max + 1e-3f; v += s.numbered) {
            SCOPED_TRACE(v);
            EXPECT_TRUE(ink(v, 0.82f)) << "no mark at the needle";
            if (v < s.gauge.max) {
                EXPECT_FALSE(ink(v + s.step * 0.5f, 0.78f)) << "a mark between the marks";
            }
        }
    }
}

// Looked at from the driver's seat, every cab's desk differs from every other's in its shape and colours.
TEST(CabArt, SixCabsEachLookTheirOwnFromTheSeat) {
    struct View {
        std::string id;
        std::vector<uint32_t> rays;
    };
    std::vector<View> views;
    depot_test::Depot d;
    for (const auto& t : game::kTrains) {
        engine::GameObject& head = d.h.get(t.trainObject);
        const engine::GameObject& model = *head.find(content::trains::kModelFrameName);
        const art_test::Triangles all = art_test::trianglesOf(head);
        const Vec3 eye = d.h.get(t.cabCamera).position();
        const Vec3 modelEye = eyeOf(d, t);
        View v{std::string(t.id), {}};
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 12; ++col) {
                // Over the desk ahead of the eye, from the driver's left to right.
                const Vec3 p(modelEye.x + 0.8f, 0.1f + 0.04f * static_cast<float>(row),
                             modelEye.z + 0.5f - 0.09f * static_cast<float>(col));
                const auto hit = art_test::firstFacing(all, eye, glm::normalize(model.transformPoint(p) - eye));
                if (!hit) {
                    v.rays.push_back(0);
                    continue;
                }
                const engine::Color c = hit->colour * hit->material->color;
                auto q = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 1.0f) * 7.0f); };
                v.rays.push_back(q(c.r) << 6 | q(c.g) << 3 | q(c.b) |
                                 static_cast<uint32_t>(hit->distance * 20.0f) << 9);
            }
        views.push_back(std::move(v));
    }
    for (size_t a = 0; a < views.size(); ++a)
        for (size_t b = a + 1; b < views.size(); ++b) {
            int differ = 0;
            for (size_t i = 0; i < views[a].rays.size(); ++i) differ += views[a].rays[i] != views[b].rays[i];
            EXPECT_GT(differ, static_cast<int>(views[a].rays.size()) / 3) << views[a].id << " and " << views[b].id;
        }
}

}  // namespace
