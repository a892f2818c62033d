// Headless presentation: serve the frame's render requests without drawing.
#include "engine/backend/headless/headless_backend.h"

#include "engine/core/engine.h"

namespace engine {

void HeadlessBackend::present(Engine& engine) {
    engine.renderRequests().take();
}

}  // namespace engine
