// Off-screen renders asked for during a frame (cube maps), served by the backend at its end.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

class RenderRequests {
public:
    struct CubemapRender {
        Vec3 position;
        CubemapPtr target;
        const Camera* camera;  // nullptr for a probe
    };

    void requestCubemap(const Vec3& position, CubemapPtr target, const Camera* camera) {
        pending_.push_back({position, std::move(target), camera});
    }
    // The backend takes the frame's requests; without a backend they are counted as done.
    std::vector<CubemapRender> take() {
        std::vector<CubemapRender> out;
        out.swap(pending_);
        for (auto& r : out) ++r.target->renderCount;
        return out;
    }
    size_t pending() const { return pending_.size(); }
    // A camera going away takes its unserved requests with it.
    void forget(const Camera* camera) {
        std::erase_if(pending_, [camera](const CubemapRender& r) { return r.camera == camera; });
    }

private:
    std::vector<CubemapRender> pending_;
};

}  // namespace engine
