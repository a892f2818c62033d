// Creation and resolving of the 3D pass's framebuffers.
#include "engine/backend/sdl/render_targets.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void RenderTargets::Target::release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) glDeleteRenderbuffers(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
}

RenderTargets::~RenderTargets() {
    multisampled_.release();
    resolved_.release();
}

void RenderTargets::build(Target& t, int w, int h, int samples) {
    t.release();
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

void RenderTargets::begin(int windowWidth, int windowHeight, float renderScale, int samples) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    const float scale = std::clamp(renderScale, 0.1f, 1.0f);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
    // Full size without multisampling: draw straight onto the window, no copy.
    direct_ = w == windowWidth && h == windowHeight && samples <= 1;
    if (direct_) {
        width = w;
        height = h;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        return;
    }
    if (w != width || h != height || samples != samples_ || !resolved_.framebuffer) {
        width = w;
        height = h;
        samples_ = samples;
        build(resolved_, w, h, 0);
        if (samples > 1)
            build(multisampled_, w, h, samples);
        else
            multisampled_.release();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer ? multisampled_.framebuffer : resolved_.framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTargets::finish() {
    if (direct_) return;
    if (multisampled_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool same = width == windowWidth_ && height == windowHeight_;
    glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace engine::sdl
