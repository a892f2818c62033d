// The depot's shared layout: where the hall, the trains and the start position stand, and the objects
// the depot's interface is wired to. Used by the depot's builders only.
#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/math.h"
#include "game/shared/train_table.h"

namespace engine {
class Light;
}

namespace content::general::depot {

// The hall's turntable centre, and so the pivot of the depot model when it is turned.
inline constexpr engine::Vec3 kHallCentre{6.0f, 0.0f, 0.0f};
inline constexpr float kFloorY = -2.9f;
inline constexpr float kRailTopY = -2.75f;
// The train root on the line before departure (the line part may move it to its own start).
inline constexpr engine::Vec3 kStartRootPosition{172.0f, -0.54f, 0.0f};
// The light effect's first stop on the way out of the depot.
inline constexpr engine::Vec3 kLightEffectPosition{192.99f, 1.9f, 0.0f};

struct DepotObjects {
    engine::GameObject* depo = nullptr;
    engine::GameObject* mainCamera = nullptr;
    engine::Light* directLight = nullptr;
    // By carousel index.
    std::array<engine::GameObject*, game::kTrainCount> cabCameras{};
    std::array<engine::GameObject*, game::kTrainCount> salonCameras{};
};

void buildHall(engine::Scene& scene, DepotObjects& out);
void buildInterface(engine::Scene& scene, const DepotObjects& objects);

}  // namespace content::general::depot
