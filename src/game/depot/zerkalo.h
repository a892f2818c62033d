// A mirror: renders a camera into a cube map every frame while the "glassActive" setting holds 1.
#pragma once

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
}

namespace game {

class zerkalo : public engine::Component {
public:
    engine::Camera* main_camera = nullptr;
    engine::CubemapPtr c_map;

protected:
    void update() override;
};

}  // namespace game
