// Loading scenes: at the end of the frame, in the background, and the objects kept alive.
#include <gtest/gtest.h>

#include "engine/backend/headless/harness.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::Scene;

class Marker : public Component {};

class LoadsOnUpdate : public Component {
public:
    LoadsOnUpdate(std::string target, bool& sawOwnScene) : target_(std::move(target)), sawOwnScene_(sawOwnScene) {}

protected:
    void update() override {
        engine().scenes().loadScene(target_);
        // The replacement waits for the end of the frame.
        sawOwnScene_ = engine().scenes().activeScene() == &scene();
    }

private:
    std::string target_;
    bool& sawOwnScene_;
};

TEST(SceneManager, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("second", [](Scene& s) { s.createObject("in-second"); });
    bool sawOwnScene = false;
    h.build("first", [&](Scene& s) { s.createObject("loader").addComponent<LoadsOnUpdate>("second", sawOwnScene); });
    h.step();
    EXPECT_TRUE(sawOwnScene);
    EXPECT_EQ(scenes.activeScene()->name(), "second");
    EXPECT_NE(scenes.findObject("in-second"), nullptr);
    EXPECT_EQ(scenes.findObject("loader"), nullptr);
}

TEST(SceneManager, AnUnknownSceneIsAnErrorAndTheCurrentSceneStays) {
    Harness h;
    h.build("first", [](Scene& s) { s.createObject("here"); });
    try {
        h.engine().scenes().loadScene("nowhere");
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
    }
    h.step();
    EXPECT_EQ(h.engine().scenes().activeScene()->name(), "first");
}

TEST(SceneManager, KeptAliveObjectsSurviveLoadsAndAreFoundByType) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("second", [](Scene&) {});
    h.build("first", [&](Scene& s) {
        auto& hub = s.createObject("hub");
        hub.addComponent<Marker>();
        scenes.keepAlive(hub);
    });
    scenes.loadScene("second");
    h.step();
    EXPECT_EQ(scenes.activeScene()->name(), "second");
    ASSERT_NE(scenes.findObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(scenes.findObjectOfType<Marker>()->gameObject().name(), "hub");
}

TEST(SceneManager, BackgroundLoadReportsProgressAndWaitsForActivation) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("next", [](Scene&) {});
    h.build("first", [](Scene&) {});
    auto op = scenes.loadSceneAsync("next", false);
    float last = 0.0f;
    for (int i = 0; i < engine::SceneManager::kLoadFrames + 10; ++i) {
        h.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeScene()->name(), "first");
    op->allowSceneActivation = true;
    h.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(scenes.isSceneLoaded("next"));
    EXPECT_FALSE(scenes.isSceneLoaded("first"));
}

}  // namespace
