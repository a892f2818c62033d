// An RGBA image generated in code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Texture {
public:
    Texture(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setPixel(int x, int y, const Color& c);
    Color pixel(int x, int y) const;
    void fill(const Color& c);
    void fillRect(int x, int y, int w, int h, const Color& c);
    // Swaps the rows top to bottom: pictures drawn with y running down, shown with row 0 at the bottom.
    void flipRows();
    const std::vector<uint8_t>& rgba() const { return rgba_; }
    std::vector<uint8_t>& rgba() { return rgba_; }
    // Raised whenever pixels change, so a backend knows to upload again.
    uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }
    // Whether every pixel has full alpha, so that drawing it needs no blending; worked out again
    // after each change.
    bool opaque() const;
    bool repeat = true;
    bool filterLinear = true;

private:
    std::string name_;
    int width_, height_;
    std::vector<uint8_t> rgba_;
    uint64_t revision_ = 1;
    mutable uint64_t opaqueRevision_ = 0;
    mutable bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// Six square faces that a camera or probe renders into.
class Cubemap {
public:
    explicit Cubemap(int size = 128) : size_(size) {}
    int size() const { return size_; }
    // How many times it has been rendered (the backend fills the faces).
    int renderCount = 0;
    // Backend-owned handle, 0 until first drawn.
    uint32_t handle = 0;

private:
    int size_;
};

using CubemapPtr = std::shared_ptr<Cubemap>;

}  // namespace engine
