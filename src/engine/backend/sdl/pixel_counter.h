// Counts the pixels a pass shades, with the driver's sample queries: what a benchmark
// needs to tell which part of a frame costs a software renderer its time.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct PassPixels {
    std::string pass;  // "camera <object>", "ui <canvas object>"
    uint64_t pixels = 0;
};

class PixelCounter {
public:
    PixelCounter() = default;
    ~PixelCounter();
    PixelCounter(const PixelCounter&) = delete;
    PixelCounter& operator=(const PixelCounter&) = delete;

    void begin();
    // Ends the pass begun last and adds its count to the list under the name.
    void end(std::vector<PassPixels>& out, std::string pass);

private:
    GLuint query_ = 0;
};

}  // namespace engine::sdl
