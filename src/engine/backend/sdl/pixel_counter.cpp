// One sample query, reused pass after pass.
#include "engine/backend/sdl/pixel_counter.h"

namespace engine::sdl {

PixelCounter::~PixelCounter() {
    if (query_) glDeleteQueries(1, &query_);
}

void PixelCounter::begin() {
    if (!query_) glGenQueries(1, &query_);
    glBeginQuery(GL_SAMPLES_PASSED, query_);
}

void PixelCounter::end(std::vector<PassPixels>& out, std::string pass) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
    // Passes of the same name (a camera drawn twice, two canvases alike) add up.
    for (auto& p : out)
        if (p.pass == pass) {
            p.pixels += samples;
            return;
        }
    out.push_back({std::move(pass), samples});
}

}  // namespace engine::sdl
