// Draws the UI: canvases in sorting order, each element depth first in child
// order (later ones on top); images with colour, texture and fill, texts through
// the font atlas, controls tinted by their state, slider and scrollbar handles
// placed at their values.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/font_atlas.h"
#include "engine/backend/sdl/gl_program.h"
#include "engine/backend/sdl/gpu_cache.h"
#include "engine/backend/sdl/pixel_counter.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Canvas;
class Engine;
class GameObject;
class Graphic;
class Selectable;
class Texture;
}  // namespace engine

namespace engine::sdl {

class UiRenderer {
public:
    // Whether a veil (a black, translucent, untextured image over the whole screen, as under a panel that
    // dims what is behind it) is folded into what is under it instead of blended over it (off: drawn as
    // a quad, to compare). A software renderer pays for a blended screen as for a textured one.
    static inline bool foldVeils = true;

    UiRenderer(GpuCache& cache, FontAtlas& atlas);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws over the bound framebuffer: the UI is laid out on a screen of width x height
    // (the pointer's coordinates) and drawn into a viewport of the drawable's size.
    void render(Engine& engine, int width, int height, int viewportWidth, int viewportHeight);
    // Finds the veil the next render draws first, if any, and says what it leaves of every pixel under
    // it (1: nothing veiled): the 3D pass, drawn before, is drawn that much darker; render then draws
    // what comes before the veil darker too, and leaves the veil out.
    float findVeil(Engine& engine, int width, int height);
    int elementsDrawn() const { return elements_; }
    int drawCalls() const { return drawCalls_; }
    // Counting the pixels each canvas shades (benchmarks ask; it waits for the driver).
    void setCountPixels(bool on) { countPixels_ = on; }
    const std::vector<PassPixels>& passPixels() const { return passPixels_; }
    // Lines of text in a dark box at the top left of the screen, over everything else
    // (the frame-time overlay); drawn in screen pixels, whatever the canvases' scale.
    void renderOverlay(const std::vector<std::string>& lines, int width, int height, int viewportWidth,
                       int viewportHeight);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void drawElement(const GameObject& o, const Canvas& canvas);
    void quad(const Rect& canvasRect, float u0, float v0, float u1, float v1, const Color& c, const Canvas& canvas);
    void screenQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& c);
    void beginPass(int width, int height, int viewportWidth, int viewportHeight);
    void endPass();
    // A batch draws with one texture, program, sampler (0: the texture's own sampling) and blending.
    void setBatch(GLuint texture, int mode, GLuint sampler, bool blend);
    // The sampler for an image drawn over the given size in viewport pixels: a picture shown at its
    // own size or larger never reads its smaller copies, so it is sampled without them (a software
    // renderer takes a much faster path for that).
    GLuint samplerFor(const Texture& texture, float texelsWide, float pixelsWide, float pixelsHigh) const;
    void flush();
    void collectControls(const GameObject& o);
    std::vector<Canvas*> canvasesInOrder(Engine& engine) const;
    const Graphic* veilIn(const GameObject& o, const Canvas& canvas);

    GpuCache& cache_;
    FontAtlas& atlas_;
    GlProgram programs_[3];  // images, glyphs, untextured images
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    GLuint batchTexture_ = 0;
    int batchMode_ = 0;
    GLuint batchSampler_ = 0;
    bool batchBlend_ = true;
    bool blending_ = true;         // the blend state the driver has
    GLuint unmipped_[2] = {0, 0};  // bilinear from the full-size picture: clamped, repeated
    int width_ = 0, height_ = 0;
    int viewportWidth_ = 0, viewportHeight_ = 0;
    std::array<int, 4> scissor_{};  // x, y, width, height in the viewport: the masks' clip
    bool linear_ = true;
    int elements_ = 0;
    int drawCalls_ = 0;
    bool countPixels_ = false;
    std::vector<PassPixels> passPixels_;
    PixelCounter counter_;
    std::unordered_map<const Graphic*, const Selectable*> tints_;
    std::unordered_map<const GameObject*, Rect> placed_;  // handles and fills moved to their control's value
    const Graphic* veil_ = nullptr;                       // the veil folded into what is under it, as findVeil found it
    float keep_ = 1.0f;                                   // what it leaves of what is under it
    bool underVeil_ = false;                              // drawing what comes before the veil
};

}  // namespace engine::sdl
