// Draws the render model: every enabled camera in drawing order, the active
// mesh renderers with their materials and the scene's lights, 3D texts, and the
// cube maps that probes and cameras ask for.
#pragma once

#include <vector>

#include "engine/backend/sdl/font_atlas.h"
#include "engine/backend/sdl/gl_program.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_requests.h"

namespace engine {
class Camera;
class Engine;
class Light;
class MeshRenderer;
class Scene;
class TextMesh;
}  // namespace engine

namespace engine::sdl {

class SceneRenderer {
public:
    static constexpr int kMaxLights = 16;

    SceneRenderer(GpuCache& cache, FontAtlas& atlas);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Renders every camera into the bound framebuffer of the given size.
    void render(Engine& engine, int width, int height);
    // Fills the six faces of a requested cube map from its position.
    void renderCubemap(Engine& engine, const RenderRequests::CubemapRender& request);

    // Whether the cube map has been drawn before.
    bool hasCubemap(const CubemapPtr& cubemap) const { return cache_.cubemapTexture(cubemap) != 0; }

    // What the last render drew (benchmarks and tests read it).
    int drawCalls() const { return drawCalls_; }
    int camerasDrawn() const { return camerasDrawn_; }

private:
    struct Placed {
        const MeshRenderer* renderer;
        Mat4 model;
    };
    struct PlacedText {
        const TextMesh* text;
        Mat4 model;
    };
    struct PlacedLight {
        const Light* light;
        Vec3 position, direction;
    };
    struct PlacedCamera {
        const Camera* camera;
        Mat4 model;
    };
    struct View {
        Mat4 view, projection;
        Vec3 position;
        float farClip;
        bool mirrored = false;  // cube faces flip the winding
    };

    void gather(Engine& engine);
    void drawView(Engine& engine, const View& view, const Camera* camera);
    void chooseLights(const View& view);
    void setLightsFor(GlProgram& program, const Vec3& center, float radius);

    GpuCache& cache_;
    FontAtlas& atlas_;
    GlProgram meshPrograms_[3];  // lit, unlit, light-mapped
    GlProgram textProgram_;
    GLuint textVao_ = 0, textVbo_ = 0;

    std::vector<Placed> renderers_;
    std::vector<PlacedText> texts_;
    std::vector<PlacedLight> lights_;
    std::vector<PlacedCamera> cameras_;
    std::vector<const PlacedLight*> viewLights_;
    const PlacedLight* lastLights_[kMaxLights] = {};
    int lastLightCount_ = -1, lastPixelLights_ = -1;
    std::vector<float> textVertices_;
    Vec3 ambient_{0.2f};
    QualityPreset preset_{};
    int pixelLightLimit_ = 2;
    const Cubemap* renderingInto_ = nullptr;  // a surface never reflects the cube map being drawn
    int drawCalls_ = 0;
    int camerasDrawn_ = 0;
};

}  // namespace engine::sdl
