// The UI pass, batched by texture.
#include "engine/backend/sdl/ui_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine::sdl {

namespace {

// Turns canvas trees into coloured triangles and sends them to OpenGL, merging neighbours in
// drawing order that share the same state. render walks the canvases; drawElement works out
// rectangles and colours, setBatch names the state needed, and quad appends to vertices_ until a
// state change, a mask's edge or the end of the pass makes flush draw them. collectControls has to
// run before a canvas is walked, because it fills the tints_ and placed_ maps which the walk
// reads. findVeil may run before render and leaves veil_ and keep_ for it. Drawing happens between
// beginPass and endPass.
const char* kUiVertex = R"(#version 330 core
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// One program per mode, for a software renderer would run every mode's branch.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if MODE == 0
    fragColor = vColor * texture(uTexture, vUv);
#elif MODE == 1
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    fragColor = vColor;
#endif
}
)";

// The modes are both the MODE value compiled into a fragment shader and the index into programs_,
// so their numbers and the constructor's order have to change together.
constexpr int kModeImage = 0;
constexpr int kModeGlyphs = 1;
constexpr int kModePlain = 2;  // an untextured image: its colour alone, as the white texture would give

// GLSL wants #version ahead of everything but comments and blank space, so kUiFragment carries
// none and the version and MODE lines are put in front of it here.
std::string uiFragment(int mode) {
    return "#version 330 core\n#define MODE " + std::to_string(mode) + "\n" + kUiFragment;
}

}  // namespace

// Needs a current GL context. The programs are built in the order of the kMode constants, since
// flush picks one by batchMode_.
UiRenderer::UiRenderer(GpuCache& cache, FontAtlas& atlas)
    : cache_(cache),
      atlas_(atlas),
      programs_{GlProgram("ui", kUiVertex, uiFragment(kModeImage).c_str()),
                GlProgram("ui glyphs", kUiVertex, uiFragment(kModeGlyphs).c_str()),
                GlProgram("ui plain", kUiVertex, uiFragment(kModePlain).c_str())} {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A vertex is eight floats, 32 bytes: position at byte 0, texture coordinates at 8, colour at
    // 16. A change to Vertex has to be repeated in these offsets.
    const GLsizei stride = sizeof(Vertex);
    // The shaders carry no layout qualifiers, so 0, 2 and 4 have to agree with the locations the
    // three programs are linked with; they all share this one vertex array.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    glGenSamplers(2, unmipped_);
    // A sampler object overrides the texture's own filter and wrap settings. GL_LINEAR for
    // minifying reads the full-size level only, and index 1 is the repeating one, as samplerFor
    // expects.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(unmipped_[repeat], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(unmipped_[repeat], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(unmipped_[repeat], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(unmipped_[repeat], GL_TEXTURE_WRAP_T, wrap);
    }
}

// The GL context has to be still current here, as the names are deleted in it.
UiRenderer::~UiRenderer() {
    glDeleteSamplers(2, unmipped_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

void UiRenderer::setBatch(GLuint texture, int mode, GLuint sampler, bool blend) {
    if (texture == batchTexture_ && mode == batchMode_ && sampler == batchSampler_ && blend == batchBlend_) return;
    // The waiting vertices belong to the old state, and flush reads the batch fields, so it has to
    // run before they are overwritten.
    flush();
    batchTexture_ = texture;
    batchMode_ = mode;
    batchSampler_ = sampler;
    batchBlend_ = blend;
}

GLuint UiRenderer::samplerFor(const Texture& texture, float texelsWide, float pixelsWide, float pixelsHigh) const {
    // Nearest sampling (low quality, or the picture's own choice) reads no smaller copies anyway.
    if (!linear_ || !texture.filterLinear) return 0;
    // Both directions have to be at least life size. A picture 256 x 64 filled to a half has 128
    // texels across; over 200 x 80 pixels it counts as magnified, over 100 x 80 it does not.
    const bool magnified = texelsWide <= pixelsWide && static_cast<float>(texture.height()) <= pixelsHigh;
    return magnified ? unmipped_[texture.repeat ? 1 : 0] : 0;
}

// Draws the waiting vertices with the batch's state and empties the list. With nothing waiting it
// touches no GL state, so calling it twice costs nothing.
void UiRenderer::flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBindSampler(0, batchSampler_);
    // Opaque pictures and plain colours replace what is under them: blending them would give the
    // same pixels at a software renderer's cost of reading every one back.
    if (batchBlend_ != blending_) {
        // blending_ remembers what the driver was last told, so the switch is made only when a
        // batch differs from the one drawn before it.
        if (batchBlend_)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blending_ = batchBlend_;
    }
    programs_[batchMode_].use();
    // Fills whatever buffer is bound to GL_ARRAY_BUFFER, which beginPass made vbo_; that binding
    // is not part of the vertex array.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

// Takes a rectangle in canvas units, y up, and stores it in screen units, y down. The state comes
// from the last setBatch, so that call has to precede this one.
void UiRenderer::quad(const Rect& r, float u0, float v0, float u1, float v1, const Color& c, const Canvas& canvas) {
    const Vec2 tl = canvas.canvasToScreen({r.x, r.y + r.height}, width_, height_);
    const Vec2 br = canvas.canvasToScreen({r.x + r.width, r.y}, width_, height_);
    const Vertex a{tl.x, tl.y, u0, v1, c.r, c.g, c.b, c.a}, b{br.x, tl.y, u1, v1, c.r, c.g, c.b, c.a},
        d{br.x, br.y, u1, v0, c.r, c.g, c.b, c.a}, e{tl.x, br.y, u0, v0, c.r, c.g, c.b, c.a};
    // Two triangles sharing the diagonal from top left to bottom right: a is top left, b top
    // right, d bottom right, e bottom left.
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void UiRenderer::screenQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                            const Color& c) {
    // The top edge takes v1, as a canvas quad's does.
    const Vertex a{x0, y0, u0, v1, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v1, c.r, c.g, c.b, c.a},
        d{x1, y1, u1, v0, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v0, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Records for the active controls under o which graphic takes a state's tint and which object is
// drawn away from its own rectangle. The maps are keyed by address and rebuilt for each canvas;
// nothing in the scene is changed.
void UiRenderer::collectControls(const GameObject& o) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        auto* s = dynamic_cast<const Selectable*>(c.get());
        if (!s || !s->enabled()) continue;
        if (const Graphic* g = s->graphic()) tints_[g] = s;
        if (auto* slider = dynamic_cast<const Slider*>(s)) {
            const float v = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
            if (GameObject* area = o.childByName("Fill Area"))
                if (auto* art = area->getComponent<RectTransform>(); art && area->childCount() > 0) {
                    // The fill keeps the area's left edge and takes its share of the width: an
                    // area at x 10, 200 wide, at value 0.25 gives a fill 50 wide.
                    const Rect a = art->rect();
                    placed_[area->child(0)] = {a.x, a.y, a.width * v, a.height};
                }
            if (GameObject* area = o.childByName("Handle Slide Area"))
                if (auto* art = area->getComponent<RectTransform>(); art && area->childCount() > 0) {
                    GameObject* handle = area->child(0);
                    if (auto* hrt = handle->getComponent<RectTransform>()) {
                        // The handle's centre sits at the value, so half its width hangs over at
                        // either end. In an area at x 10, 200 wide, a handle 20 wide at 0.25
                        // starts at 10 + 50 - 10 = 50.
                        const Rect a = art->rect(), h = hrt->rect();
                        placed_[handle] = {a.x + a.width * v - h.width * 0.5f, h.y, h.width, h.height};
                    }
                }
        } else if (auto* bar = dynamic_cast<const Scrollbar*>(s); bar && bar->handle) {
            GameObject* area = bar->handle->parent();
            auto* art = area ? area->getComponent<RectTransform>() : nullptr;
            auto* hrt = bar->handle->getComponent<RectTransform>();
            if (art && hrt) {
                const Rect a = art->rect(), h = hrt->rect();
                // The handle's length is the bar's size as a share of the area, and it travels
                // over what is left. With 200 wide, size 0.25 and value 0.5 it is 50 wide and
                // starts 75 in; at value 1 its right edge meets the area's.
                const float w = a.width * std::clamp(bar->size, 0.0f, 1.0f);
                placed_[bar->handle] = {a.x + (a.width - w) * bar->value(), h.y, w, h.height};
            }
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) collectControls(*o.child(i));
}

// Draws o's own graphics first, then its children, so children land on top. An inactive object
// hides its whole subtree.
void UiRenderer::drawElement(const GameObject& o, const Canvas& canvas) {
    if (!o.activeSelf()) return;
    if (auto* rt = o.getComponent<RectTransform>()) {
        Rect r = rt->rect();
        // The moved rectangle applies to this object alone; its children are still drawn from
        // their own rectangles.
        if (auto it = placed_.find(&o); it != placed_.end()) r = it->second;
        for (const auto& c : o.components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || !g->enabled()) continue;
            // The veil's effect is already in the colours drawn before it, so it is left out here,
            // and what follows keeps its full brightness.
            if (g == veil_) {
                underVeil_ = false;
                continue;
            }
            Color color = g->color;
            // The tint multiplies the colour, alpha included, so the test for invisible elements
            // has to come after it.
            if (auto t = tints_.find(g); t != tints_.end()) color = color * t->second->tint();
            if (color.a <= 0.0f) continue;
            // Blended over this and then veiled, or veiled with the rest and blended then: the same.
            if (underVeil_) color = {color.r * keep_, color.g * keep_, color.b * keep_, color.a};
            if (auto* img = dynamic_cast<const Image*>(g)) {
                Rect drawn = r;
                float u1 = 1.0f;
                // The height checks guard the two divisions below; a picture or rectangle without
                // height keeps the plain rectangle.
                if (img->texture && img->preserveAspect && img->texture->height() > 0 && r.height > 0) {
                    const float aspect =
                        static_cast<float>(img->texture->width()) / static_cast<float>(img->texture->height());
                    // Shrinks one side and centres the rest. A 200 x 100 picture in a 300 x 100
                    // rectangle is drawn 200 wide, 50 in from the left; in a 100 x 100 one it is
                    // 50 high, 25 up.
                    if (r.width / r.height > aspect) {
                        drawn.width = r.height * aspect;
                        drawn.x = r.x + (r.width - drawn.width) * 0.5f;
                    } else {
                        drawn.height = r.width / aspect;
                        drawn.y = r.y + (r.height - drawn.height) * 0.5f;
                    }
                }
                const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
                if (fill <= 0.0f) continue;
                // Filling crops from the right instead of squeezing: at 0.25 a picture 200 wide is
                // drawn 50 wide with u running from 0 to 0.25. It comes after the aspect fit,
                // which needs the whole width.
                drawn.width *= fill;
                u1 = fill;
                // Blending can be left off only when neither the colour nor the texture lets
                // anything through.
                const bool opaque = color.a >= 1.0f && (!img->texture || img->texture->opaque());
                if (img->texture) {
                    const Vec2 tl = canvas.canvasToScreen({drawn.x, drawn.y + drawn.height}, width_, height_);
                    const Vec2 br = canvas.canvasToScreen({drawn.x + drawn.width, drawn.y}, width_, height_);
                    // Screen units to viewport pixels: a 1280 wide screen drawn into 2560 pixels
                    // gives 2. samplerFor compares texels with real pixels, so the size has to be
                    // scaled first.
                    const float sx = static_cast<float>(viewportWidth_) / static_cast<float>(std::max(width_, 1));
                    const float sy = static_cast<float>(viewportHeight_) / static_cast<float>(std::max(height_, 1));
                    const GLuint sampler = samplerFor(*img->texture, static_cast<float>(img->texture->width()) * fill,
                                                      std::fabs(br.x - tl.x) * sx, std::fabs(br.y - tl.y) * sy);
                    setBatch(cache_.texture(img->texture, linear_), kModeImage, sampler, !opaque);
                } else {
                    setBatch(cache_.white(), kModePlain, 0, !opaque);
                }
                quad(drawn, 0.0f, 0.0f, u1, 1.0f, color, canvas);
                ++elements_;
            } else if (auto* text = dynamic_cast<const Text*>(g)) {
                const float scale = canvas.scaleFactor(width_, height_);
                const auto quads = atlas_.quads(layoutText(atlas_.font(), *text, r, scale), text->bold);
                // Glyph edges are partly covered, so text is blended even when its colour is
                // opaque.
                setBatch(atlas_.texture(), kModeGlyphs, 0, true);
                for (const auto& q : quads)
                    quad({q.min.x, q.min.y, q.max.x - q.min.x, q.max.y - q.min.y}, q.u0, q.v0, q.u1, q.v1, color,
                         canvas);
                ++elements_;
            }
        }
    }
    // The mask clips the children only; the object's own graphics were added above, under the
    // outer clip.
    const auto* mask = o.getComponent<RectMask>();
    const auto* maskRect = o.getComponent<RectTransform>();
    if (!mask || !mask->enabled() || !maskRect) {
        for (size_t i = 0; i < o.childCount(); ++i) drawElement(*o.child(i), canvas);
        return;
    }
    // The children inside the mask's rectangle only (within any mask around it).
    flush();
    // The scissor acts when triangles are drawn, not when they are queued, hence the flush before
    // it changes. The outer clip is kept to be put back after the children.
    const std::array<int, 4> outer = scissor_;
    const Rect r = maskRect->rect();
    const Vec2 tl = canvas.canvasToScreen({r.x, r.y + r.height}, width_, height_);
    const Vec2 br = canvas.canvasToScreen({r.x + r.width, r.y}, width_, height_);
    const float sx = static_cast<float>(viewportWidth_) / static_cast<float>(std::max(width_, 1));
    const float sy = static_cast<float>(viewportHeight_) / static_cast<float>(std::max(height_, 1));
    // Rounded outwards, so pixels the mask covers in part are kept. glScissor counts y from the
    // bottom: on a 720 high screen at scale 2, a mask from y 100 to 300 spans 840 to 1240.
    int x0 = static_cast<int>(std::floor(tl.x * sx)), x1 = static_cast<int>(std::ceil(br.x * sx));
    int y0 = static_cast<int>(std::floor((static_cast<float>(height_) - br.y) * sy));
    int y1 = static_cast<int>(std::ceil((static_cast<float>(height_) - tl.y) * sy));
    // Intersects with the outer clip. Rectangles that do not meet give a negative extent, which is
    // raised to 0 because glScissor rejects negative sizes; the children are then clipped away
    // entirely.
    x0 = std::max(x0, outer[0]), y0 = std::max(y0, outer[1]);
    x1 = std::min(x1, outer[0] + outer[2]), y1 = std::min(y1, outer[1] + outer[3]);
    scissor_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    for (size_t i = 0; i < o.childCount(); ++i) drawElement(*o.child(i), canvas);
    // The children's last batch has to be drawn while their clip still holds.
    flush();
    scissor_ = outer;
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    // An outer clip covering the viewport needs no test; after a nested mask the test stays on
    // with the parent's rectangle.
    if (scissor_[0] <= 0 && scissor_[1] <= 0 && scissor_[2] >= viewportWidth_ && scissor_[3] >= viewportHeight_)
        glDisable(GL_SCISSOR_TEST);
}

// The sort is stable, so canvases with equal sortingOrder keep the order they were found in.
// findVeil and render both use this list, so they agree on what lies under the veil.
std::vector<Canvas*> UiRenderer::canvasesInOrder(Engine& engine) const {
    std::vector<Canvas*> canvases;
    for (Scene* s : engine.scenes().liveScenes()) s->findObjectsOfType<Canvas>(canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// The first veil drawn in o's tree, looked for in the order drawElement walks it; none inside a mask,
// whose clip would keep it off part of the screen.
const Graphic* UiRenderer::veilIn(const GameObject& o, const Canvas& canvas) {
    if (!o.activeSelf()) return nullptr;
    // A placed object is drawn somewhere other than rect(), so its own rectangle says nothing
    // about what it covers.
    if (auto* rt = o.getComponent<RectTransform>(); rt && !placed_.count(&o)) {
        for (const auto& c : o.components()) {
            auto* img = dynamic_cast<const Image*>(c.get());
            // A tint could change the colour at drawing time, and a partial fill would leave some
            // of the screen uncovered, so neither can be folded.
            if (!img || !img->enabled() || img->texture || img->fillAmount < 1.0f || tints_.count(img)) continue;
            const Color& color = img->color;
            // Only black works: blending colour c at alpha a gives under * (1 - a) + c * a, which
            // is a plain multiplication only when c is 0.
            if (color.r != 0.0f || color.g != 0.0f || color.b != 0.0f || color.a <= 0.0f || color.a >= 1.0f) continue;
            const Rect r = rt->rect();
            const Vec2 tl = canvas.canvasToScreen({r.x, r.y + r.height}, width_, height_);
            const Vec2 br = canvas.canvasToScreen({r.x + r.width, r.y}, width_, height_);
            if (tl.x <= 0.0f && tl.y <= 0.0f && br.x >= static_cast<float>(width_) &&
                br.y >= static_cast<float>(height_))
                return img;
        }
    }
    // The object's own images were tried above, since its mask does not clip them.
    if (const auto* mask = o.getComponent<RectMask>(); mask && mask->enabled()) return nullptr;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (const Graphic* g = veilIn(*o.child(i), canvas)) return g;
    return nullptr;
}

float UiRenderer::findVeil(Engine& engine, int width, int height) {
    // veilIn measures against width_ and height_, so they are set before the search and should
    // match what render is given next.
    width_ = width;
    height_ = height;
    veil_ = nullptr;
    keep_ = 1.0f;
    if (!foldVeils) return keep_;
    for (Canvas* canvas : canvasesInOrder(engine)) {
        if (!canvas->isActiveAndEnabled()) continue;
        // veilIn reads both maps, so they are rebuilt for this canvas first.
        tints_.clear();
        placed_.clear();
        collectControls(canvas->gameObject());
        if ((veil_ = veilIn(canvas->gameObject(), *canvas))) {
            // A veil of alpha 0.6 leaves 0.4 of the colours under it. Later veils are drawn as
            // ordinary images.
            keep_ = 1.0f - veil_->color.a;
            break;
        }
    }
    return keep_;
}

void UiRenderer::render(Engine& engine, int width, int height, int viewportWidth, int viewportHeight) {
    width_ = width;
    height_ = height;
    elements_ = 0;
    linear_ = engine.quality().current().linearFiltering;
    const std::vector<Canvas*> canvases = canvasesInOrder(engine);
    // Everything is darkened from the first element until drawElement reaches the veil. Without a
    // findVeil since the last render, veil_ is null and colours stay as they are.
    underVeil_ = veil_ != nullptr;

    drawCalls_ = 0;
    passPixels_.clear();
    beginPass(width, height, viewportWidth, viewportHeight);
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        tints_.clear();
        placed_.clear();
        collectControls(canvas->gameObject());
        if (countPixels_) counter_.begin();
        drawElement(canvas->gameObject(), *canvas);
        // The batch is drawn before the count ends, or its pixels would be counted for the next
        // canvas.
        if (countPixels_) {
            flush();
            counter_.end(passPixels_, "ui " + canvas->gameObject().name());
        }
    }
    endPass();
    // The veil serves one frame: the pointer is dropped so that a later render cannot match it
    // against another object.
    veil_ = nullptr;
    keep_ = 1.0f;
    underVeil_ = false;
}

void UiRenderer::beginPass(int width, int height, int viewportWidth, int viewportHeight) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Brings the remembered blend state into line with the glEnable above; otherwise flush could
    // skip a switch it needs.
    blending_ = true;
    batchBlend_ = true;
    // Alpha is weighted by one so that coverage adds up: a half transparent element over an opaque
    // pixel gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, viewportWidth, viewportHeight);
    viewportWidth_ = viewportWidth;
    viewportHeight_ = viewportHeight;
    scissor_ = {0, 0, viewportWidth, viewportHeight};
    glDisable(GL_SCISSOR_TEST);
    // Uniforms belong to a program, so all three are set. With uScreen 1280 x 720 the vertex
    // shader maps (0, 0) to the top left corner and (640, 180) to (0, 0.5).
    for (auto& program : programs_) {
        program.use();
        program.set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
        program.set("uTexture", 0);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void UiRenderer::endPass() {
    flush();
    batchTexture_ = 0;
    batchSampler_ = 0;
    // A sampler left bound to unit 0 would override the settings of textures drawn there later.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiRenderer::renderOverlay(const std::vector<std::string>& lines, int width, int height, int viewportWidth,
                               int viewportHeight) {
    if (lines.empty()) return;
    // Readable at any window size without covering much of the view.
    const float size = std::max(14.0f, static_cast<float>(height) / 40.0f);
    // At a height of 1080 the size is 27 and the margin 13.5; three lines give a box 297 wide and
    // 114.75 high. Below a height of 560 the size stays at 14.
    const float margin = size * 0.5f;
    const float boxWidth = size * 11.0f;
    const float boxHeight = size * 1.25f * static_cast<float>(lines.size()) + margin;
    beginPass(width, height, viewportWidth, viewportHeight);
    setBatch(cache_.white(), kModePlain, 0, true);
    screenQuad(0.0f, 0.0f, boxWidth, boxHeight, 0.0f, 0.0f, 1.0f, 1.0f, {0.0f, 0.0f, 0.0f, 0.7f});
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // Layout units are pixels, y up from the screen's bottom.
    TextLayoutBox box;
    box.horizontal = TextLayoutBox::Horizontal::Left;
    box.vertical = TextLayoutBox::Vertical::Upper;
    // The layout box starts at the dark box's bottom edge, and its height stops half a margin
    // short, which leaves that gap above the first line.
    box.origin = {margin, static_cast<float>(height) - boxHeight};
    box.size = {boxWidth - 2.0f * margin, boxHeight - margin * 0.5f};
    box.wrap = false;
    const auto quads = atlas_.quads(layoutText(atlas_.font(), {{text, size}}, false, 1.0f, box), false);
    setBatch(atlas_.texture(), kModeGlyphs, 0, true);
    const float h = static_cast<float>(height);
    // Layout y runs up and screen y down, so a glyph's max.y becomes its top edge.
    for (const auto& q : quads)
        screenQuad(q.min.x, h - q.max.y, q.max.x, h - q.min.y, q.u0, q.v0, q.u1, q.v1, {1.0f, 1.0f, 0.6f, 1.0f});
    endPass();
}

}  // namespace engine::sdl
