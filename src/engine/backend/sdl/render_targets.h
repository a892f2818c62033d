// The off-screen framebuffers of the 3D pass: drawn at the quality's render
// scale, multisampled when asked, then resolved and stretched onto the window.
#pragma once

#include <epoxy/gl.h>

namespace engine::sdl {

struct RenderTargets {
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds a framebuffer for the 3D pass; width and height say its size afterwards.
    void begin(int windowWidth, int windowHeight, float renderScale, int samples);
    // Copies the 3D pass onto the window's framebuffer and binds that.
    void finish();

    int width = 0, height = 0;

private:
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        void release();
    };
    void build(Target& t, int w, int h, int samples);

    Target multisampled_, resolved_;
    int samples_ = -1;
    bool direct_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace engine::sdl
