// Objects drawn together in one instanced draw look exactly as when each is drawn alone.
#include <gtest/gtest.h>

#include "engine/backend/sdl/scene_renderer.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "window_fixture.h"

namespace gui {
namespace {

using namespace engine;

// Rows of boxes under more lamps than one object may take, so that neighbours have different
// lights in different orders; some share a material, some are mirrored, some see through.
void buildCrowd(Scene& scene) {
    scene.environment().ambientColor = {0.2f, 0.2f, 0.25f, 1.0f};
    GameObject& cam = scene.createObject("Camera");
    cam.setLocalPosition({0.0f, 5.0f, -16.0f});
    cam.setLocalEulerAngles({18.0f, 0.0f, 0.0f});
    cam.addComponent<Camera>().background = {0.1f, 0.1f, 0.15f, 1.0f};
    GameObject& sun = scene.createObject("Sun");
    sun.setLocalEulerAngles({50.0f, 30.0f, 0.0f});
    sun.addComponent<Light>().type = Light::Type::Directional;
    // Lamps stand one unit apart along x from -10 to 9, while z cycles through 0, 2.5, 5 and 7.5
    // and the range through 4 to 8, so neighbouring boxes are in reach of different sets of lamps.
    for (int i = 0; i < 20; ++i) {
        GameObject& lamp = scene.createObject("Lamp" + std::to_string(i));
        lamp.setLocalPosition({-10.0f + static_cast<float>(i), 1.5f, static_cast<float>(i % 4) * 2.5f});
        auto& l = lamp.addComponent<Light>();
        l.type = i % 3 == 0 ? Light::Type::Spot : Light::Type::Point;
        l.range = 4.0f + static_cast<float>(i % 5);
        l.color = {0.4f + 0.03f * static_cast<float>(i), 0.8f, 1.0f - 0.04f * static_cast<float>(i), 1.0f};
        if (l.type == Light::Type::Spot) lamp.setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    }
    const MeshPtr box = shapes::box({0.7f, 0.7f, 0.7f});
    auto shared = std::make_shared<Material>("Shared");
    shared->color = {0.8f, 0.8f, 0.8f, 1.0f};
    for (int i = 0; i < 120; ++i) {
        MaterialPtr material = shared;
        // Boxes whose index divides by 3 keep the shared material, 40 of the 120. Only the others
        // can be see-through: box 7 gets alpha 0.5, while box 21 is shared and stays opaque.
        if (i % 3) {
            material = std::make_shared<Material>("Box");
            material->color = {0.3f + 0.005f * static_cast<float>(i), 0.5f, 0.9f - 0.006f * static_cast<float>(i),
                               i % 7 == 0 ? 0.5f : 1.0f};
            material->emission = {0.02f * static_cast<float>(i % 4), 0.0f, 0.0f, 1.0f};
        }
        GameObject& o = scene.createObject("Box" + std::to_string(i));
        o.setLocalPosition({-11.5f + static_cast<float>(i % 24), 0.5f, static_cast<float>(i / 24) * 2.0f});
        // A negative x scale reverses the winding of the triangles on screen, unlike the
        // neighbours'. Box 77 is both mirrored and see-through.
        if (i % 11 == 0) o.setLocalScale({-1.0f, 1.0f, 1.0f});
        o.setLocalEulerAngles({0.0f, 7.0f * static_cast<float>(i), 0.0f});
        o.addComponent<MeshRenderer>(box, std::vector<MaterialPtr>{material});
    }
}

// Sets the renderer's batching for one draw and puts it back however the draw ends (a window that
// fails to open throws), so the other window tests draw as the game does.
class BatchingFor {
public:
    explicit BatchingFor(bool on) : was_(engine::sdl::SceneRenderer::batching) {
        engine::sdl::SceneRenderer::batching = on;
    }
    ~BatchingFor() { engine::sdl::SceneRenderer::batching = was_; }
    BatchingFor(const BatchingFor&) = delete;
    BatchingFor& operator=(const BatchingFor&) = delete;

private:
    bool was_;
};

engine::sdl::FramePixels draw(int quality, bool batching) {
    const BatchingFor scope(batching);
    WindowRun run;
    run.build("crowd", buildCrowd);
    run.engine().quality().setLevel(quality, true);
    run.step(2);
    return run.frame();
}

TEST(WindowBatching, ManyObjectsInOneDrawLookAsEachDrawnAlone) {
    // Quality decides how many lights an object takes and how many of them per pixel.
    for (int quality : {0, 3, 5}) {
        const auto alone = draw(quality, false);
        const auto together = draw(quality, true);
        // The loop below indexes both frames by the size of the first, so unequal sizes must end
        // the test here.
        ASSERT_EQ(alone.rgba.size(), together.rgba.size());
        size_t differing = 0, lit = 0;
        for (size_t i = 0; i < alone.rgba.size(); ++i) differing += alone.rgba[i] != together.rgba[i];
        // Two blank frames would be equal too, so this counts pixels whose green byte is above 60;
        // the background's 0.1 is only about 25 of 255.
        for (size_t i = 0; i < alone.rgba.size(); i += 4) lit += alone.rgba[i + 1] > 60;
        EXPECT_EQ(differing, 0u) << "quality " << quality;
        EXPECT_GT(lit, 20000u) << "the boxes are on the screen, quality " << quality;
    }
}

}  // namespace
}  // namespace gui
