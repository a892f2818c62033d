// The "intro" scene: the backdrop and the game's emblem, faded by the intro component.
#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "content/scenes/front_end_scenes.h"
#include "engine/core/scene.h"
#include "engine/ui/pointer_handler.h"
#include "game/frontend/intro.h"

namespace content {

void buildIntro(engine::Scene& scene) {
    engine::GameObject& canvas = ui::canvas(scene, "Canvas");
    engine::GameObject& root = ui::fill(canvas, "Intro");
    // Child 0: the backdrop, opaque at the start; child 1: the logo, faded in from nothing.
    engine::GameObject& backdrop = ui::fill(root, "Background");
    backdrop.addComponent<engine::Image>().texture = front::backdropTexture();
    engine::GameObject& logo = ui::image(root, "Logo", {0, 40}, {440, 440}, {1, 1, 1, 0}, front::logoTexture());
    logo.getComponent<engine::Image>()->preserveAspect = true;
    logo.getComponent<engine::Image>()->raycastTarget = false;  // a click on it reaches the backdrop
    auto& intro = root.addComponent<game::intro>();
    // A click anywhere skips the intro.
    backdrop.addComponent<engine::PointerHandler>().addPointerDown([&intro] { intro.skip(); });
}

}  // namespace content
