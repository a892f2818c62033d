// Loading scenes: at the end of the frame, in the background, and the objects kept alive.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/headless/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Component;
using engine::Harness;
using engine::Scene;

// Adds no behaviour: it is a type of its own for the searches by type to look for.
class Marker : public Component {};

// Asks for another scene in the middle of an update, then notes whether its own scene is still the
// active one. That tells a load that waits for the frame's end from one that replaces the scene
// under a running component.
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
    // Refers to a variable of the test, so the answer can still be read once the component is gone
    // with its scene.
    bool& sawOwnScene_;
};

TEST(SceneManager, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("second", [](Scene& s) { s.createObject("in-second"); });
    bool sawOwnScene = false;
    h.build("first", [&](Scene& s) { s.createObject("loader").addComponent<LoadsOnUpdate>("second", sawOwnScene); });
    // One step covers both halves: the update that asks for the load and the replacement at the
    // end of that frame.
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
        // An unregistered name throws at the call itself and not at the end of the frame. FAIL
        // returns from the test without throwing, so the catch below can't swallow it.
        h.engine().scenes().loadScene("nowhere");
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos);
    }
    // A load wrongly left in the queue would be carried out by this step.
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
        // The object is marked while its scene is still being built, and it has to come through
        // the later load with its components.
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
    // Passing false holds the finished load back until the test allows the activation.
    auto op = scenes.loadSceneAsync("next", false);
    float last = 0.0f;
    // Ten frames more than the load takes, so the loop also covers the waiting. Progress may stand
    // still there but must not fall.
    for (int i = 0; i < engine::SceneManager::kLoadFrames + 10; ++i) {
        h.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // Progress stops at 0.9 while activation is held back. The last tenth stands for the
    // activation, so a caller that waits for 1.0 before allowing it would wait for good.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeScene()->name(), "first");
    // Allowing the activation takes effect in the next step, not at the assignment.
    op->allowSceneActivation = true;
    h.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(scenes.isSceneLoaded("next"));
    EXPECT_FALSE(scenes.isSceneLoaded("first"));
}

TEST(SceneManager, BackgroundUnloadRemovesTheSceneOverFrames) {
    Harness h;
    auto& scenes = h.engine().scenes();
    h.build("first", [](Scene& s) { s.createObject("here"); });
    auto op = scenes.unloadSceneAsync("first");
    h.step();
    // One step is not enough to unload, so a caller has to wait on the operation and not count on
    // the next frame.
    EXPECT_TRUE(scenes.isSceneLoaded("first"));
    EXPECT_TRUE(h.stepUntil([&] { return op->isDone(); }, 2.0f));
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(scenes.isSceneLoaded("first"));
    EXPECT_EQ(scenes.findObject("here"), nullptr);
}

TEST(SceneManager, ABuilderThatFailsLeavesTheCurrentSceneAndIsLogged) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("broken", [](Scene&) { throw std::runtime_error("no track"); });
    h.build("first", [](Scene& s) { s.createObject("here"); });
    // The name is registered, so this call doesn't throw. The builder runs during the step, and
    // its exception ends up in the log with its text while the old scene stays.
    scenes.loadScene("broken");
    h.step();
    EXPECT_EQ(scenes.activeScene()->name(), "first");
    EXPECT_NE(scenes.findObject("here"), nullptr);
    EXPECT_TRUE(h.engine().log().contains("Loading scene \"broken\" failed: no track"));
}

TEST(SceneManager, TimeSinceLevelLoadStartsAgainWithEachLoad) {
    Harness h;
    auto& scenes = h.engine().scenes();
    scenes.registerScene("second", [](Scene&) {});
    h.build("first", [](Scene&) {});
    h.advance(1.0f);
    EXPECT_NEAR(h.engine().time().timeSinceLevelLoad(), 1.0f, 0.02f);
    scenes.loadScene("second");
    h.step();
    // The level clock began again at the load and shows these 0.5 s alone.
    h.advance(0.5f);
    EXPECT_NEAR(h.engine().time().timeSinceLevelLoad(), 0.5f, 0.02f);
    // The overall clock runs on through the load: 1.0 + 0.5 s plus the single step between them,
    // which the wider tolerance takes in.
    EXPECT_NEAR(h.engine().time().time(), 1.5f, 0.05f);
}

// A button that loads another scene when pressed: the pointer that pressed it is
// released over a scene where the button no longer exists.
TEST(SceneManager, PointerStateDoesNotOutliveTheSceneItPointedInto) {
    Harness h;
    auto& scenes = h.engine().scenes();
    // Builds a canvas with a 300 x 200 button and returns the button, so the caller can add its
    // listener.
    auto addButton = [](Scene& s, const std::string& name) -> engine::Button& {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& o = canvas.createChild(name);
        o.addComponent<engine::RectTransform>(engine::Vec2(300, 200));
        o.addComponent<engine::Image>();
        return o.addComponent<engine::Button>();
    };
    int secondClicks = 0;
    scenes.registerScene("second", [&](Scene& s) { addButton(s, "other").addListener([&] { ++secondClicks; }); });
    h.build("first", [&](Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& o = canvas.createChild("go");
        o.addComponent<engine::RectTransform>(engine::Vec2(300, 200));
        o.addComponent<engine::Image>();
        // The load hangs on the press and not on the click, so the scene changes while the pointer
        // is still down.
        o.addComponent<engine::PointerHandler>().addPointerDown([&] { scenes.loadScene("second"); });
        o.addComponent<engine::Button>();
    });
    h.pointerDown("Canvas/go");  // pressed, hovered and hit; the scene is replaced at the frame's end
    ASSERT_EQ(scenes.activeScene()->name(), "second");
    auto& ui = h.engine().ui();
    // The middle of a 1920 x 1080 screen. The move by 5 stays well within a button that reaches
    // 150 to either side of it.
    const engine::Vec2 centre(960, 540);
    ui.pointerMove(centre + engine::Vec2(5, 0));
    ui.pointerUp(centre);
    h.step();
    EXPECT_EQ(secondClicks, 0) << "a release is no click without its press";
    // The object hit by the press went with the first scene, so the remembered hit has to be
    // forgotten and must not point at it.
    EXPECT_EQ(ui.lastHit(), nullptr);
    // A press and release that both happen in the new scene do count, so dropping the old state
    // hasn't left the pointer stuck.
    EXPECT_TRUE(h.click("Canvas/other"));
    EXPECT_EQ(secondClicks, 1);
}

TEST(SceneManager, TypeSearchSkipsHiddenObjectsUnlessAskedAndSearchesKeptAliveOnesFirst) {
    Harness h;
    auto& scenes = h.engine().scenes();
    Marker* hidden = nullptr;
    Marker* shown = nullptr;
    h.build("first", [&](Scene& s) {
        auto& off = s.createObject("off");
        hidden = &off.createChild("deep").createChild("deeper").addComponent<Marker>();
        // Switching off the top object hides the marker two levels below it, though that object
        // was not switched off itself.
        off.setActive(false);
        shown = &s.createObject("on").createChild("child").addComponent<Marker>();
    });
    // The hidden marker was created first, so a search that ignored visibility would return it
    // here.
    EXPECT_EQ(scenes.findObjectOfType<Marker>(), shown);
    // With true hidden objects count as well, and the earlier marker wins.
    EXPECT_EQ(scenes.findObjectOfType<Marker>(true), hidden);
    EXPECT_EQ(scenes.findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(scenes.findObjectsOfType<Marker>(true).size(), 2u);
    auto& hub = scenes.activeScene()->createObject("hub");
    Marker& kept = hub.addComponent<Marker>();
    scenes.keepAlive(hub);
    // The hub was created last and still comes first, because kept-alive objects are searched
    // before those of the scene.
    EXPECT_EQ(scenes.findObjectOfType<Marker>(), &kept);
    EXPECT_EQ(scenes.findObject("hub"), &hub);
}

}  // namespace
