// The off-screen framebuffers of the 3D pass: drawn at the quality's render
// scale, multisampled when asked, then resolved and stretched onto the window.
#pragma once

#include <epoxy/gl.h>

#include "engine/backend/sdl/gl_program.h"

namespace engine::sdl {

class RenderTargets {
public:
    RenderTargets();
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds a framebuffer for the 3D pass; width() and height() say its size afterwards.
    void begin(int windowWidth, int windowHeight, float renderScale, int samples);
    // Copies the 3D pass onto the window's framebuffer and binds that.
    void finish();

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        bool colorIsTexture = false;
        void release();
    };
    static void build(Target& t, int w, int h, int samples);

    Target multisampled_, resolved_;
    GlProgram stretch_;
    GLuint vao_ = 0;
    int width_ = 0, height_ = 0;
    int samples_ = -1;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool direct_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace engine::sdl
