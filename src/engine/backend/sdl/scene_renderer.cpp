// The 3D pass: gather the live scenes' renderers, lights, texts and cameras,
// then draw each camera's view with the material's program.
#include "engine/backend/sdl/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text_layout.h"

namespace engine::sdl {

namespace {

// Shared by both stages: the diffuse light of an object's lights [first, last) at a point. Each
// object names its lights by their places in the table, 4 bits each, in its own order.
const char* kLighting = R"(
const int kMaxLights = 16;
uniform vec4 uLightPosition[kMaxLights];   // xyz, w: 0 directional, 1 point, 2 spot
uniform vec4 uLightDirection[kMaxLights];  // the way the light shines; w: cosine of the cone's half angle
uniform vec4 uLightColor[kMaxLights];      // colour times intensity; w: range
vec3 diffuse(uvec2 order, int first, int last, vec3 world, vec3 n) {
    vec3 light = vec3(0.0);
    for (int k = first; k < last; ++k) {
        int i = int(((k < 8 ? order.x : order.y) >> uint(4 * (k & 7))) & 15u);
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

// An object's placement, colours and lights come with its instance, so that many objects are one draw.
const char* kMeshVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec2 aUv2;
in vec4 aColor;  // the mesh's tint and baked ambient occlusion
in vec4 iModel0;
in vec4 iModel1;
in vec4 iModel2;
in vec4 iModel3;
in vec3 iNormal0;
in vec3 iNormal1;
in vec3 iNormal2;
in vec4 iColor;
in vec3 iEmission;
in uvec4 iLights;  // xy: the order of its lights; z: how many; w: how many of them per pixel
uniform mat4 uViewProjection;
uniform vec3 uAmbient;        // from the sky, on surfaces that face up
uniform vec3 uAmbientGround;  // from the ground, on surfaces that face down
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
out vec3 vLight;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out uvec2 vLightOrder;
flat out int vPixelLights;
#if PIXEL_LIT
out vec3 vTint;
#endif
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv;
    vUv2 = aUv2;
    vColor = iColor;
    vEmission = iEmission;
    vLightOrder = iLights.xy;
    vPixelLights = int(iLights.w);
#if MODE == 0
    vec3 n = normalize(vNormal);
    vec3 ambient = mix(uAmbientGround, uAmbient, 0.5 + 0.5 * n.y);
    vLight = aColor.rgb * (ambient + diffuse(iLights.xy, int(iLights.w), int(iLights.z), vWorld, n));
#else
    vLight = aColor.rgb;
#endif
#if PIXEL_LIT
    vTint = aColor.rgb;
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
flat in vec4 vColor;
flat in vec3 vEmission;
flat in uvec2 vLightOrder;
flat in int vPixelLights;
#if PIXEL_LIT
in vec3 vTint;
#endif
uniform sampler2D uMainTex;
uniform sampler2D uLightMap;
uniform samplerCube uReflection;
uniform float uReflectivity;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform float uFar;
uniform float uKeep;
out vec4 fragColor;
void main() {
    vec4 albedo = vColor;
#if TEXTURED
    albedo *= texture(uMainTex, vUv);
#endif
#if MODE == 1
    vec3 rgb = albedo.rgb * vLight;
#elif MODE == 2
    vec3 rgb = albedo.rgb * vLight * texture(uLightMap, vUv2).rgb;
#else
    vec3 light = vLight;
    vec3 n = vNormal;
#if REFLECTIVE || PIXEL_LIT
    n = normalize(gl_FrontFacing ? vNormal : -vNormal);
#endif
#if PIXEL_LIT
    light += vTint * diffuse(vLightOrder, 0, vPixelLights, vWorld, n);
#endif
    vec3 rgb = albedo.rgb * light;
#if REFLECTIVE
    {
        vec3 v = normalize(vWorld - uCameraPosition);
        rgb = mix(rgb, texture(uReflection, reflect(v, n)).rgb * albedo.rgb, uReflectivity);
    }
#endif
#endif
    rgb += vEmission;
#if FOG
    {
        float f = clamp(length(vWorld - uCameraPosition) / max(uFar, 1.0), 0.0, 1.0);
        rgb = mix(rgb, uFog, f * f);
    }
#endif
    // What a black veil over the whole screen leaves of the light (1: no veil); clamped first, as the
    // framebuffer would clamp it.
    fragColor = vec4(clamp(rgb, 0.0, 1.0) * uKeep, albedo.a);
}
)";

// What a mesh program does besides its mode's colour, one bit each.
constexpr int kTextured = 1, kReflective = 2, kFog = 4, kPixelLit = 8;

// A program per mode and feature set: a software renderer runs both sides of a branch and a loop's
// set-up even when it runs no turn, so what a surface does not use is left out rather than switched
// off. The per-pixel light loop, skipped at run time, still took two thirds of a software frame.
std::string meshSource(int mode, int features, const char* body) {
    // GLSL wants the version line first, and the defines must precede the lighting code and body
    // that test them. Mode 0 with features 5, for example, sets TEXTURED and FOG to 1 and
    // REFLECTIVE and PIXEL_LIT to 0.
    return "#version 330 core\n#define MODE " + std::to_string(mode) + "\n#define TEXTURED " +
           std::to_string(features & kTextured ? 1 : 0) + "\n#define REFLECTIVE " +
           std::to_string(features & kReflective ? 1 : 0) + "\n#define FOG " + std::to_string(features & kFog ? 1 : 0) +
           "\n#define PIXEL_LIT " + std::to_string(features & kPixelLit ? 1 : 0) + "\n" + kLighting + body;
}

// uMvp goes straight from the text's own plane to clip space, so no world position is available to
// the fragment stage and texts take neither light nor fog.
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
uniform float uKeep;
out vec4 fragColor;
void main() {
    float a = texture(uAtlas, vUv).r * uColor.a;
    if (a < 0.01) discard;
    fragColor = vec4(clamp(uColor.rgb, 0.0, 1.0) * uKeep, a);
}
)";

// Point and spot lights lit per pixel at each quality level; the others are lit per vertex. A
// software renderer pays for a light per pixel in every pixel an object covers (it more than halves
// the frame rate of the run scene), so there only the two highest levels light per pixel.
constexpr std::array<int, 6> kPixelLights{0, 0, 1, 2, 4, 8};
// The tables are indexed by the quality level, which gather() clamps to 0 to 5, so a new level
// needs an entry in each of them and a wider clamp.
constexpr std::array<int, 6> kSoftwarePixelLights{0, 0, 0, 0, 1, 2};
// Blending two mipmap levels costs a software renderer a tenth of a station frame, so there only
// the two highest levels blend them; the others sample the nearest level, still filtered.
constexpr std::array<bool, 6> kSoftwareBlendsMipmaps{false, false, false, false, true, true};

// A 3D text's glyphs are drawn from this font size and scaled to its line height.
constexpr int kTextMeshPixels = TextMesh::kGlyphPixels;

// Read from right to left: a point is scaled, then rotated, then moved. Another order would let
// the scale stretch the offset or skew the rotation.
Mat4 localMatrix(const GameObject& o) {
    return glm::translate(Mat4(1.0f), o.localPosition()) * glm::mat4_cast(o.localRotation()) *
           glm::scale(Mat4(1.0f), o.localScale());
}

// A view matrix from a camera frame; the frame may be mirrored (cube faces).
Mat4 viewFrom(const Vec3& right, const Vec3& up, const Vec3& forward, const Vec3& eye) {
    // glm indexes by column first, so v[0][0], v[1][0], v[2][0] is a row, and the three axes fill
    // the rows. This inverts the camera's placement only if the axes are perpendicular and of unit
    // length. Forward becomes positive z, as the left-handed projection expects: with the eye at z
    // 5 looking along +z, a point at z 8 gets depth 3.
    Mat4 v(1.0f);
    v[0][0] = right.x, v[1][0] = right.y, v[2][0] = right.z;
    v[0][1] = up.x, v[1][1] = up.y, v[2][1] = up.z;
    v[0][2] = forward.x, v[1][2] = forward.y, v[2][2] = forward.z;
    v[3][0] = -glm::dot(right, eye);
    v[3][1] = -glm::dot(up, eye);
    v[3][2] = -glm::dot(forward, eye);
    return v;
}

// Judges by the material colour's alpha alone. A texture with see-through pixels on a colour with
// alpha 1 still counts as opaque and is drawn without blending.
bool isTransparent(const Material& m) {
    return m.color.a < 0.999f;
}

// The result becomes MODE in the shaders and an index into meshPrograms_: 0 lit, 1 unlit, 2
// lightmapped. Calling rfind with position 0 tests for a prefix. A shader name not listed here
// falls back to lit.
int shaderMode(const Material& m) {
    if (m.shader == kShaderLightmapped) return 2;
    if (m.shader.rfind("Unlit", 0) == 0 || m.shader.rfind("UI/", 0) == 0 || m.shader == "Sprites/Default") return 1;
    return 0;
}

}  // namespace

// Prepares the vertex array for texts, whose vertices are five floats: position at location 0,
// texture coordinates at location 2. The instance buffer gets no vertex array here, because
// drawBatches() points each mesh's own vertex array at it.
SceneRenderer::SceneRenderer(GpuCache& cache, FontAtlas& atlas)
    : cache_(cache), atlas_(atlas), textProgram_("text3d", kTextVertex, kTextFragment) {
    glGenVertexArrays(1, &textVao_);
    glGenBuffers(1, &textVbo_);
    glBindVertexArray(textVao_);
    // The attribute pointers below remember the buffer bound at the time of the call, so this bind
    // has to come before them.
    glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    glGenBuffers(1, &instanceBuffer_);
}

// Needs the GL context to be current still, as the names are deleted through it.
SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &textVao_);
    glDeleteBuffers(1, &textVbo_);
    glDeleteBuffers(1, &instanceBuffer_);
}

void SceneRenderer::gather(Engine& engine) {
    renderers_.clear();
    texts_.clear();
    lights_.clear();
    cameras_.clear();
    // One walk from the roots, carrying the world matrix down.
    auto visit = [&](auto&& self, const GameObject& o, const Mat4& parent) -> void {
        if (!o.activeSelf()) return;
        const Mat4 world = o.inheritsRotation() ? parent * localMatrix(o) : o.ownHeadingMatrix(parent);
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
                if (r->mesh) renderers_.push_back({r, world});
            } else if (auto* l = dynamic_cast<Light*>(comp)) {
                if (l->intensity > 0.0f) {
                    PlacedLight pl{l, Vec3(world[3]), glm::normalize(Vec3(world * Vec4(0, 0, 1, 0))), {}, {}, {}};
                    const float type = l->type == Light::Type::Directional ? 0.0f
                                       : l->type == Light::Type::Point     ? 1.0f
                                                                           : 2.0f;
                    pl.shaderPosition = Vec4(pl.position, type);
                    const float halfAngle = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
                    pl.shaderDirection = Vec4(pl.direction, std::cos(halfAngle));
                    const Color color = l->color * l->intensity;
                    pl.shaderColor = Vec4(color.r, color.g, color.b, std::max(l->range, 0.001f));
                    lights_.push_back(pl);
                }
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
    const auto level = static_cast<size_t>(std::clamp(engine.quality().level(), 0, 5));
    pixelLightLimit_ = (softwareRenderer_ ? kSoftwarePixelLights : kPixelLights)[level];
    filtering_ = !preset_.linearFiltering                              ? TextureFiltering::Nearest
                 : softwareRenderer_ && !kSoftwareBlendsMipmaps[level] ? TextureFiltering::Bilinear
                                                                       : TextureFiltering::Trilinear;
    if (Scene* active = engine.scenes().activeScene()) {
        const Environment& env = active->environment();
        const Color a = env.ambientColor * env.ambientIntensity;
        const Color g = env.ambientColor * env.ambientGroundTint * env.ambientIntensity;
        ambient_ = {a.r, a.g, a.b};
        ambientGround_ = {g.r, g.g, g.b};
    }
}

// Orders the lights once per view, and lightsFor() then takes them in that order. The score is the
// distance from the camera to the edge of the light's range: a light 30 away with range 25 scores
// 5 and comes before one 10 away with range 2, which scores 8.
void SceneRenderer::chooseLights(const View& view) {
    // The lights that matter most here: directional ones, then the nearest by reach.
    viewLights_.clear();
    // These pointers aim into lights_, which must not grow or be cleared until the view is drawn;
    // batches keep them too.
    for (const auto& l : lights_) viewLights_.push_back(&l);
    auto score = [&](const PlacedLight* l) {
        if (l->light->type == Light::Type::Directional) return -1e30f;
        return glm::length(l->position - view.position) - l->light->range;
    };
    std::stable_sort(viewLights_.begin(), viewLights_.end(),
                     [&](const PlacedLight* a, const PlacedLight* b) { return score(a) < score(b); });
}

// Picks the lights for one object from its bounding sphere. Relies on chooseLights() having run
// for the view, since where more lights reach the object than the limit allows, the ones early in
// the view's order win, not the ones nearest the object.
SceneRenderer::LightChoice SceneRenderer::lightsFor(const Vec3& center, float radius) const {
    // Only the lights that reach the object, for the shader's loops are the software renderer's main cost.
    const int limit = std::min(preset_.maxLights, kMaxLights);
    LightChoice choice;
    for (const PlacedLight* pl : viewLights_) {
        if (choice.count >= limit) break;
        const Light& l = *pl->light;
        // A light counts as reaching when its range touches the sphere: at distance 10 with range
        // 6 and radius 3 it is skipped, as 10 is more than 9.
        if (l.type != Light::Type::Directional && glm::length(pl->position - center) > l.range + radius) continue;
        choice.lights[choice.count++] = pl;
    }
    // The nearest point and spot lights, relative to their reach, get lit per pixel.
    auto reach = [&](const PlacedLight* pl) {
        // Directional lights go last here, the reverse of chooseLights(), because the per-pixel
        // lights must form an unbroken run at the front.
        if (pl->light->type == Light::Type::Directional) return 1e30f;
        return glm::length(pl->position - center) / std::max(pl->light->range, 0.001f);
    };
    std::stable_sort(choice.lights, choice.lights + choice.count,
                     [&](const PlacedLight* x, const PlacedLight* y) { return reach(x) < reach(y); });
    // The shader lights places 0 to pixelLights - 1 per pixel and the rest per vertex. With a
    // limit of 2, one point light and two directional lights give a count of 1, since the loop
    // stops at the first directional one.
    while (choice.pixelLights < std::min(choice.count, pixelLightLimit_) &&
           choice.lights[choice.pixelLights]->light->type != Light::Type::Directional)
        ++choice.pixelLights;
    return choice;
}

// Merges an object's lights into the batch's shared table and packs their places, in the object's
// order, at four bits each. Places 3, 0 and 5 give 0x503 in packed[0]; a ninth light would start
// packed[1]. Four bits reach 15, so the table cannot outgrow 16 entries without a new packing here
// and in the shader.
bool SceneRenderer::addLights(Batch& batch, const LightChoice& choice, uint32_t packed[2]) {
    int places[kMaxLights];
    int size = batch.tableSize;
    for (int i = 0; i < choice.count; ++i) {
        const PlacedLight* pl = choice.lights[i];
        int at = 0;
        while (at < size && batch.table[at] != pl) ++at;
        if (at == size) {
            // Leaves before tableSize is written, so a refused object does not change the batch;
            // entries already placed past tableSize are ignored and overwritten later.
            if (size == kMaxLights) return false;
            batch.table[size++] = pl;
        }
        places[i] = at;
    }
    batch.tableSize = size;
    packed[0] = packed[1] = 0;
    for (int i = 0; i < choice.count; ++i) packed[i / 8] |= static_cast<uint32_t>(places[i]) << (4 * (i % 8));
    return true;
}

// Builds a program the first time its mode and feature set is asked for, then reuses it. The names
// stand in the order of the mode numbers, so both must change together.
GlProgram& SceneRenderer::meshProgram(int mode, int features) {
    MeshProgram& p = meshPrograms_[mode][features];
    if (!p.program.id()) {
        static const char* kNames[3] = {"lit", "unlit", "lightmapped"};
        p.program = GlProgram(kNames[mode], meshSource(mode, features, kMeshVertex).c_str(),
                              meshSource(mode, features, kMeshFragment).c_str());
    }
    return p.program;
}

void SceneRenderer::setViewUniforms(MeshProgram& p, const View& view) {
    if (p.viewSerial == viewSerial_) return;
    p.viewSerial = viewSerial_;
    GlProgram& program = p.program;
    program.set("uViewProjection", viewProjection_);
    program.set("uCameraPosition", view.position);
    program.set("uAmbient", ambient_);
    program.set("uAmbientGround", ambientGround_);
    program.set("uMainTex", 0);
    program.set("uLightMap", 1);
    program.set("uReflection", 2);
    program.set("uFar", view.farClip);
    program.set("uFog", fog_);
    program.set("uKeep", keep_);
}

// Draws the batches in the order drawView() made them, with all their instances uploaded in one
// go. Expects opaque batches before blended ones: blending is switched on at the first blended
// batch and not switched off here.
void SceneRenderer::drawBatches(const View& view) {
    glDisable(GL_BLEND);
    if (batches_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
    // State already set is not set again: a software renderer re-validates on every change.
    const GlProgram* currentProgram = nullptr;
    // These start values must match the real GL state: drawView() has set the front face from
    // view.mirrored, and blending was disabled above. A mismatch would skip a change that is
    // needed.
    bool frontFlipped = view.mirrored, blending = false;
    // No texture is expected to have this name, so the first bind on each unit goes through, even
    // for texture 0.
    GLuint bound[3] = {~0u, ~0u, ~0u};  // units 0 and 1: 2D; unit 2: the cube map
    auto bind = [&](GLuint unit, GLenum target, GLuint texture) {
        if (bound[unit] == texture) return;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(target, texture);
        bound[unit] = texture;
    };
    const PlacedLight* sentTable[kMaxLights] = {};
    int sentSize = -1;
    for (const Batch& b : batches_) {
        if (b.blended && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still tested against depth but do not write it, so they do not
            // hide one another.
            glDepthMask(GL_FALSE);
            blending = true;
        }
        // Features must depend only on values that are the same for the whole batch, as one
        // program draws all its instances. Reflection and per-pixel light count in the lit mode
        // alone, which avoids building variants that would not differ.
        const int features = (b.mainTexture ? kTextured : 0) |
                             (b.mode == 0 && b.reflection && b.reflectivity > 0.0f ? kReflective : 0) |
                             (fogOn_ ? kFog : 0) | (b.mode == 0 && b.pixelLit ? kPixelLit : 0);
        GlProgram& program = meshProgram(b.mode, features);
        if (&program != currentProgram) {
            program.use();
            setViewUniforms(meshPrograms_[b.mode][features], view);
            currentProgram = &program;
            sentSize = -1;  // each program keeps its own light table
        }
        if (b.flipped != frontFlipped) {
            glFrontFace(b.flipped ? GL_CCW : GL_CW);
            frontFlipped = b.flipped;
        }
        // Without a texture the white one is bound, so the unit does not keep a texture from an
        // earlier batch. For a light map, white leaves the colour unchanged.
        bind(0, GL_TEXTURE_2D, b.mainTexture ? b.mainTexture : cache_.white());
        if (b.mode == 2) bind(1, GL_TEXTURE_2D, b.lightMap ? b.lightMap : cache_.white());
        if (b.mode == 0) {
            bind(2, GL_TEXTURE_CUBE_MAP, b.reflection);
            if (features & kReflective) program.set("uReflectivity", b.reflectivity);
            // Sends the table unless it is a prefix of what the program already holds: after A, B,
            // C a batch with A, B sends nothing.
            if (b.tableSize > 0 && (b.tableSize > sentSize || !std::equal(b.table, b.table + b.tableSize, sentTable))) {
                Vec4 pos[kMaxLights], dir[kMaxLights], col[kMaxLights];
                for (int i = 0; i < b.tableSize; ++i)
                    pos[i] = b.table[i]->shaderPosition, dir[i] = b.table[i]->shaderDirection,
                    col[i] = b.table[i]->shaderColor;
                glUniform4fv(program.uniform("uLightPosition[0]"), b.tableSize, &pos[0].x);
                glUniform4fv(program.uniform("uLightDirection[0]"), b.tableSize, &dir[0].x);
                glUniform4fv(program.uniform("uLightColor[0]"), b.tableSize, &col[0].x);
                std::copy(b.table, b.table + b.tableSize, sentTable);
                // The larger size stays right, because overwriting the first entries leaves the
                // later ones as they were both in the program and in sentTable.
                sentSize = std::max(sentSize, b.tableSize);
            }
        }
        glBindVertexArray(b.vao);
        // The instance inputs, read from this batch's place in the buffer.
        const size_t base = b.firstInstance * sizeof(Instance);
        auto input = [&](GLuint location, GLint size, size_t offset, bool integer = false) {
            glEnableVertexAttribArray(location);
            const void* at = reinterpret_cast<const void*>(base + offset);
            // The light places are packed bits, and the plain pointer call would turn them into
            // floats.
            if (integer)
                glVertexAttribIPointer(location, size, GL_UNSIGNED_INT, sizeof(Instance), at);
            else
                glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), at);
            // A divisor of 1 advances the input once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        };
        // A matrix input takes one location per column, so the four columns sit at consecutive
        // locations, 16 bytes apart in the instance.
        for (GLuint c = 0; c < 4; ++c)
            input(attribute::kInstanceModel + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
        for (GLuint c = 0; c < 3; ++c)
            input(attribute::kInstanceNormal + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
        input(attribute::kInstanceColor, 4, offsetof(Instance, color));
        input(attribute::kInstanceEmission, 3, offsetof(Instance, emission));
        input(attribute::kInstanceLights, 4, offsetof(Instance, lights), true);
        // The offset is in bytes while first counts indices of four bytes each: first 300 starts
        // at byte 1200.
        glDrawElementsInstanced(GL_TRIANGLES, b.count, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(static_cast<size_t>(b.first) * sizeof(uint32_t)),
                                static_cast<GLsizei>(b.instances));
        ++drawCalls_;
        // A range of 36 indices drawn for 5 instances counts as 60 triangles.
        trianglesDrawn_ += static_cast<uint64_t>(b.count / 3) * b.instances;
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
    // Each program takes the view's values when it is first used for the view.
    ++viewSerial_;
    viewProjection_ = viewProjection;
    fog_ = Vec3(fog.r, fog.g, fog.b);
    fogOn_ = fogOn;
    chooseLights(view);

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
        float reach;  // how far from the camera the sub-mesh reaches at most
    };
    // The closed rooms the camera stands in, as boxes in the world.
    struct Room {
        Vec3 min, max;
    };
    auto boxOf = [&](const MeshRenderer& renderer, const Mat4& model) {
        const GpuMesh& g = cache_.mesh(renderer.mesh);
        Room r{Vec3(1e30f), Vec3(-1e30f)};
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? g.max.x : g.min.x, (i & 2) ? g.max.y : g.min.y, (i & 4) ? g.max.z : g.min.z);
            const Vec3 w(model * Vec4(corner, 1.0f));
            r.min = glm::min(r.min, w), r.max = glm::max(r.max, w);
        }
        return r;
    };
    auto holdsEye = [&](const Room& r) {
        return glm::all(glm::greaterThanEqual(view.position, r.min)) &&
               glm::all(glm::lessThanEqual(view.position, r.max));
    };
    std::vector<Room> rooms;
    for (const auto& p : renderers_) {
        if (!p.renderer->closedRoom) continue;
        const Room r = boxOf(*p.renderer, p.model);
        if (holdsEye(r)) rooms.push_back(r);
    }
    // The rooms whose inside only a camera in them sees, each asked once per view.
    std::vector<std::pair<const MeshRenderer*, bool>> seenInside;
    auto eyeInside = [&](const MeshRenderer& room) {
        for (const auto& [r, in] : seenInside)
            if (r == &room) return in;
        const bool in = room.mesh && holdsEye(boxOf(room, room.gameObject().localToWorld()));
        seenInside.emplace_back(&room, in);
        return in;
    };
    std::vector<Item> opaque, transparent;
    for (const auto& p : renderers_) {
        if (p.renderer->seenOnlyInside && !eyeInside(*p.renderer->seenOnlyInside)) continue;
        const GpuMesh& full = cache_.mesh(p.renderer->mesh);
        const Vec3 center(p.model * Vec4(full.center, 1.0f));
        const float scale =
            std::max({glm::length(Vec3(p.model[0])), glm::length(Vec3(p.model[1])), glm::length(Vec3(p.model[2]))});
        const float radius = full.radius * scale;
        bool visible = true;
        for (const auto& pl : planes)
            if (glm::dot(Vec3(pl), center) + pl.w < -radius) {
                visible = false;
                break;
            }
        // Wholly outside a closed room the camera stands in.
        for (const Room& room : rooms)
            if (glm::length(glm::clamp(center, room.min, room.max) - center) > radius) visible = false;
        if (!visible) continue;
        const float distance = glm::length(center - view.position);
        // From afar a simpler stand-in, or nothing.
        const MeshPtr& shown = p.renderer->lods.empty()
                                   ? p.renderer->mesh
                                   : p.renderer->meshAt(std::max(0.0f, distance - radius), preset_.detailDistance);
        if (!shown) continue;
        const GpuMesh& gpu = shown == p.renderer->mesh ? full : cache_.mesh(shown);
        for (size_t s = 0; s < gpu.submeshes.size(); ++s) {
            const Material* mat =
                p.renderer->material(std::min(s, p.renderer->materials.empty() ? 0 : p.renderer->materials.size() - 1))
                    .get();
            const GpuMesh::Range& part = gpu.submeshes[s];
            if (!mat || part.count == 0) continue;
            const float reach =
                glm::length(Vec3(p.model * Vec4(part.center, 1.0f)) - view.position) + part.radius * scale;
            (isTransparent(*mat) ? transparent : opaque).push_back({&p, &gpu, s, mat, distance, center, radius, reach});
        }
    }
    // Opaque sub-meshes by their farthest reach, near to far, so that hidden pixels are not shaded:
    // a hall, a tunnel or a car body around the camera reaches farthest and comes after what stands
    // inside it (a station's columns drawn after its walls shaded a tenth of the screen twice).
    // Stable, so that parts that reach as far keep their order. Far to near by their centres for
    // blending.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.reach < b.reach; });
    // Parts alike (one mesh's sub-mesh in one material, such as a car's door leaves) that reach hardly
    // farther than the first of them are drawn with it, so that they share its draw: the order
    // stays near to far within a quarter of the distance.
    if (batching) {
        struct Key {
            const GpuMesh* mesh;
            size_t submesh;
            const Material* material;
            bool operator==(const Key& o) const {
                return mesh == o.mesh && submesh == o.submesh && material == o.material;
            }
        };
        struct KeyHash {
            size_t operator()(const Key& k) const {
                return std::hash<const void*>()(k.mesh) ^ (k.submesh * 0x9e3779b9u) ^
                       (std::hash<const void*>()(k.material) << 1);
            }
        };
        std::unordered_map<Key, std::vector<size_t>, KeyHash> alike;
        for (size_t i = 0; i < opaque.size(); ++i)
            alike[{opaque[i].mesh, opaque[i].submesh, opaque[i].material}].push_back(i);
        std::unordered_map<Key, size_t, KeyHash> next;  // the first of each kind not drawn yet
        std::vector<char> placed(opaque.size(), 0);
        std::vector<Item> ordered;
        ordered.reserve(opaque.size());
        for (size_t i = 0; i < opaque.size(); ++i) {
            if (placed[i]) continue;
            const Key key{opaque[i].mesh, opaque[i].submesh, opaque[i].material};
            const std::vector<size_t>& kind = alike[key];
            size_t& k = next[key];
            const float within = opaque[i].reach * 1.25f + 0.5f;
            for (; k < kind.size() && opaque[kind[k]].reach <= within; ++k)
                if (!placed[kind[k]]) placed[kind[k]] = 1, ordered.push_back(opaque[kind[k]]);
        }
        opaque.swap(ordered);
    }
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });

    // The objects in drawing order, made into batches of neighbours that can share a draw.
    instances_.clear();
    batches_.clear();
    auto add = [&](const Item& it, bool blended) {
        const Material& mat = *it.material;
        Batch key{};
        key.vao = it.mesh->vao;
        key.first = it.mesh->submeshes[it.submesh].first;
        key.count = it.mesh->submeshes[it.submesh].count;
        key.mode = shaderMode(mat);
        key.blended = blended;
        // Textures are looked up for every object: a texture whose pixels changed uploads again.
        if (const TexturePtr main = mat.mainTexture()) key.mainTexture = cache_.texture(main, filtering_);
        if (key.mode == 2)
            if (const TexturePtr lightMap = mat.texture("_LightMap"))
                key.lightMap = cache_.texture(lightMap, filtering_);
        if (key.mode == 0 && mat.reflection && mat.reflection.get() != renderingInto_)
            key.reflection = cache_.cubemapTexture(mat.reflection);
        key.reflectivity = key.reflection ? std::clamp(mat.smoothness, 0.0f, 1.0f) : 0.0f;
        // A mirrored object (negative scale) turns its triangles the other way round.
        key.flipped = view.mirrored != (glm::determinant(glm::mat3(it.placed->model)) < 0.0f);

        Instance in{};
        const LightChoice lights = key.mode == 0 ? lightsFor(it.center, it.radius) : LightChoice{};
        key.pixelLit = lights.pixelLights > 0;
        Batch* batch = batches_.empty() ? nullptr : &batches_.back();
        const bool joins = batching && batch && batch->vao == key.vao && batch->first == key.first &&
                           batch->count == key.count && batch->mode == key.mode && batch->blended == key.blended &&
                           batch->mainTexture == key.mainTexture && batch->lightMap == key.lightMap &&
                           batch->reflection == key.reflection && batch->reflectivity == key.reflectivity &&
                           batch->flipped == key.flipped && batch->pixelLit == key.pixelLit;
        if (!joins || !addLights(*batch, lights, in.lights)) {
            key.firstInstance = instances_.size();
            batches_.push_back(key);
            batch = &batches_.back();
            addLights(*batch, lights, in.lights);
        }
        in.lights[2] = static_cast<uint32_t>(lights.count);
        in.lights[3] = static_cast<uint32_t>(lights.pixelLights);
        std::copy_n(&it.placed->model[0][0], 16, in.model);
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.placed->model)));
        std::copy_n(&normal[0][0], 9, in.normal);
        in.color[0] = mat.color.r, in.color[1] = mat.color.g, in.color[2] = mat.color.b, in.color[3] = mat.color.a;
        in.emission[0] = mat.emission.r, in.emission[1] = mat.emission.g, in.emission[2] = mat.emission.b;
        instances_.push_back(in);
        ++batch->instances;
    };
    for (const auto& it : opaque) add(it, false);
    for (const auto& it : transparent) add(it, true);
    drawBatches(view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);

    // 3D texts: glyph quads on the object's x-y plane, both sides visible.
    if (!texts_.empty()) {
        glDisable(GL_CULL_FACE);
        textProgram_.use();
        textProgram_.set("uAtlas", 0);
        textProgram_.set("uKeep", keep_);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(textVao_);
        glBindBuffer(GL_ARRAY_BUFFER, textVbo_);
        for (const auto& t : texts_) {
            const float size = std::max(t.text->characterSize, 1e-4f);
            const float ppu = atlas_.font().metrics(t.text->bold, kTextMeshPixels).lineHeight / size;
            TextLayoutBox box;
            box.wrap = false;
            box.vertical = TextLayoutBox::Vertical::Middle;
            box.horizontal = t.text->anchor == TextMesh::Anchor::Left    ? TextLayoutBox::Horizontal::Left
                             : t.text->anchor == TextMesh::Anchor::Right ? TextLayoutBox::Horizontal::Right
                                                                         : TextLayoutBox::Horizontal::Center;
            const auto quads =
                atlas_.quads(layoutText(atlas_.font(), {{t.text->text, kTextMeshPixels / ppu}}, t.text->bold, ppu, box),
                             t.text->bold);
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

void SceneRenderer::render(Engine& engine, int width, int height, float keep) {
    keep_ = keep;
    gather(engine);
    drawCalls_ = 0;
    trianglesDrawn_ = 0;
    camerasDrawn_ = 0;
    passPixels_.clear();
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    struct Pixels {
        int x, y, w, h;
    };
    auto pixelsOf = [&](const Camera& cam) {
        const Vec4 vp = glm::clamp(cam.viewport, Vec4(0.0f), Vec4(1.0f));
        const int x = static_cast<int>(std::lround(vp.x * static_cast<float>(width)));
        const int y = static_cast<int>(std::lround(vp.y * static_cast<float>(height)));
        return Pixels{x, y, std::min(width - x, static_cast<int>(std::lround(vp.z * static_cast<float>(width)))),
                      std::min(height - y, static_cast<int>(std::lround(vp.w * static_cast<float>(height))))};
    };
    // A camera that clears the whole screen hides every camera drawn before it (the depot's hall
    // behind a cab view): those are not drawn at all.
    size_t first = 0;
    for (size_t i = cameras_.size(); i-- > 0;) {
        const Camera& cam = *cameras_[i].camera;
        const Pixels p = pixelsOf(cam);
        const bool clears = cam.clear == Camera::Clear::Skybox || cam.clear == Camera::Clear::SolidColor;
        if (clears && p.x == 0 && p.y == 0 && p.w == width && p.h == height) {
            first = i;
            break;
        }
    }
    for (size_t i = first; i < cameras_.size(); ++i) {
        const PlacedCamera& pc = cameras_[i];
        const Camera& cam = *pc.camera;
        const auto [x, y, w, h] = pixelsOf(cam);
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        glScissor(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        switch (cam.clear) {
            case Camera::Clear::Skybox:
            case Camera::Clear::SolidColor:
                glClearColor(cam.background.r * keep, cam.background.g * keep, cam.background.b * keep, 1.0f);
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
        if (countPixels_) counter_.begin();
        drawView(engine, view, &cam);
        if (countPixels_) counter_.end(passPixels_, "camera " + cam.gameObject().name());
        ++camerasDrawn_;
    }
    glViewport(0, 0, width, height);
}

void SceneRenderer::renderCubemap(Engine& engine, const RenderRequests::CubemapRender& request) {
    if (!request.target) return;
    gather(engine);
    // A cube map that no surface reflects would show nowhere: its six faces are not drawn (the
    // depot's probe, which none of the hall's materials use, asks every two seconds).
    const bool reflected = std::any_of(renderers_.begin(), renderers_.end(), [&](const Placed& p) {
        const auto& materials = p.renderer->materials;
        return std::any_of(materials.begin(), materials.end(),
                           [&](const MaterialPtr& m) { return m && m->reflection == request.target; });
    });
    if (!reflected) return;
    // What the screen's veil hides is the screen's, not the reflected world's.
    keep_ = 1.0f;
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
