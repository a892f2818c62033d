// The mirror's cube-map render.
#include "game/depot/zerkalo.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace game {

void zerkalo::update() {
    if (engine().settings().getInt("glassActive", 0) != 1) return;
    if (main_camera && c_map) main_camera->renderToCubemap(c_map);
}

}  // namespace game
