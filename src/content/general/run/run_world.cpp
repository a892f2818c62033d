// The run's objects on the line: the block signal.
#include <cassert>

#include "content/general/run/run_pieces.h"
#include "content/kit/scene_kit.h"
#include "engine/render/light.h"
#include "game/driving/sign_layout.h"

namespace content::general::run {

namespace kit = content::kit;
using engine::Color;
using engine::GameObject;
using engine::Vec3;

GameObject& blockSignal(GameObject& parent) {
    GameObject& signal = parent.createChild("block_signal");
    GameObject& post = signal.createChild("post");
    auto dark = kit::material("signal_post", Color{0.12f, 0.12f, 0.13f, 1.0f});
    kit::box(post, "mast", {0.18f, 3.2f, 0.18f}, dark, {0.0f, 1.6f, 0.0f});
    kit::box(post, "head", {0.55f, 1.2f, 0.45f}, dark, {0.0f, 3.4f, 0.0f});
    // The lamps face the oncoming train (towards -x). Each has a glowing glass and a dark one, and
    // sign_control shows the one that matches its light.
    auto lamp = [&](const char* name, Color color, float y) -> engine::Light& {
        engine::Light& l = kit::light(signal, name, engine::Light::Type::Point, color, 2.0f, 6.0f, {-0.3f, y, 0.0f});
        auto glow = kit::material(std::string(name) + "_glass", color);
        glow->emission = color;
        auto dull = kit::material(std::string(name) + "_glass_dark",
                                  Color{color.r * 0.18f, color.g * 0.18f, color.b * 0.18f, 1.0f});
        [[maybe_unused]] GameObject& lit = kit::shape(l.gameObject(), "glass", engine::shapes::sphere(0.14f), glow);
        [[maybe_unused]] GameObject& unlit =
            kit::shape(l.gameObject(), "glass_dark", engine::shapes::sphere(0.14f), dull);
        assert(l.gameObject().child(game::sign_layout::kLitGlassChild) == &lit);
        assert(l.gameObject().child(game::sign_layout::kDarkGlassChild) == &unlit);
        return l;
    };
    engine::Light& green = lamp("green", Color{0.1f, 1.0f, 0.25f, 1.0f}, 3.7f);
    engine::Light& red = lamp("red", Color{1.0f, 0.08f, 0.05f, 1.0f}, 3.1f);
    red.setEnabled(false);
    // sign_control finds its lights by these places.
    assert(signal.child(game::sign_layout::kPostChild) == &post);
    assert(signal.child(game::sign_layout::kGreenLightChild) == &green.gameObject());
    assert(signal.child(game::sign_layout::kRedLightChild) == &red.gameObject());
    (void)green;
    return signal;
}

}  // namespace content::general::run
