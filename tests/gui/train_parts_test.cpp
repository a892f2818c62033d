// The run's moving parts as the window draws them: both cars' doors slide open, the cab handle takes
// the controller's pose, and the block signal's head glows with the one lamp its light gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/game_scenes.h"
#include "content/translations/translation_setup.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "game/cab/train_systems_control.h"
#include "game/depot/control_angar.h"
#include "game/driving/sign_control.h"
#include "game/driving/train_controller.h"
#include "game/shared/process_values.h"
#include "game/shared/train_table.h"
#include "game/texts/text_translation_hub.h"
#include "window_fixture.h"

namespace gui {
namespace {

// Pixels that differ clearly between two frames.
int changedPixels(const engine::sdl::FramePixels& a, const engine::sdl::FramePixels& b) {
    // Looks at every second pixel in both directions, so the result counts samples, each standing
    // for about four pixels: a 1280x720 frame has 230400 of them. Both frames must have the same
    // size, since b is read at a's coordinates.
    int changed = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2) {
            const Rgb p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            // The three channel differences are summed: 14 on each channel makes 42 and counts, 13
            // on each makes 39 and doesn't.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40;
        }
    return changed;
}

void save(const engine::sdl::FramePixels& f, const std::string& name) {
    // Pictures are written only when the variable is set, and a write error is dropped, so saving
    // never changes a test's result.
    if (const char* shots = std::getenv("DEEPLINE_GUI_SHOTS")) {
        std::string error;
        engine::sdl::writePng(std::string(shots) + "/" + name + ".png", f, error);
    }
}

// A camera over every other one, looking at an object from a place in its own frame.
void lookAt(engine::Scene& scene, const engine::GameObject& target, const engine::Vec3& from) {
    engine::GameObject& eye = scene.createObject("test_eye");
    // The offset turns with the target but isn't scaled by it. It must not be zero, or the eye
    // would have no direction to look in. The eye isn't a child of the target, so it stays put
    // when the target moves.
    const engine::Vec3 at = target.position() + target.rotation() * from;
    eye.setPosition(at);
    eye.setRotation(engine::lookRotation(target.position() - at));
    auto& cam = eye.addComponent<engine::Camera>();
    cam.depth = 50.0f;
    cam.fieldOfView = 60.0f;
}

struct General {
    explicit General(std::string_view train) {
        // The process values and currentTrain are static and outlive a test, so they are reset
        // first, and the train is chosen before the scene that shows it loads.
        game::resetProcessValues();
        game::Control_angar::currentTrain = std::string(train);
        content::translations::prepareLanguage(run.engine(), "en");
        content::registerScenes(run.engine());
        run.build("hub_host", [](engine::Scene& s) {
            auto& hub = content::translations::addTranslationHub(s);
            // The hub is built in a scene of its own, so it has to be kept alive when "general"
            // replaces that scene.
            s.engine().scenes().keepAlive(hub.gameObject());
        });
        run.step(1);
        run.engine().scenes().loadSceneNow("general");
        run.step(10);
        scene = run.engine().scenes().activeScene();
        // Through the depot onto the line, where the cab panel runs.
        auto* depot = scene->findObjectOfType<game::Control_angar>(true);
        depot->firstLevelClick();
        depot->showLineBgInit();
        // 330 frames at 1/60 s are 5.5 seconds of game time for the way out onto the line.
        run.step(330);
    }
    // The body runs before the members are destroyed, so the reset happens while the engine still
    // exists.
    ~General() { game::resetProcessValues(); }
    WindowRun run;
    engine::Scene* scene = nullptr;
};

TEST(WindowTrainParts, TheSecondCarsDoorsAreDrawnOpen) {
    const game::TrainInfo& t = game::kTrains[0];
    General g(t.id);
    engine::GameObject* car = g.scene->find("start_position_car");
    ASSERT_NE(car, nullptr);
    // Also guards child(0) below, which is the car the eye looks at.
    ASSERT_EQ(car->childCount(), 1u) << "the train stands on the line";
    lookAt(*g.scene, *car->child(0), {0, 0.3f, 6.0f});
    g.run.step(3);
    // A copy, not a reference: frame() returns the backend's own picture, and the second capture
    // below would otherwise be compared with itself.
    const engine::sdl::FramePixels shut = g.run.frame();

    g.scene->findObjectOfType<game::trainSystemsControl>(true)->doorsControlFunction();
    // 90 frames give the door leaves 1.5 seconds to slide before the second picture.
    g.run.step(90);
    const engine::sdl::FramePixels open = g.run.frame();
    save(shut, "second_car_doors_shut");
    save(open, "second_car_doors_open");
    EXPECT_GT(changedPixels(shut, open), 400) << "the second car's door leaves slide apart";
}

TEST(WindowTrainParts, TheCabHandleIsDrawnInTheControllersPose) {
    const game::TrainInfo& t = game::kTrains[0];
    ASSERT_NE(t.handleKind, game::HandleKind::None);
    General g(t.id);
    auto* tc = g.scene->findObjectOfType<game::train_controller>(true);
    // handleField gives the address of the field for this kind of handle, so it is dereferenced to
    // get the object. The kind was checked above not to be None.
    engine::GameObject* handle = *tc->handleField(t.handleKind);
    ASSERT_NE(handle, nullptr);
    lookAt(*g.scene, *handle, {0.0f, 0.4f, 0.9f});
    g.run.step(3);
    const engine::sdl::FramePixels neutral = g.run.frame();
    // The position is a static string, set directly rather than through input. The eye stays where
    // it is, so the handle's turn shows up as changed pixels.
    game::train_controller::controllerPosition = "X3";
    tc->setEnabled(true);
    g.run.step(3);
    const engine::sdl::FramePixels traction = g.run.frame();
    save(neutral, "cab_handle_neutral");
    save(traction, "cab_handle_x3");
    EXPECT_GT(changedPixels(neutral, traction), 100) << "the handle turns";
}

// Pixels of a frame that glow in one colour: that channel bright, the other two low.
struct Glow {
    int green = 0, red = 0;
};
Glow glowOf(const engine::sdl::FramePixels& f) {
    Glow g;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const Rgb p = pixelAt(f, x, y);
            g.green += p.g > 200 && p.r < 140 && p.b < 160;
            g.red += p.r > 200 && p.g < 120 && p.b < 120;
        }
    return g;
}

TEST(WindowTrainParts, TheSignalHeadGlowsWithOneLampAtATime) {
    General g(game::kTrains[0].id);
    auto* signal = g.scene->findObjectOfType<game::sign_control>(true);
    ASSERT_NE(signal, nullptr);
    // Face on to the head, whose lamps look at the oncoming train (towards -x), with nothing of the
    // interface over it.
    lookAt(*g.scene, signal->greenLight->gameObject(), {-2.0f, -0.3f, 0.0f});
    std::vector<engine::Canvas*> canvases;
    g.scene->findObjectsOfType(canvases);
    for (engine::Canvas* canvas : canvases) canvas->gameObject().setActive(false);
    g.run.step(3);
    ASSERT_TRUE(signal->greenLight->enabled());
    const engine::sdl::FramePixels green = g.run.frame();
    // The cycle turns red from 45 s on, the train being far before the signal.
    signal->currentTime = game::sign_control::kRedFrom - 0.01f;
    g.run.step(3);
    ASSERT_TRUE(signal->redLight->enabled());
    const engine::sdl::FramePixels red = g.run.frame();
    save(green, "signal_green");
    save(red, "signal_red");

    const Glow onGreen = glowOf(green), onRed = glowOf(red);
    EXPECT_GT(onGreen.green, 50);
    EXPECT_LT(onGreen.red, onGreen.green / 10) << "the red glass is dark while the signal shows green";
    EXPECT_GT(onRed.red, 50);
    EXPECT_LT(onRed.green, onRed.red / 10) << "the green glass is dark while the signal shows red";
}

}  // namespace
}  // namespace gui
