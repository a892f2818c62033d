// The driving scene as the game builds it: its parts wired to each other, and what the run shows
// and lights on the real line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/game_scenes.h"
#include "content/general/line/line_layout.h"
#include "content/translations/translation_setup.h"
#include "driving_test_support.h"
#include "engine/backend/headless/harness.h"
#include "engine/math/math.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/cab/train_systems_control.h"
#include "game/driving/final_result.h"
#include "game/shared/scene_object_names.h"
#include "game/shared/train_table.h"

TEST(GeneralScene, TheRecorderGroupIsHiddenByTheStationViewAndTheResult) {
    engine::Harness h;
    content::registerScenes(h.engine());
    content::translations::prepareLanguage(h.engine(), "en");
    engine::Scene& scene = h.load("general");
    engine::GameObject* recorder = scene.find("informatorBg");
    ASSERT_NE(recorder, nullptr);
    auto* panel = scene.findObjectOfType<game::trainSystemsControl>(true);
    auto* end = scene.findObjectOfType<game::final_result>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(panel->sysInformatorBg, recorder);
    EXPECT_EQ(end->system, recorder);
}

// The passenger count and the signal display belong to the run: never over the depot hall, its cab
// view or the line panel, and there once the train is on the line.
TEST(GeneralScene, TheRunsPanelsAppearOnlyOnceTheRunStarts) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    const auto panelsShown = [&] {
        return h.get("passenger_count").activeInHierarchy() || h.get("signal_display").activeInHierarchy();
    };
    auto& depot = driving_test::depot(h);
    h.step(120);
    EXPECT_FALSE(panelsShown()) << "in the hall";
    depot.cabCam();
    h.step(60);
    EXPECT_FALSE(panelsShown()) << "in the cab view";
    depot.cabCamToAngar();
    depot.selectorClick();
    h.step(60);
    EXPECT_FALSE(panelsShown()) << "on the line panel";
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 2));
    h.step();
    EXPECT_TRUE(h.get("passenger_count").activeInHierarchy());
    EXPECT_TRUE(h.get("signal_display").activeInHierarchy());
}

// In simple graphics the head light lights the tunnel walls with a light map: every material it
// addresses is there on the line's own tunnel pieces, whichever train runs.
TEST(GeneralScene, SimpleGraphicsHeadLightReachesEveryTunnelMaterialItAddresses) {
    for (const game::TrainInfo& t : game::kTrains) {
        const std::string train(t.id);
        SCOPED_TRACE(train);
        engine::Harness h;
        h.engine().settings().setInt("simpleGraphics", 1);
        driving_test::loadGeneral(h, train);
        ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
        auto& panel = *h.engine().scenes().findObjectOfType<game::trainSystemsControl>(true);
        panel.headLightFunction();
        ASSERT_NE(panel.headLight, nullptr);
        ASSERT_TRUE(panel.headLight->enabled());

        const auto& straight = *h.get(content::line::kTunnelStraight).getComponent<engine::MeshRenderer>();
        const auto& turn = *h.get(content::line::kTunnelTurn).getComponent<engine::MeshRenderer>();
        std::vector<std::pair<const engine::MeshRenderer*, size_t>> lit;
        for (size_t i = 0; i < game::trainSystemsControl::kStrMaterials; ++i) lit.emplace_back(&straight, i);
        for (size_t i : game::trainSystemsControl::kTurnMaterials) lit.emplace_back(&turn, i);
        for (const auto& [renderer, i] : lit) {
            SCOPED_TRACE(renderer->gameObject().name() + " material " + std::to_string(i));
            const engine::MaterialPtr m = renderer->material(i);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->shader, engine::kShaderLightmapped);
            EXPECT_EQ(m->texture("_LightMap"), panel.lightMap);
        }
        EXPECT_EQ(straight.material(game::trainSystemsControl::kStrWallMaterial)->mainTexture(), panel.wallTexture);
        EXPECT_EQ(turn.material(game::trainSystemsControl::kTurnWallMaterial)->mainTexture(), panel.wallTexture);

        // Off again: the light maps go.
        panel.headLightFunction();
        for (const auto& [renderer, i] : lit) EXPECT_FALSE(renderer->material(i)->hasTexture("_LightMap"));
    }
}

// The light that runs ahead of the train out of the depot lights the track at each of its stops:
// none lies beyond its range from the rail.
TEST(GeneralScene, TheDepotExitLightEffectStaysInReachOfTheTrack) {
    engine::Harness h;
    driving_test::loadGeneral(h);
    ASSERT_TRUE(driving_test::chooseLineAndGo(h, 1));
    ASSERT_TRUE(driving_test::startTrain(h));
    ASSERT_TRUE(driving_test::setController(h, "X3"));
    auto& effect = h.get(game::scene_names::kDepotLightEffect);
    const float range = effect.getComponent<engine::Light>()->range;
    const float railY = driving_test::train(h).position().y - content::line::kRootAboveRail;
    std::vector<engine::Vec3> stops{effect.position()};
    ASSERT_TRUE(h.stepUntil(
        [&] {
            if (effect.position() != stops.back()) stops.push_back(effect.position());
            return driving_test::frontX(h) > 440.0f;
        },
        120.0f));
    EXPECT_GE(stops.size(), 9u);
    // The track runs straight out of the depot, then bends over onto the main track.
    const float exitZ = h.get(content::line::kDepotExitPoints).child(0)->position().z;
    for (const engine::Vec3& at : stops) {
        SCOPED_TRACE(engine::toString(at));
        const float fromExit = glm::length(at - engine::Vec3(at.x, railY, exitZ));
        const float fromMain = glm::length(at - engine::Vec3(at.x, railY, content::line::kMainTrackZ));
        EXPECT_LE(std::min(fromExit, fromMain), range);
    }
}
