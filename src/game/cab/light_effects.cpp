// The light effect that runs ahead of the train's front.
#include "game/cab/light_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/shared/scene_object_names.h"

namespace game {

void light_effects::repointLight() {
    canAproveEffects = true;
    count = 0;
}

void light_effects::start() {
    lightEffect = scene().find(scene_names::kDepotLightEffect);
    const engine::Vec3 p = lightEffect->position();
    const float y0 = p.y, z0 = p.z;
    // The last three stops lie beside the main track further on; this line runs level from the depot,
    // so they keep the effect's own height above the rail, where its light reaches the track.
    lightPoints = {
        engine::Vec3(192.99f, y0, z0),     engine::Vec3(202.16f, y0, z0),     engine::Vec3(211.14f, y0, z0),
        engine::Vec3(220.16f, y0, z0),     engine::Vec3(229.25f, y0, z0),     engine::Vec3(238.33f, y0, z0),
        engine::Vec3(398.37f, y0, 13.85f), engine::Vec3(418.53f, y0, 13.85f), engine::Vec3(430.86f, y0, 13.85f)};
    rotationPoints = {engine::Quat(1, 0, 0, 0), engine::Quat(1, 0, 0, 0)};
}

void light_effects::update() {
    if (!canAproveEffects) return;
    const float x = frontRadar->position().x;
    if (count == 6) lightEffect->setRotation(rotationPoints[1]);
    // Past the last stop the effect parks at the first one; the rest of the step still runs.
    if (x >= lightPoints[8].x) {
        lightEffect->setPosition(lightPoints[0]);
        lightEffect->setRotation(rotationPoints[0]);
        canAproveEffects = false;
    }
    if (count != 8 && x >= lightPoints[static_cast<size_t>(count)].x) {
        count += 1;
        lightEffect->setPosition(lightPoints[static_cast<size_t>(count)]);
    }
}

}  // namespace game
