// Cube-map renders are requests the backend serves at the end of the frame.
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace engine {

void Camera::renderToCubemap(const CubemapPtr& target) {
    if (!target) return;
    engine().renderRequests().requestCubemap(gameObject().position(), target, this);
}

// A scene replaced at the end of a frame must not leave the backend a dangling camera.
void Camera::onDestroy() {
    engine().renderRequests().forget(this);
}

}  // namespace engine
