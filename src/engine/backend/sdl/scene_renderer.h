// Draws the render model: every enabled camera in drawing order, the active
// mesh renderers with their materials and the scene's lights, 3D texts, and the
// cube maps that probes and cameras ask for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/font_atlas.h"
#include "engine/backend/sdl/gl_program.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/sdl/pixel_counter.h"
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
    // Whether neighbouring objects that can share a draw do (off: one draw per object, to compare).
    static inline bool batching = true;

    SceneRenderer(GpuCache& cache, FontAtlas& atlas);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Renders every camera into the bound framebuffer of the given size. `keep` is what a black veil
    // the UI draws over the whole screen leaves of every pixel (1: none): drawn darker here at once,
    // the veil itself costs nothing.
    void render(Engine& engine, int width, int height, float keep = 1.0f);
    // Fills the six faces of a requested cube map from its position.
    void renderCubemap(Engine& engine, const RenderRequests::CubemapRender& request);

    // Whether the cube map has been drawn before.
    bool hasCubemap(const CubemapPtr& cubemap) const { return cache_.cubemapTexture(cubemap) != 0; }

    // What the last render drew (benchmarks and tests read it): draw calls, each of which may
    // draw many objects at once.
    int drawCalls() const { return drawCalls_; }
    int camerasDrawn() const { return camerasDrawn_; }
    uint64_t trianglesDrawn() const { return trianglesDrawn_; }

    // A software renderer lights fewer objects per pixel and blends fewer mipmaps at the same quality level.
    void setSoftwareRenderer(bool software) { softwareRenderer_ = software; }

    // Counting the pixels each camera's pass shades (benchmarks ask; it waits for the driver).
    void setCountPixels(bool on) { countPixels_ = on; }
    const std::vector<PassPixels>& passPixels() const { return passPixels_; }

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
        Vec4 shaderPosition, shaderDirection, shaderColor;  // as the shader's light table holds them
    };
    // The lights that light one object: the first pixelLights per pixel, the rest per vertex.
    struct LightChoice {
        const PlacedLight* lights[kMaxLights];
        int count = 0;
        int pixelLights = 0;
    };
    // One object's part in an instanced draw; the layout of the instance buffer.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float emission[3];
        uint32_t lights[4];  // light-table indices, 4 bits each in the object's order (two words); count; pixel lights
    };
    // Consecutive objects that share mesh, program, textures and winding become one instanced draw.
    struct Batch {
        GLuint vao;
        GLsizei first, count;
        int mode;
        GLuint mainTexture, lightMap, reflection;  // 0: none
        float reflectivity;
        bool flipped;
        bool pixelLit;  // its objects have lights lit per pixel
        size_t firstInstance = 0, instances = 0;
        const PlacedLight* table[kMaxLights] = {};
        int tableSize = 0;
        bool blended = false;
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
    LightChoice lightsFor(const Vec3& center, float radius) const;
    // Puts an object's lights into the batch's table; false when the table has no room for them.
    static bool addLights(Batch& batch, const LightChoice& choice, uint32_t packed[2]);
    void drawBatches(const View& view);

    GpuCache& cache_;
    FontAtlas& atlas_;
    // Lit, unlit and light-mapped, each by features (1 textured, 2 reflective, 4 fog, 8 lit per pixel),
    // made on first use.
    struct MeshProgram {
        GlProgram program;
        uint64_t viewSerial = 0;  // the view whose values it holds
    };
    GlProgram& meshProgram(int mode, int features);
    void setViewUniforms(MeshProgram& program, const View& view);
    MeshProgram meshPrograms_[3][16];
    uint64_t viewSerial_ = 0;
    Mat4 viewProjection_{1.0f};
    Vec3 fog_{0.0f};
    bool fogOn_ = false;
    float keep_ = 1.0f;  // the veil's, for the pass being drawn
    GlProgram textProgram_;
    GLuint textVao_ = 0, textVbo_ = 0;
    GLuint instanceBuffer_ = 0;

    std::vector<Placed> renderers_;
    std::vector<PlacedText> texts_;
    std::vector<PlacedLight> lights_;
    std::vector<PlacedCamera> cameras_;
    std::vector<const PlacedLight*> viewLights_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::vector<float> textVertices_;
    Vec3 ambient_{0.2f};
    Vec3 ambientGround_{0.2f};
    QualityPreset preset_{};
    int pixelLightLimit_ = 2;
    TextureFiltering filtering_ = TextureFiltering::Trilinear;
    const Cubemap* renderingInto_ = nullptr;  // a surface never reflects the cube map being drawn
    int drawCalls_ = 0;
    int camerasDrawn_ = 0;
    uint64_t trianglesDrawn_ = 0;
    bool countPixels_ = false;
    std::vector<PassPixels> passPixels_;
    PixelCounter counter_;
    bool softwareRenderer_ = false;
};

}  // namespace engine::sdl
