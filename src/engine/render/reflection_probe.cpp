// Probe refresh requests.
#include "engine/render/reflection_probe.h"

#include "engine/core/engine.h"

namespace engine {

// Queues one cube-map render from the object's position, with a null camera marking a probe.
void ReflectionProbe::renderProbe() {
    ++requests_;
    engine().renderRequests().requestCubemap(gameObject().position(), cubemap, nullptr);
}

}  // namespace engine
