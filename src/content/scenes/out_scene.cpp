// The "Out" scene: a short stop on the way from a run back to the main menu.
#include "content/kit/ui_kit.h"
#include "content/scenes/front_end_art.h"
#include "content/scenes/front_end_scenes.h"
#include "engine/core/scene.h"
#include "game/frontend/out_menu.h"

namespace content {

void buildOut(engine::Scene& scene) {
    engine::GameObject& canvas = ui::canvas(scene, "Canvas");
    ui::fill(canvas, "Backdrop").addComponent<engine::Image>().texture = front::backdropTexture();
    ui::image(canvas, "Logo", {0, 90}, {200, 200}, engine::Color::white(), front::logoTexture());
    engine::GameObject& text = ui::text(canvas, "UnloadingText", {0, -90}, {1400, 80}, "Unloading...", 44);
    canvas.addComponent<game::out_menu>().unloadingText = &ui::textOf(text);
}

}  // namespace content
