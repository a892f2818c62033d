// The 3D pass: gather the live scenes' renderers, lights, texts and cameras,
// then draw each camera's view with the material's program.
#include "engine/backend/sdl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/backend/sdl/text_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine::sdl {

namespace {

// Shared by both stages: the diffuse light of lights [first, last) at a point.
const char* kLighting = R"(
const int kMaxLights = 16;
uniform int uLightCount;
uniform int uPixelLights;                  // lights [0, uPixelLights) are lit per pixel, the rest per vertex
uniform vec4 uLightPosition[kMaxLights];   // xyz, w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDirection[kMaxLights];  // the way the light shines; w: cosine of the cone's half angle
uniform vec4 uLightColor[kMaxLights];      // colour times intensity; w: range
vec3 diffuse(int first, int last, vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = first; i < last; ++i) {
        vec3 toLight;
        float attenuation = 1.0;
        if (uLightPosition[i].w == 0.0) {
            toLight = -uLightDirection[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - world;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float r = clamp(dist / uLightColor[i].w, 0.0, 1.0);
            attenuation = (1.0 - r * r) * (1.0 - r * r);
            if (uLightPosition[i].w == 2.0) {
                float c = dot(-toLight, uLightDirection[i].xyz);
                float edge = uLightDirection[i].w;
                attenuation *= clamp((c - edge) / max(1.0 - edge, 1e-3) * 4.0, 0.0, 1.0);
            }
        }
        light += uLightColor[i].rgb * attenuation * max(dot(n, toLight), 0.0);
    }
    return light;
}
)";

const char* kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec2 aUv2;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vUv2 = aUv2;
#if MODE == 0
    vLight = uAmbient + diffuse(uPixelLights, uLightCount, vWorld, normalize(vNormal));
#else
    vLight = vec3(1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
in vec3 vLight;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uTextured;  // an untextured surface skips the sampler, which a software renderer feels
uniform sampler2D uMainTex;
uniform sampler2D uLightMap;
uniform samplerCube uReflection;
uniform float uReflectivity;
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // colour, w: 1 when on
uniform float uFar;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor;
    if (uTextured) albedo *= texture(uMainTex, vUv);
#if MODE == 1
    vec3 rgb = albedo.rgb;
#elif MODE == 2
    vec3 rgb = albedo.rgb * texture(uLightMap, vUv2).rgb;
#else
    vec3 light = vLight;
    vec3 n = vNormal;
    if (uPixelLights > 0 || uReflectivity > 0.0) {
        n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        light += diffuse(0, uPixelLights, vWorld, n);
    }
    vec3 rgb = albedo.rgb * light;
    if (uReflectivity > 0.0) {
        vec3 v = normalize(vWorld - uCameraPosition);
        rgb = mix(rgb, texture(uReflection, reflect(v, n)).rgb * albedo.rgb, uReflectivity);
    }
#endif
    rgb += uEmission;
    if (uFog.w > 0.0) {
        float f = clamp(length(vWorld - uCameraPosition) / max(uFar, 1.0), 0.0, 1.0);
        rgb = mix(rgb, uFog.rgb, f * f);
    }
    fragColor = vec4(rgb, albedo.a);
}
)";

std::string meshSource(int mode, const char* body) {
    return std::string("#version 330 core\n#define MODE ") + std::to_string(mode) + "\n" + kLighting + body;
}

const char* kTextVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kTextFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float a = texture(uAtlas, vUv).r * uColor.a;
    if (a < 0.01) discard;
    fragColor = vec4(uColor.rgb, a);
}
)";

// Point and spot lights lit per pixel at each quality level; the others are lit per vertex.
constexpr std::array<int, 6> kPixelLights{0, 0, 1, 2, 4, 8};

// A 3D text's glyphs are drawn from this font size and scaled to its line height.
constexpr int kTextMeshPixels = 64;

Mat4 localMatrix(const GameObject& o) {
    return glm::translate(Mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
           glm::scale(Mat4(1.0f), o.localScale());
}

// A view matrix from a camera frame; the frame may be mirrored (cube faces).
Mat4 viewFrom(const Vec3& right, const Vec3& up, const Vec3& forward, const Vec3& eye) {
    Mat4 v(1.0f);
    v[0][0] = right.x, v[1][0] = right.y, v[2][0] = right.z;
    v[0][1] = up.x, v[1][1] = up.y, v[2][1] = up.z;
    v[0][2] = forward.x, v[1][2] = forward.y, v[2][2] = forward.z;
    v[3][0] = -glm::dot(right, eye);
    v[3][1] = -glm::dot(up, eye);
    v[3][2] = -glm::dot(forward, eye);
    return v;
}

bool isTransparent(const Material& m) {
    return m.color.a < 0.999f;
}

int shaderMode(const Material& m) {
    if (m.shader == kShaderLightmapped) return 2;
    if (m.shader.rfind("Unlit", 0) == 0 || m.shader.rfind("UI/", 0) == 0 || m.shader == "Sprites/Default") return 1;
    return 0;
}

}  // namespace

SceneRenderer::SceneRenderer(GpuCache& cache, FontAtlas& atlas)
    : cache_(cache),
      atlas_(atlas),
      meshPrograms_{GlProgram("lit", meshSource(0, kMeshVertex).c_str(), meshSource(0, kMeshFragment).c_str()),
                    GlProgram("unlit", meshSource(1, kMeshVertex).c_str(), meshSource(1, kMeshFragment).c_str()),
                    GlProgram("lightmapped", meshSource(2, kMeshVertex).c_str(), meshSource(2, kMeshFragment).c_str())},
      textProgram_("text3d", kTextVertex, kTextFragment) {
    glGenVertexArrays(1, &textVao_);
    glGenBuffers(1, &textVbo_);
    glBindVertexArray(textVao_);
    glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &textVao_);
    glDeleteBuffers(1, &textVbo_);
}

void SceneRenderer::gather(Engine& engine) {
    renderers_.clear();
    texts_.clear();
    lights_.clear();
    cameras_.clear();
    // One walk from the roots, carrying the world matrix down.
    auto visit = [&](auto&& self, const GameObject& o, const Mat4& parent) -> void {
        if (!o.activeSelf()) return;
        const Mat4 world = parent * localMatrix(o);
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
                if (r->mesh) renderers_.push_back({r, world});
            } else if (auto* l = dynamic_cast<Light*>(comp)) {
                if (l->intensity > 0.0f)
                    lights_.push_back({l, Vec3(world[3]), glm::normalize(Vec3(world * Vec4(0, 0, 1, 0)))});
            } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
                cameras_.push_back({cam, world});
            } else if (auto* t = dynamic_cast<TextMesh*>(comp)) {
                if (!t->text.empty()) texts_.push_back({t, world});
            }
        }
        for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i), world);
    };
    for (Scene* s : engine.scenes().liveScenes())
        for (size_t i = 0; i < s->rootCount(); ++i) visit(visit, *s->root(i), Mat4(1.0f));

    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const PlacedCamera& a, const PlacedCamera& b) { return a.camera->depth < b.camera->depth; });
    preset_ = engine.quality().current();
    pixelLightLimit_ = kPixelLights[static_cast<size_t>(std::clamp(engine.quality().level(), 0, 5))];
    if (Scene* active = engine.scenes().activeScene()) {
        const Environment& env = active->environment();
        const Color a = env.ambientColor * env.ambientIntensity;
        ambient_ = {a.r, a.g, a.b};
    }
}

void SceneRenderer::chooseLights(const View& view) {
    // The lights that matter most here: directional ones, then the nearest by reach.
    viewLights_.clear();
    for (const auto& l : lights_) viewLights_.push_back(&l);
    auto score = [&](const PlacedLight* l) {
        if (l->light->type == Light::Type::Directional) return -1e30f;
        return glm::length(l->position - view.position) - l->light->range;
    };
    std::stable_sort(viewLights_.begin(), viewLights_.end(),
                     [&](const PlacedLight* a, const PlacedLight* b) { return score(a) < score(b); });
}

void SceneRenderer::setLightsFor(GlProgram& program, const Vec3& center, float radius) {
    // Only the lights that reach the object, for the shader's loops are the software renderer's main cost.
    const int limit = std::min(preset_.maxLights, kMaxLights);
    const PlacedLight* chosen[kMaxLights];
    int count = 0;
    for (const PlacedLight* pl : viewLights_) {
        if (count >= limit) break;
        const Light& l = *pl->light;
        if (l.type != Light::Type::Directional && glm::length(pl->position - center) > l.range + radius) continue;
        chosen[count++] = pl;
    }
    // The nearest point and spot lights, relative to their reach, get lit per pixel.
    auto reach = [&](const PlacedLight* pl) {
        if (pl->light->type == Light::Type::Directional) return 1e30f;
        return glm::length(pl->position - center) / std::max(pl->light->range, 0.001f);
    };
    std::stable_sort(chosen, chosen + count,
                     [&](const PlacedLight* x, const PlacedLight* y) { return reach(x) < reach(y); });
    int pixelLights = 0;
    while (pixelLights < std::min(count, pixelLightLimit_) &&
           chosen[pixelLights]->light->type != Light::Type::Directional)
        ++pixelLights;
    // The neighbour drawn before usually has the same lights.
    if (count == lastLightCount_ && pixelLights == lastPixelLights_ && std::equal(chosen, chosen + count, lastLights_))
        return;
    std::copy(chosen, chosen + count, lastLights_);
    lastLightCount_ = count;
    lastPixelLights_ = pixelLights;

    Vec4 pos[kMaxLights], dir[kMaxLights], col[kMaxLights];
    for (int i = 0; i < count; ++i) {
        const PlacedLight& pl = *chosen[i];
        const Light& l = *pl.light;
        const float type = l.type == Light::Type::Directional ? 0.0f : l.type == Light::Type::Point ? 1.0f : 2.0f;
        pos[i] = Vec4(pl.position, type);
        const float halfAngle = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
        dir[i] = Vec4(pl.direction, std::cos(halfAngle));
        const Color c = l.color * l.intensity;
        col[i] = Vec4(c.r, c.g, c.b, std::max(l.range, 0.001f));
    }
    program.set("uLightCount", count);
    program.set("uPixelLights", pixelLights);
    if (count > 0) {
        glUniform4fv(program.uniform("uLightPosition[0]"), count, &pos[0].x);
        glUniform4fv(program.uniform("uLightDirection[0]"), count, &dir[0].x);
        glUniform4fv(program.uniform("uLightColor[0]"), count, &col[0].x);
    }
}

void SceneRenderer::drawView(Engine& engine, const View& view, const Camera*) {
    const Mat4 viewProjection = view.projection * view.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind clockwise seen from the front; a mirrored view sees them the other way.
    glFrontFace(view.mirrored ? GL_CCW : GL_CW);

    Color fog = Color::black();
    bool fogOn = false;
    if (Scene* active = engine.scenes().activeScene())
        fog = active->environment().fogColor, fogOn = active->environment().fog;
    for (auto& program : meshPrograms_) {
        program.use();
        program.set("uViewProjection", viewProjection);
        program.set("uCameraPosition", view.position);
        program.set("uAmbient", ambient_);
        program.set("uMainTex", 0);
        program.set("uLightMap", 1);
        program.set("uReflection", 2);
        program.set("uFar", view.farClip);
        program.set("uFog", Vec4(fog.r, fog.g, fog.b, fogOn ? 1.0f : 0.0f));
    }
    chooseLights(view);
    lastLightCount_ = -1;

    // Frustum planes for culling whole renderers by their bounding spheres.
    const Mat4 m = glm::transpose(viewProjection);
    Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (auto& p : planes) p /= glm::length(Vec3(p));

    struct Item {
        const Placed* placed;
        const GpuMesh* mesh;
        size_t submesh;
        const Material* material;
        float distance;
        Vec3 center;
        float radius;
    };
    std::vector<Item> opaque, transparent;
    for (const auto& p : renderers_) {
        const GpuMesh& gpu = cache_.mesh(p.renderer->mesh);
        const Vec3 center(p.model * Vec4(gpu.center, 1.0f));
        const float scale =
            std::max({glm::length(Vec3(p.model[0])), glm::length(Vec3(p.model[1])), glm::length(Vec3(p.model[2]))});
        const float radius = gpu.radius * scale;
        bool visible = true;
        for (const auto& pl : planes)
            if (glm::dot(Vec3(pl), center) + pl.w < -radius) {
                visible = false;
                break;
            }
        if (!visible) continue;
        const float distance = glm::length(center - view.position);
        for (size_t s = 0; s < gpu.submeshes.size(); ++s) {
            const Material* mat =
                p.renderer->material(std::min(s, p.renderer->materials.empty() ? 0 : p.renderer->materials.size() - 1))
                    .get();
            if (!mat || gpu.submeshes[s].count == 0) continue;
            (isTransparent(*mat) ? transparent : opaque).push_back({&p, &gpu, s, mat, distance, center, radius});
        }
    }
    // Near to far for the opaque ones, so that hidden pixels are not shaded; far to near for blending.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    int currentMode = -1;
    bool frontFlipped = view.mirrored;
    // State already set is not set again: a software renderer re-validates on every change.
    const Material* lastMaterial[3] = {nullptr, nullptr, nullptr};
    GLuint boundTexture[2] = {~0u, ~0u};
    GLuint boundCube = ~0u;
    GLuint boundVao = 0;
    auto bind = [&](GLuint unit, GLuint texture) {
        if (boundTexture[unit] == texture) return;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture[unit] = texture;
    };
    auto draw = [&](const Item& it) {
        const Material& mat = *it.material;
        const int mode = shaderMode(mat);
        GlProgram& program = meshPrograms_[mode];
        if (mode != currentMode) {
            program.use();
            currentMode = mode;
        }
        if (mode == 0) setLightsFor(program, it.center, it.radius);
        // A mirrored object (negative scale) turns its triangles the other way round.
        const bool flipped = view.mirrored != (glm::determinant(glm::mat3(it.placed->model)) < 0.0f);
        if (flipped != frontFlipped) {
            glFrontFace(flipped ? GL_CCW : GL_CW);
            frontFlipped = flipped;
        }
        program.set("uModel", it.placed->model);
        program.set("uNormalMatrix", Mat4(glm::transpose(glm::inverse(glm::mat3(it.placed->model)))));
        if (lastMaterial[mode] != &mat) {
            lastMaterial[mode] = &mat;
            program.set("uColor", mat.color);
            program.set("uEmission", Vec3(mat.emission.r, mat.emission.g, mat.emission.b));
            const TexturePtr main = mat.mainTexture();
            program.set("uTextured", main ? 1 : 0);
            const GLuint reflection =
                mat.reflection && mat.reflection.get() != renderingInto_ ? cache_.cubemapTexture(mat.reflection) : 0;
            program.set("uReflectivity", reflection ? std::clamp(mat.smoothness, 0.0f, 1.0f) : 0.0f);
        }
        // Textures are looked up every draw: a texture whose pixels changed uploads again.
        const TexturePtr main = mat.mainTexture();
        if (main) {
            glActiveTexture(GL_TEXTURE0);
            boundTexture[0] = cache_.texture(main, preset_.linearFiltering);
        } else {
            bind(0, cache_.white());
        }
        if (mode == 2) {
            const TexturePtr lightMap = mat.texture("_LightMap");
            if (lightMap) {
                glActiveTexture(GL_TEXTURE1);
                boundTexture[1] = cache_.texture(lightMap, preset_.linearFiltering);
            } else {
                bind(1, cache_.white());
            }
        }
        if (mode == 0) {
            const GLuint reflection =
                mat.reflection && mat.reflection.get() != renderingInto_ ? cache_.cubemapTexture(mat.reflection) : 0;
            if (reflection != boundCube) {
                glActiveTexture(GL_TEXTURE2);
                glBindTexture(GL_TEXTURE_CUBE_MAP, reflection);
                boundCube = reflection;
            }
        }
        if (it.mesh->vao != boundVao) {
            glBindVertexArray(it.mesh->vao);
            boundVao = it.mesh->vao;
        }
        const auto& r = it.mesh->submeshes[it.submesh];
        glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(r.first) * sizeof(uint32_t)));
        ++drawCalls_;
    };
    glDisable(GL_BLEND);
    for (const auto& it : opaque) draw(it);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& it : transparent) draw(it);

    // 3D texts: glyph quads on the object's x-y plane, both sides visible.
    if (!texts_.empty()) {
        glDisable(GL_CULL_FACE);
        textProgram_.use();
        textProgram_.set("uAtlas", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(textVao_);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
        for (const auto& t : texts_) {
            const float size = std::max(t.text->characterSize, 1e-4f);
            const float ppu = atlas_.metrics(t.text->bold, kTextMeshPixels).lineHeight / size;
            TextLayoutBox box;
            box.wrap = false;
            box.vertical = TextLayoutBox::Vertical::Middle;
            box.horizontal = t.text->anchor == TextMesh::Anchor::Left    ? TextLayoutBox::Horizontal::Left
                             : t.text->anchor == TextMesh::Anchor::Right ? TextLayoutBox::Horizontal::Right
                                                                         : TextLayoutBox::Horizontal::Center;
            const auto quads = layoutText(atlas_, {{t.text->text, kTextMeshPixels / ppu}}, t.text->bold, ppu, box);
            if (quads.empty()) continue;
            textVertices_.clear();
            for (const auto& q : quads) {
                const float v[6][5] = {{q.min.x, q.min.y, 0, q.u0, q.v0}, {q.max.x, q.min.y, 0, q.u1, q.v0},
                                       {q.max.x, q.max.y, 0, q.u1, q.v1}, {q.min.x, q.min.y, 0, q.u0, q.v0},
                                       {q.max.x, q.max.y, 0, q.u1, q.v1}, {q.min.x, q.max.y, 0, q.u0, q.v1}};
                for (const auto& row : v) textVertices_.insert(textVertices_.end(), row, row + 5);
            }
            glBindTexture(GL_TEXTURE_2D, atlas_.texture());
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVertices_.size() * sizeof(float)),
                         textVertices_.data(), GL_STREAM_DRAW);
            textProgram_.set("uMvp", viewProjection * t.model);
            textProgram_.set("uColor", t.text->color);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(textVertices_.size() / 5));
            ++drawCalls_;
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::render(Engine& engine, int width, int height) {
    gather(engine);
    drawCalls_ = 0;
    camerasDrawn_ = 0;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const auto& pc : cameras_) {
        const Camera& cam = *pc.camera;
        const Vec4 vp = glm::clamp(cam.viewport, Vec4(0.0f), Vec4(1.0f));
        const int x = static_cast<int>(std::lround(vp.x * static_cast<float>(width)));
        const int y = static_cast<int>(std::lround(vp.y * static_cast<float>(height)));
        const int w = std::min(width - x, static_cast<int>(std::lround(vp.z * static_cast<float>(width))));
        const int h = std::min(height - y, static_cast<int>(std::lround(vp.w * static_cast<float>(height))));
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        switch (cam.clear) {
            case Camera::Clear::Skybox:
            case Camera::Clear::SolidColor:
                glClearColor(cam.background.r, cam.background.g, cam.background.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::Clear::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::Clear::Nothing:
                break;
        }
        glDisable(GL_SCISSOR_TEST);
        View view;
        view.position = Vec3(pc.model[3]);
        const Vec3 right = glm::normalize(Vec3(pc.model[0])), up = glm::normalize(Vec3(pc.model[1])),
                   forward = glm::normalize(Vec3(pc.model[2]));
        view.view = viewFrom(right, up, forward, view.position);
        view.farClip = std::max(cam.nearClip * 2.0f, std::min(cam.farClip, preset_.drawDistance));
        view.projection = glm::perspectiveLH_NO(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)),
                                                static_cast<float>(w) / static_cast<float>(h),
                                                std::max(cam.nearClip, 0.001f), view.farClip);
        drawView(engine, view, &cam);
        ++camerasDrawn_;
    }
    glViewport(0, 0, width, height);
}

void SceneRenderer::renderCubemap(Engine& engine, const RenderRequests::CubemapRender& request) {
    if (!request.target) return;
    gather(engine);
    GpuCubemap& gpu = cache_.cubemap(request.target);
    renderingInto_ = request.target.get();
    // Each face's frame, so that a lookup along a world direction finds what lies that way.
    struct Face {
        Vec3 right, up, forward;
    };
    const Face faces[6] = {
        {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
    const Camera* cam = request.camera;
    const float nearClip = cam ? std::max(cam->nearClip, 0.01f) : 0.1f;
    const float farClip = std::min(cam ? cam->farClip : 1000.0f, preset_.drawDistance);
    const Color bg = cam ? cam->background : Color::black();
    for (int f = 0; f < 6; ++f) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), gpu.texture, 0);
        glViewport(0, 0, gpu.size, gpu.size);
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        View view;
        view.position = request.position;
        view.view = viewFrom(faces[f].right, faces[f].up, faces[f].forward, request.position);
        view.farClip = std::max(nearClip * 2.0f, farClip);
        view.projection = glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, nearClip, view.farClip);
        view.mirrored = true;
        drawView(engine, view, cam);
    }
    renderingInto_ = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace engine::sdl
