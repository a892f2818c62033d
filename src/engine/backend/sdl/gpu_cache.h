// GPU copies of the render model's meshes, textures and cube maps, uploaded on
// first use and again whenever their revision changes; dropped when the model's
// object is gone.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::sdl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    struct Range {
        GLsizei first = 0, count = 0;
        // A sphere around this part alone, for the drawing order.
        Vec3 center{0.0f};
        float radius = 0.0f;
    };
    std::vector<Range> submeshes;
    // A sphere around the mesh in its own space, for culling, and its box.
    Vec3 center{0.0f};
    float radius = 0.0f;
    Vec3 min{0.0f}, max{0.0f};
};

struct GpuCubemap {
    GLuint texture = 0, depth = 0, framebuffer = 0;
    int size = 0;
};

// How a texture's pixels are sampled: the nearest one, the nearest mipmap level's four blended, or
// the two nearest levels' blended as well.
enum class TextureFiltering { Nearest, Bilinear, Trilinear };

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& mesh(const MeshPtr& mesh);
    // The texture bound with the given filtering; a texture that asks for nearest pixels keeps them.
    GLuint texture(const TexturePtr& texture, TextureFiltering filtering);
    // Linear filtering blends between mipmap levels; off, nearest pixels (quality may turn it off).
    GLuint texture(const TexturePtr& texture, bool allowLinear) {
        return this->texture(texture, allowLinear ? TextureFiltering::Trilinear : TextureFiltering::Nearest);
    }
    // A 1x1 white texture for untextured draws.
    GLuint white() const { return white_; }
    GpuCubemap& cubemap(const CubemapPtr& cubemap);
    // A cube map that has been rendered at least once, else 0.
    GLuint cubemapTexture(const CubemapPtr& cubemap) const;

    // Frees the copies of model objects that no longer exist.
    void sweep();

private:
    struct MeshEntry {
        std::weak_ptr<Mesh> source;
        uint64_t revision = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        uint64_t revision = 0;
        TextureFiltering filtering = TextureFiltering::Trilinear;
        bool repeat = true;
        GLuint id = 0;
    };
    struct CubemapEntry {
        std::weak_ptr<Cubemap> source;
        GpuCubemap gpu;
    };
    static void upload(const Mesh& mesh, GpuMesh& gpu);
    static void release(GpuMesh& gpu);
    static void release(GpuCubemap& gpu);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::unordered_map<const Cubemap*, CubemapEntry> cubemaps_;
    GLuint white_ = 0;
};

}  // namespace engine::sdl
