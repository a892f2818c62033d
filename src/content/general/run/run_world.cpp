// The run's objects on the line: the block signal.
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/general/run/run_pieces.h"
#include "content/kit/mesh_kit.h"
#include "content/kit/scene_kit.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/light.h"
#include "game/driving/sign_layout.h"

namespace content::general::run {

namespace kit = content::kit;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

// The signal's mast on its footing, a cable box, and the head: a black backplate with a housing for
// each lamp under a hood that shades it, all facing the oncoming train (towards −x).
kit::MeshBuilder::Built signalPost(engine::Engine& e, const std::array<float, 2>& lampYs) {
    kit::MeshBuilder mb("signal_post");
    const kit::Paint mast = kit::paint(e, kit::Surface::PaintedMetal, {0.20f, 0.21f, 0.22f, 1});
    const kit::Paint black = kit::paint(e, kit::Surface::GlossPaint, {0.04f, 0.04f, 0.045f, 1});
    const kit::Paint footing = kit::paint(e, kit::Surface::Concrete, {0.50f, 0.49f, 0.46f, 1});
    const kit::Paint stripe = kit::paint(e, kit::Surface::GlossPaint, {0.92f, 0.92f, 0.90f, 1});
    mb.bevelledBox(footing, {0.0f, -0.15f, 0.0f}, {0.5f, 0.34f, 0.5f}, 0.04f);
    mb.cylinder(mast, {0.0f, 1.5f, 0.0f}, 0.07f, 3.0f, kit::Axis::Y, 10);
    mb.bevelledBox(mast, {-0.1f, 1.3f, 0.0f}, {0.16f, 0.34f, 0.24f}, 0.02f);
    const float top = lampYs[0] + 0.35f, bottom = lampYs[1] - 0.35f;
    mb.roundedBox(black, {-0.06f, (top + bottom) * 0.5f, 0.0f}, {0.08f, top - bottom, 0.56f}, 0.12f, 2);
    // A white edge round the backplate makes the head stand out against the tunnel's dark.
    mb.roundedBox(stripe, {-0.04f, (top + bottom) * 0.5f, 0.0f}, {0.05f, top - bottom + 0.06f, 0.62f}, 0.14f, 2);
    for (float y : lampYs) {
        mb.cylinder(black, {-0.2f, y, 0.0f}, 0.19f, 0.2f, kit::Axis::X, 16);
        // The hood: a half tube over the lamp, seen from outside and from under it.
        std::vector<engine::Vec2> arc, under;
        for (int k = 0; k <= 8; ++k) {
            const float a = std::numbers::pi_v<float> * static_cast<float>(k) / 8.0f;
            arc.push_back({0.21f * std::cos(a), 0.21f * std::sin(a)});
        }
        under.assign(arc.rbegin(), arc.rend());
        const std::vector<engine::Vec3> path{{-0.3f, y, 0.0f}, {-0.62f, y, 0.0f}};
        mb.extrude(black, arc, path, false, false);
        mb.extrude(black, under, path, false, false);
    }
    return mb.finish();
}

// A lamp's glass: a shallow dome looking towards −x.
kit::MeshBuilder::Built signalGlass(const kit::Paint& paint) {
    kit::MeshBuilder mb("signal_glass");
    mb.lathe(paint, {{0.0f, -0.07f}, {0.09f, -0.055f}, {0.15f, -0.02f}, {0.16f, 0.0f}}, {0.0f, 0.0f, 0.0f},
             kit::Axis::X, 16);
    return mb.finish();
}

}  // namespace

GameObject& blockSignal(GameObject& parent) {
    engine::Engine& e = parent.scene().engine();
    GameObject& signal = parent.createChild("block_signal");
    GameObject& post = signal.createChild("post");
    const std::array<float, 2> lampYs{3.7f, 3.1f};
    kit::attach(post, signalPost(e, lampYs));
    // Each lamp has a glowing glass and a dark one, and sign_control shows the one that matches its light.
    auto lamp = [&](const char* name, Color color, float y) -> engine::Light& {
        engine::Light& l = kit::light(signal, name, engine::Light::Type::Point, color, 2.0f, 6.0f, {-0.3f, y, 0.0f});
        [[maybe_unused]] GameObject& lit = l.gameObject().createChild("glass");
        kit::attach(lit, signalGlass(kit::lamp(e, color)));
        [[maybe_unused]] GameObject& unlit = l.gameObject().createChild("glass_dark");
        kit::attach(unlit, signalGlass(kit::paint(e, kit::Surface::Glass,
                                                  Color{color.r * 0.18f, color.g * 0.18f, color.b * 0.18f, 1.0f})));
        assert(l.gameObject().child(game::sign_layout::kLitGlassChild) == &lit);
        assert(l.gameObject().child(game::sign_layout::kDarkGlassChild) == &unlit);
        return l;
    };
    engine::Light& green = lamp("green", Color{0.1f, 1.0f, 0.25f, 1.0f}, lampYs[0]);
    engine::Light& red = lamp("red", Color{1.0f, 0.08f, 0.05f, 1.0f}, lampYs[1]);
    red.setEnabled(false);
    // sign_control finds its lights by these places.
    assert(signal.child(game::sign_layout::kPostChild) == &post);
    assert(signal.child(game::sign_layout::kGreenLightChild) == &green.gameObject());
    assert(signal.child(game::sign_layout::kRedLightChild) == &red.gameObject());
    (void)green;
    return signal;
}

}  // namespace content::general::run
