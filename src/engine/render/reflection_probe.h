// A reflection probe: a cube map of its surroundings that reflective materials use.
#pragma once

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {

class ReflectionProbe : public Component {
public:
    bool realtime = true;
    Vec3 size{10.0f, 10.0f, 10.0f};
    CubemapPtr cubemap = std::make_shared<Cubemap>(128);

    // Re-renders the probe's cube map once (the backend serves the request).
    void renderProbe();
    int renderRequests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace engine
