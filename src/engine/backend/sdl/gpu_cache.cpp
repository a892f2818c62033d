// Uploads of meshes, textures and cube-map targets.
#include "engine/backend/sdl/gpu_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/gl_program.h"

namespace engine::sdl {

namespace {
// Position, normal, uv, uv2 as floats, then the colour as four bytes.
constexpr int kFloatsPerVertex = 10;
// Comes to 10 * 4 + 4 = 44 bytes; upload() uses it both to place each vertex and as the attribute
// stride, so the two must change together.
constexpr size_t kVertexBytes = kFloatsPerVertex * sizeof(float) + 4;

uint8_t colorByte(float c) {
    return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// Acts on whatever is bound to GL_TEXTURE_2D on the active unit, so the caller binds its texture
// first.
void applySampling(TextureFiltering filtering, bool repeat) {
    const GLint minify = filtering == TextureFiltering::Trilinear  ? GL_LINEAR_MIPMAP_LINEAR
                         : filtering == TextureFiltering::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                   : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    // Magnifying never reads smaller mipmap levels, so Bilinear and Trilinear are the same here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    filtering == TextureFiltering::Nearest ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
}  // namespace

GpuCache::GpuCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Needs the GL context these names were made in to be current still.
GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) release(e.gpu);
    for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
    for (auto& [key, e] : cubemaps_) release(e.gpu);
    glDeleteTextures(1, &white_);
}

// Interleaves the mesh's separate arrays into one vertex buffer and joins all sub-meshes into one
// index buffer. The position count decides the vertex count; shorter arrays are filled with
// defaults. Called again for a changed mesh, it refills the same GL objects.
void GpuCache::upload(const Mesh& mesh, GpuMesh& gpu) {
    const size_t n = mesh.positions.size();
    std::vector<uint8_t> vertices(n * kVertexBytes, 0);
    for (size_t i = 0; i < n; ++i) {
        float v[kFloatsPerVertex] = {};
        v[0] = mesh.positions[i].x, v[1] = mesh.positions[i].y, v[2] = mesh.positions[i].z;
        if (i < mesh.normals.size()) v[3] = mesh.normals[i].x, v[4] = mesh.normals[i].y, v[5] = mesh.normals[i].z;
        if (i < mesh.uvs.size()) v[6] = mesh.uvs[i].x, v[7] = mesh.uvs[i].y;
        // Meshes without light-map coordinates use their main ones.
        const Vec2 uv2 = i < mesh.uv2.size() ? mesh.uv2[i] : (i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f));
        v[8] = uv2.x, v[9] = uv2.y;
        uint8_t* at = &vertices[i * kVertexBytes];
        std::memcpy(at, v, sizeof v);
        // White multiplies to no change, so a mesh without colours shows its material untinted.
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        const uint8_t rgba[4] = {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)};
        std::memcpy(at + sizeof v, rgba, sizeof rgba);
    }
    Bounds b;
    for (const auto& p : mesh.positions) b.encapsulate(p);
    gpu.center = b.center();
    // Half the box's diagonal: a box of 2 x 2 x 1 has a diagonal of 3 and so a radius of 1.5.
    gpu.radius = b.empty ? 0.0f : glm::length(b.size()) * 0.5f;
    gpu.min = b.min;
    gpu.max = b.max;
    std::vector<uint32_t> indices;
    gpu.submeshes.clear();
    for (const auto& sub : mesh.submeshes) {
        // The start is counted in indices, not bytes; the draw call multiplies it by the index
        // size.
        GpuMesh::Range r{static_cast<GLsizei>(indices.size()), 0};
        Bounds part;
        for (uint32_t idx : sub)
            if (idx < n) indices.push_back(idx), part.encapsulate(mesh.positions[idx]);
        r.count = static_cast<GLsizei>(indices.size()) - r.first;
        r.center = part.center();
        r.radius = part.empty ? 0.0f : glm::length(part.size()) * 0.5f;
        // Added even when its count is 0, so that a range's place still matches the sub-mesh's
        // number, by which the renderer picks the material.
        gpu.submeshes.push_back(r);
    }
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STATIC_DRAW);
    // The vertex array object records this binding, so it has to be made while gpu.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(kVertexBytes);
    const GLint sizes[4] = {3, 3, 2, 2};
    size_t offset = 0;
    // Locations 0 to 3 are position, normal, uv and uv2 in the attribute namespace. Their offsets
    // run 0, 12, 24, 32, which leaves 40 for the colour after the loop.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<size_t>(sizes[a]) * sizeof(float);
    }
    glEnableVertexAttribArray(attribute::kColor);
    // GL_TRUE scales the bytes back, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offset));
    // Unbound so that a later index buffer binding does not change this mesh's record.
    glBindVertexArray(0);
}

void GpuCache::release(GpuMesh& gpu) {
    // upload() makes the three names together, so the vertex array alone tells whether there is
    // anything to free.
    if (!gpu.vao) return;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    gpu = {};
}

void GpuCache::release(GpuCubemap& gpu) {
    if (gpu.texture) glDeleteTextures(1, &gpu.texture);
    if (gpu.depth) glDeleteRenderbuffers(1, &gpu.depth);
    if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
    gpu = {};
}

// The mesh must not be null. The returned reference survives later insertions, since an
// unordered_map does not move its elements; drawView relies on this by keeping pointers to several
// meshes. It ends when sweep() erases the entry.
const GpuMesh& GpuCache::mesh(const MeshPtr& mesh) {
    MeshEntry& e = meshes_[mesh.get()];
    // Entries are keyed by address, and a new mesh may get the address of a freed one. The weak
    // pointer tells them apart, and the zeroed revision forces an upload; a mesh whose own
    // revision is 0 would count as already uploaded.
    if (e.source.lock() != mesh) {
        e.source = mesh;
        e.revision = 0;
    }
    if (e.revision != mesh->revision) {
        upload(*mesh, e.gpu);
        e.revision = mesh->revision;
    }
    return e.gpu;
}

// Leaves the texture bound on the active unit, whether or not anything was uploaded.
GLuint GpuCache::texture(const TexturePtr& texture, TextureFiltering filtering) {
    TextureEntry& e = textures_[texture.get()];
    if (e.source.lock() != texture) {
        e.source = texture;
        e.revision = 0;
    }
    if (!texture->filterLinear) filtering = TextureFiltering::Nearest;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (e.revision != texture->revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->rgba().data());
        // Built even for nearest sampling, so a later change of filtering only needs new
        // parameters and no upload.
        glGenerateMipmap(GL_TEXTURE_2D);
        e.revision = texture->revision();
        applySampling(filtering, texture->repeat);
        e.filtering = filtering;
        e.repeat = texture->repeat;
    } else if (e.filtering != filtering || e.repeat != texture->repeat) {
        applySampling(filtering, texture->repeat);
        e.filtering = filtering;
        e.repeat = texture->repeat;
    }
    return e.id;
}

// Only reserves storage; renderCubemap attaches the faces and depth buffer and draws them. A
// changed size discards the old picture.
GpuCubemap& GpuCache::cubemap(const CubemapPtr& cubemap) {
    CubemapEntry& e = cubemaps_[cubemap.get()];
    if (e.source.lock() != cubemap) {
        // Without this, a new cube map at a reused address and of equal size would inherit the old
        // one's picture.
        release(e.gpu);
        e.source = cubemap;
    }
    const int size = std::max(1, cubemap->size());
    if (e.gpu.texture && e.gpu.size == size) return e.gpu;
    release(e.gpu);
    e.gpu.size = size;
    glGenTextures(1, &e.gpu.texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, e.gpu.texture);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &e.gpu.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.gpu.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glGenFramebuffers(1, &e.gpu.framebuffer);
    cubemap->handle = e.gpu.texture;
    return e.gpu;
}

// Never creates an entry. On 0 the renderer draws the surface without a reflection.
GLuint GpuCache::cubemapTexture(const CubemapPtr& cubemap) const {
    auto it = cubemaps_.find(cubemap.get());
    if (it == cubemaps_.end() || it->second.source.lock() != cubemap) return 0;
    return it->second.gpu.texture;
}

// Entries hold bare GL names that nothing frees on erasure, so each is released first. Call it
// only when no reference from mesh() or cubemap() is still in use.
void GpuCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            release(it->second.gpu);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = cubemaps_.begin(); it != cubemaps_.end();) {
        if (it->second.source.expired()) {
            release(it->second.gpu);
            it = cubemaps_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
