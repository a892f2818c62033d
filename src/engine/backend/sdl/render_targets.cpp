// Creation, resolving and stretching of the 3D pass's framebuffers.
#include "engine/backend/sdl/render_targets.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
// One triangle over the whole screen, its texture coordinates from the position.
const char* kStretchVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Writes alpha as 1 whatever the 3D pass left in its colour buffer, so only the scene's colour
// reaches the window.
const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";
}  // namespace

// Skips names that are 0, so an empty target may be released. The names go back to 0 because
// begin() and finish() test the framebuffer name to learn whether a target exists.
void RenderTargets::Target::release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (color) {
        if (colorIsTexture)
            glDeleteTextures(1, &color);
        else
            glDeleteRenderbuffers(1, &color);
    }
    if (depth) glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
}

RenderTargets::RenderTargets() : stretch_("stretch", kStretchVertex, kStretchFragment) {
    // A core profile draws nothing without a bound vertex array, even though the stretch triangle
    // reads no attributes.
    glGenVertexArrays(1, &vao_);
}

RenderTargets::~RenderTargets() {
    multisampled_.release();
    resolved_.release();
    glDeleteVertexArrays(1, &vao_);
}

// Replaces whatever the target held and leaves its new framebuffer bound. Passing samples of 1 or
// less gives a colour texture, more gives a multisampled renderbuffer that has to be resolved
// before it can be sampled.
void RenderTargets::build(Target& t, int w, int h, int samples) {
    t.release();
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    if (samples > 1) {
        glGenRenderbuffers(1, &t.color);
        glBindRenderbuffer(GL_RENDERBUFFER, t.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
        t.colorIsTexture = false;
    } else {
        // A texture, so that stretching onto the window is an ordinary textured draw.
        glGenTextures(1, &t.color);
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        t.colorIsTexture = true;
    }
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // Zero samples means ordinary storage. The depth buffer must have as many samples as the
    // colour buffer, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

void RenderTargets::begin(int windowWidth, int windowHeight, float renderScale, int samples) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    const float scale = std::clamp(renderScale, 0.1f, 1.0f);
    // A window 801 pixels wide at scale 0.5 gives 400.5, rounded to 401; the lower bound of 1
    // keeps a tiny or minimised window from asking for empty storage.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver allows 4 gives 4; asking for 1 or fewer gives 0, which
    // later means no multisampled target.
    samples = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
    width_ = w;
    height_ = h;
    // Full size without multisampling: draw straight onto the window, no copy.
    direct_ = w == windowWidth && h == windowHeight && samples <= 1;
    if (direct_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, w, h);
        return;
    }
    // Targets are rebuilt only when size or sample count changes. The direct path returns before
    // this, so it keeps the old targets for a later switch back.
    if (!resolved_.framebuffer || samples != samples_ || w != lastWidth_ || h != lastHeight_) {
        samples_ = samples;
        lastWidth_ = w;
        lastHeight_ = h;
        build(resolved_, w, h, 0);
        if (samples > 1)
            build(multisampled_, w, h, samples);
        else
            multisampled_.release();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer ? multisampled_.framebuffer : resolved_.framebuffer);
    glViewport(0, 0, w, h);
}

void RenderTargets::finish() {
    if (direct_) return;
    // Resolving a multisampled buffer needs source and destination of the same size, so the
    // stretch to the window has to be a separate draw.
    if (multisampled_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_.use();
    stretch_.set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolved_.color);
    glBindVertexArray(vao_);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the whole window;
    // the parts outside are clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine::sdl
