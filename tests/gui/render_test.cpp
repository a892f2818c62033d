// The window draws the fixture scene: every kind of thing where it must be.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/ui/ui_events.h"
#include "fixture_scene.h"
#include "window_fixture.h"

namespace gui {
namespace {

using engine::Vec2;
using engine::Vec3;

bool near(const Rgb& p, const engine::Color& c, int tolerance = 40) {
    return std::abs(p.r - static_cast<int>(c.r * 255)) <= tolerance &&
           std::abs(p.g - static_cast<int>(c.g * 255)) <= tolerance &&
           std::abs(p.b - static_cast<int>(c.b * 255)) <= tolerance;
}

// Pixels in a box around a point that are nearly white (glyphs).
int whiteAround(const engine::sdl::FramePixels& f, Vec2 at, int halfWidth, int halfHeight) {
    int n = 0;
    for (int y = static_cast<int>(at.y) - halfHeight; y <= static_cast<int>(at.y) + halfHeight; ++y)
        for (int x = static_cast<int>(at.x) - halfWidth; x <= static_cast<int>(at.x) + halfWidth; ++x) {
            const Rgb p = pixelAt(f, x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
        }
    return n;
}

Vec2 centerOf(WindowRun& run, const char* path) {
    engine::GameObject* o = run.engine().scenes().activeScene()->findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return engine::UiEvents::screenCenterOf(*o, WindowRun::kWidth, WindowRun::kHeight);
}

TEST(WindowRender, DrawsEveryKindOfThingWhereItBelongs) {
    WindowRun run;
    run.build("fixture", fixture::build);
    run.step(2);
    const auto& f = run.frame();
    ASSERT_EQ(f.width, WindowRun::kWidth);
    ASSERT_EQ(f.height, WindowRun::kHeight);

    // Lit boxes: the red one on the left (x grows to the right), the green one ahead.
    const Vec2 red = WindowRun::project(fixture::kRedBox + Vec3(0, 0, -0.6f), fixture::kEye, fixture::kFov);
    const Rgb r = pixelAt(f, static_cast<int>(red.x), static_cast<int>(red.y));
    EXPECT_GT(r.r, 120);
    EXPECT_LT(r.g, 60);
    const Vec2 green = WindowRun::project(fixture::kGreenBox + Vec3(0, 0, -0.6f), fixture::kEye, fixture::kFov);
    const Rgb g = pixelAt(f, static_cast<int>(green.x), static_cast<int>(green.y));
    EXPECT_GT(g.g, 120);
    EXPECT_LT(g.r, 80);
    // Light matters: the box's lit front is brighter than the unlit ambient alone would make it.
    EXPECT_GT(g.g, static_cast<int>(0.8f * 0.3f * 255) + 30);

    // The textured quad shows both colours of its checker texture.
    const Vec2 quad = WindowRun::project(fixture::kQuad, fixture::kEye, fixture::kFov);
    int yellow = 0, magenta = 0;
    for (int dy = -40; dy <= 40; dy += 4)
        for (int dx = -40; dx <= 40; dx += 4) {
            const Rgb p = pixelAt(f, static_cast<int>(quad.x) + dx, static_cast<int>(quad.y) + dy);
            yellow += near(p, fixture::kYellow);
            magenta += near(p, fixture::kMagenta);
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(magenta, 50);

    // The light-mapped quad: its colour times its light map.
    const Vec2 baked = WindowRun::project(fixture::kLightmapped, fixture::kEye, fixture::kFov);
    EXPECT_TRUE(near(pixelAt(f, static_cast<int>(baked.x), static_cast<int>(baked.y)),
                     fixture::kLightmappedColor * fixture::kLightMap, 6));

    // The 3D text's glyphs around its place, and none far from it.
    const Vec2 text = WindowRun::project(fixture::kText, fixture::kEye, fixture::kFov);
    EXPECT_GT(whiteAround(f, text, 160, 30), 1500);
    EXPECT_EQ(whiteAround(f, {text.x, 40}, 160, 20), 0);

    // The UI: the panel, the button in its normal tint, and the Cyrillic label's glyphs.
    const Vec2 panel = centerOf(run, fixture::kPanelPath);
    EXPECT_TRUE(near(pixelAt(f, static_cast<int>(panel.x), static_cast<int>(panel.y)), fixture::kPanel, 20));
    const Vec2 button = centerOf(run, fixture::kButtonPath);
    EXPECT_TRUE(
        near(pixelAt(f, static_cast<int>(button.x) - 60, static_cast<int>(button.y)), fixture::kButtonNormal, 20));
    EXPECT_GT(whiteAround(f, button, 30, 15), 20);  // "OK"
    const Vec2 label = centerOf(run, fixture::kLabelPath);
    const int glyphs = whiteAround(f, label, 160, 25);
    EXPECT_GT(glyphs, 600);
    EXPECT_LT(glyphs, 5000);  // glyph strokes, not filled boxes

    std::set<uint32_t> colours;
    for (size_t i = 0; i < f.rgba.size(); i += 4 * 97)
        colours.insert(f.rgba[i] | (f.rgba[i + 1] << 8) | (f.rgba[i + 2] << 16));
    EXPECT_GT(colours.size(), 20u) << "the frame is nearly blank";
}

// A small camera drawn after the main one covers its corner of the screen with its own view.
TEST(WindowRender, LaterCamerasDrawOverEarlierOnesInTheirViewport) {
    WindowRun run;
    run.build("fixture", [](engine::Scene& scene) {
        fixture::build(scene);
        engine::GameObject& inset = scene.createObject("Inset");
        inset.setLocalPosition({0.0f, 50.0f, 0.0f});  // looking at nothing
        auto& cam = inset.addComponent<engine::Camera>();
        cam.depth = 5.0f;
        cam.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
        cam.background = {0.0f, 1.0f, 1.0f, 1.0f};
        // Listed first, drawn last: the order is the depth, not the scene's.
        scene.root(0)->getComponent<engine::Camera>()->depth = -1.0f;
    });
    const auto& f = run.frame();
    EXPECT_TRUE(near(pixelAt(f, WindowRun::kWidth - 20, 20), {0.0f, 1.0f, 1.0f, 1.0f}, 4));  // top right: the inset
    EXPECT_TRUE(near(pixelAt(f, 20, 20), fixture::kBackground, 4));                          // top left: the main view
    EXPECT_TRUE(near(pixelAt(f, WindowRun::kWidth - 20, WindowRun::kHeight - 20), fixture::kBackground, 4));
}

// A later camera that clears the whole screen hides the earlier ones, which are then not drawn at
// all; one that clears only the depth, or only its corner, leaves them to be seen.
TEST(WindowRender, CamerasHiddenByAFullScreenCameraAreNotDrawn) {
    struct Case {
        const char* what;
        engine::Camera::Clear clear;
        engine::Vec4 viewport;
        bool mainDrawn;
    };
    const Case cases[] = {
        {"a full screen that clears its colour", engine::Camera::Clear::SolidColor, {0, 0, 1, 1}, false},
        {"a full screen that clears the depth only", engine::Camera::Clear::DepthOnly, {0, 0, 1, 1}, true},
        {"a corner that clears its colour", engine::Camera::Clear::SolidColor, {0.75f, 0.75f, 0.25f, 0.25f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRun run;
        run.build("fixture", [&](engine::Scene& scene) {
            fixture::build(scene);
            engine::GameObject& cover = scene.createObject("Cover");
            cover.setLocalPosition({0.0f, 50.0f, 0.0f});  // looking at nothing
            auto& cam = cover.addComponent<engine::Camera>();
            cam.depth = 5.0f;
            cam.clear = c.clear;
            cam.viewport = c.viewport;
            cam.background = {0.0f, 1.0f, 1.0f, 1.0f};
        });
        run.step(1);
        run.backend().setCountPixels(true);
        const auto& f = run.frame();
        run.backend().setCountPixels(false);
        bool mainDrawn = false, coverDrawn = false;
        for (const auto& p : run.backend().passPixels()) {
            mainDrawn = mainDrawn || p.pass == "camera Main Camera";
            coverDrawn = coverDrawn || p.pass == "camera Cover";
        }
        EXPECT_EQ(mainDrawn, c.mainDrawn);
        EXPECT_TRUE(coverDrawn);
        // What the main camera shows (the background at the top left) is there exactly when it is drawn.
        EXPECT_EQ(near(pixelAt(f, 20, 20), fixture::kBackground, 4), c.mainDrawn);
    }
}

// A box mirrored by a negative scale still shows its outside.
TEST(WindowRender, AMirroredObjectIsDrawnToo) {
    WindowRun run;
    run.build("fixture", [](engine::Scene& scene) {
        fixture::build(scene);
        scene.find("GreenBox")->setLocalScale({-1.0f, 1.0f, 1.0f});
    });
    const auto& f = run.frame();
    const Vec2 green = WindowRun::project(fixture::kGreenBox + Vec3(0, 0, -0.6f), fixture::kEye, fixture::kFov);
    const Rgb g = pixelAt(f, static_cast<int>(green.x), static_cast<int>(green.y));
    EXPECT_GT(g.g, 120);
    EXPECT_LT(g.r, 80);
}

// A mirror shows, through a probe's cube map, what is behind the camera, left on the left.
TEST(WindowRender, AReflectiveSurfaceShowsTheProbesCubeMap) {
    WindowRun run;
    engine::ReflectionProbe* probe = nullptr;
    engine::ReflectionProbe* unused = nullptr;
    run.build("mirror", [&](engine::Scene& scene) {
        scene.createObject("Camera").addComponent<engine::Camera>().background = engine::Color::black();
        auto unlit = [](engine::Color c) {
            auto m = std::make_shared<engine::Material>("m", std::string(engine::kShaderUnlit));
            m->color = c;
            return m;
        };
        auto place = [&](const char* name, engine::Vec3 at, engine::MaterialPtr m) {
            engine::GameObject& o = scene.createObject(name);
            o.setLocalPosition(at);
            o.addComponent<engine::MeshRenderer>(engine::shapes::box({4, 4, 1}), std::vector<engine::MaterialPtr>{m});
        };
        place("BehindLeft", {-2.5f, 0, -6}, unlit({1, 0, 0, 1}));
        place("BehindRight", {2.5f, 0, -6}, unlit({0, 1, 0, 1}));
        engine::GameObject& probeObject = scene.createObject("Probe");
        probeObject.setLocalPosition({0, 0, 0});
        probe = &probeObject.addComponent<engine::ReflectionProbe>();
        auto mirror = std::make_shared<engine::Material>("Mirror");
        mirror->color = engine::Color::white();
        mirror->smoothness = 1.0f;
        mirror->reflection = probe->cubemap;
        engine::GameObject& m = scene.createObject("Mirror");
        m.setLocalPosition({0, 0, 3});
        m.addComponent<engine::MeshRenderer>(engine::shapes::quad(3, 3), std::vector<engine::MaterialPtr>{mirror});
        // A probe whose cube map no surface reflects is served without drawing it.
        unused = &scene.createObject("Unused").addComponent<engine::ReflectionProbe>();
    });
    probe->renderProbe();
    unused->renderProbe();
    run.step(1);
    EXPECT_TRUE(run.backend().cubemapDrawn(probe->cubemap));
    EXPECT_FALSE(run.backend().cubemapDrawn(unused->cubemap));
    EXPECT_EQ(unused->cubemap->renderCount, 1);
    const auto& f = run.frame();
    const Rgb left = pixelAt(f, WindowRun::kWidth / 2 - 80, WindowRun::kHeight / 2);
    const Rgb right = pixelAt(f, WindowRun::kWidth / 2 + 80, WindowRun::kHeight / 2);
    EXPECT_GT(left.r, 150);
    EXPECT_LT(left.g, 60);
    EXPECT_GT(right.g, 150);
    EXPECT_LT(right.r, 60);
    EXPECT_EQ(probe->cubemap->renderCount, 1);
}

// A lamp just in front of a wide wall lights a spot in its middle only where lights are lit per
// pixel (the highest levels); the wall's corners are out of its reach, so per vertex it stays dark.
TEST(WindowRender, ALampLightsASpotPerPixelOnlyAtTheHighestLevels) {
    for (const auto& [quality, spot] : {std::pair{3, false}, std::pair{5, true}}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        WindowRun run;
        run.build("wall", [](engine::Scene& scene) {
            scene.environment().ambientColor = {0.1f, 0.1f, 0.1f, 1.0f};
            scene.createObject("Camera").addComponent<engine::Camera>().background = engine::Color::black();
            engine::GameObject& lamp = scene.createObject("Lamp");
            lamp.setLocalPosition({0.0f, 0.0f, 9.0f});
            auto& light = lamp.addComponent<engine::Light>();
            light.type = engine::Light::Type::Point;
            light.range = 3.0f;
            auto grey = std::make_shared<engine::Material>("Wall");
            grey->color = {0.8f, 0.8f, 0.8f, 1.0f};
            engine::GameObject& wall = scene.createObject("Wall");
            wall.setLocalPosition({0.0f, 0.0f, 10.0f});
            wall.addComponent<engine::MeshRenderer>(engine::shapes::quad(24.0f, 14.0f),
                                                    std::vector<engine::MaterialPtr>{grey});
        });
        run.engine().quality().setLevel(quality, true);
        run.step(2);
        const auto& f = run.frame();
        const Rgb middle = pixelAt(f, WindowRun::kWidth / 2, WindowRun::kHeight / 2);
        const Rgb edge = pixelAt(f, 40, WindowRun::kHeight / 2);
        EXPECT_EQ(middle.r > edge.r + 60, spot) << "middle " << middle.r << ", edge " << edge.r;
        EXPECT_GT(edge.r, 5) << "the wall is drawn";
    }
}

// Hidden pixels are not shaded: what stands inside a room around the camera is drawn before the
// room, whether the room is an object of its own with its centre at the eye or the first sub-mesh
// of the same object. Every pixel then passes the depth test exactly once.
TEST(WindowRender, WhatStandsInsideARoomIsDrawnBeforeTheRoom) {
    // A box seen from the inside: its triangles turned the other way round and its normals inwards.
    auto room = [] {
        engine::MeshPtr mesh = engine::shapes::box({30, 30, 30});
        for (auto& sub : mesh->submeshes)
            for (size_t i = 0; i + 2 < sub.size(); i += 3) std::swap(sub[i + 1], sub[i + 2]);
        for (auto& n : mesh->normals) n = -n;
        return mesh;
    };
    const engine::Vec3 boxAt{0, 0, 5};
    struct Case {
        const char* what;
        bool oneObject;
    };
    for (const Case& c : {Case{"two objects", false}, Case{"two sub-meshes of one object", true}}) {
        SCOPED_TRACE(c.what);
        WindowRun run;
        run.build("room", [&](engine::Scene& scene) {
            scene.createObject("Eye").addComponent<engine::Camera>();
            auto unlit = [](engine::Color color) {
                auto m = std::make_shared<engine::Material>("m", std::string(engine::kShaderUnlit));
                m->color = color;
                return m;
            };
            const std::vector<engine::MaterialPtr> materials{unlit({0.2f, 0.2f, 0.2f, 1}), unlit({1, 0, 0, 1})};
            engine::MeshPtr box = engine::shapes::box({2, 2, 2});
            if (c.oneObject) {
                engine::MeshPtr both = room();
                both->append(*box, glm::translate(engine::Mat4(1.0f), boxAt), 1);
                scene.createObject("Room").addComponent<engine::MeshRenderer>(both, materials);
            } else {
                scene.createObject("Room").addComponent<engine::MeshRenderer>(
                    room(), std::vector<engine::MaterialPtr>{materials[0]});
                engine::GameObject& inside = scene.createObject("Box");
                inside.setLocalPosition(boxAt);
                inside.addComponent<engine::MeshRenderer>(box, std::vector<engine::MaterialPtr>{materials[1]});
            }
        });
        run.step(1);
        run.backend().setCountPixels(true);
        const auto& f = run.frame();
        run.backend().setCountPixels(false);
        uint64_t shaded = 0;
        for (const auto& p : run.backend().passPixels())
            if (p.pass == "camera Eye") shaded = p.pixels;
        EXPECT_EQ(shaded, static_cast<uint64_t>(WindowRun::kWidth) * WindowRun::kHeight);
        // Both are there: the box in the middle, the room around it.
        EXPECT_TRUE(near(pixelAt(f, WindowRun::kWidth / 2, WindowRun::kHeight / 2), {1, 0, 0, 1}, 8));
        EXPECT_TRUE(near(pixelAt(f, 20, 20), {0.2f, 0.2f, 0.2f, 1}, 8));
    }
}

// Without any light, the ambient hemisphere lights what faces up more than what faces down, and a
// mesh's vertex colours tint it.
TEST(WindowRender, TheAmbientHemisphereAndVertexColoursShadeWithoutLights) {
    WindowRun run;
    const Vec3 above(-1.5f, 1.6f, 6), below(-1.5f, -1.6f, 6), ahead(1.5f, 0, 6);
    const engine::Color tint{1.0f, 0.25f, 0.25f, 1};
    run.build("hemisphere", [&](engine::Scene& scene) {
        scene.environment().ambientColor = {0.8f, 0.8f, 0.8f, 1};
        scene.environment().ambientGroundTint = {0.25f, 0.25f, 0.25f, 1};
        scene.createObject("Eye").addComponent<engine::Camera>().background = {0, 0, 0, 1};
        auto white = std::make_shared<engine::Material>();
        for (const Vec3& at : {above, below}) {
            engine::GameObject& o = scene.createObject("Slab");
            o.setLocalPosition(at);
            o.addComponent<engine::MeshRenderer>(engine::shapes::box({2, 0.2f, 2}),
                                                 std::vector<engine::MaterialPtr>{white});
        }
        auto tinted = std::make_shared<engine::Mesh>("tinted");
        tinted->append(*engine::shapes::box({1, 1, 1}), engine::Mat4(1.0f), 0, tint);
        engine::GameObject& o = scene.createObject("Tinted");
        o.setLocalPosition(ahead);
        o.addComponent<engine::MeshRenderer>(tinted, std::vector<engine::MaterialPtr>{white});
    });
    const auto& f = run.frame();
    auto at = [&](Vec3 p) {
        const Vec2 s = WindowRun::project(p, Vec3(0.0f), 60.0f);
        return pixelAt(f, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // The underside of the slab overhead, the top of the one below, the front of the tinted box
    // (facing sideways, half sky and half ground).
    EXPECT_TRUE(near(at(above - Vec3(0, 0.1f, 0)), {0.2f, 0.2f, 0.2f, 1}, 10));
    EXPECT_TRUE(near(at(below + Vec3(0, 0.1f, 0)), {0.8f, 0.8f, 0.8f, 1}, 10));
    EXPECT_TRUE(near(at(ahead - Vec3(0, 0, 0.5f)), tint * 0.5f, 10));
}

// A closed room hides what lies wholly outside it from a camera inside it: an object beyond its
// walls is not drawn at all, one inside it is; from outside the room both are.
TEST(WindowRender, AClosedRoomLeavesOutWhatLiesBeyondItsWalls) {
    struct Case {
        const char* where;
        engine::Vec3 eye;
        uint64_t triangles;  // 12 each: the room, the box inside it, the box beyond
    };
    for (const Case& c : {Case{"inside", {0, 0, 0}, 24}, Case{"outside", {0, 0, -40}, 36}}) {
        SCOPED_TRACE(c.where);
        WindowRun run;
        run.build("room", [&](engine::Scene& scene) {
            scene.createObject("Eye").setLocalPosition(c.eye);
            scene.root(0)->addComponent<engine::Camera>();
            auto grey = std::make_shared<engine::Material>();
            auto& room = scene.createObject("Room").addComponent<engine::MeshRenderer>(
                engine::shapes::box({20, 20, 20}), std::vector<engine::MaterialPtr>{grey});
            room.closedRoom = true;
            for (float z : {5.0f, 30.0f}) {
                engine::GameObject& box = scene.createObject("Box");
                box.setLocalPosition({0, 0, z});
                box.addComponent<engine::MeshRenderer>(engine::shapes::box({1, 1, 1}),
                                                       std::vector<engine::MaterialPtr>{grey});
            }
        });
        run.step(1);
        EXPECT_EQ(run.backend().trianglesDrawn(), c.triangles);
    }
}

// What stands behind walls that cannot be seen through from outside is drawn only for a camera in
// the room: the people in a car behind its one-way glass.
TEST(WindowRender, WhatOnlyTheRoomsInsideSeesIsLeftOutFromOutside) {
    struct Case {
        const char* where;
        engine::Vec3 eye;
        uint64_t triangles;  // 12 each: the room, the box inside it
    };
    for (const Case& c : {Case{"inside", {0, 0, 0}, 24}, Case{"outside", {0, 0, -40}, 12}}) {
        SCOPED_TRACE(c.where);
        WindowRun run;
        run.build("one_way", [&](engine::Scene& scene) {
            scene.createObject("Eye").setLocalPosition(c.eye);
            scene.root(0)->addComponent<engine::Camera>();
            auto grey = std::make_shared<engine::Material>();
            auto& room = scene.createObject("Room").addComponent<engine::MeshRenderer>(
                engine::shapes::box({20, 20, 20}), std::vector<engine::MaterialPtr>{grey});
            engine::GameObject& box = scene.createObject("Box");
            box.setLocalPosition({0, 0, 5});
            box.addComponent<engine::MeshRenderer>(engine::shapes::box({1, 1, 1}),
                                                   std::vector<engine::MaterialPtr>{grey})
                .seenOnlyInside = &room;
        });
        run.step(1);
        EXPECT_EQ(run.backend().trianglesDrawn(), c.triangles);
    }
}

}  // namespace
}  // namespace gui
