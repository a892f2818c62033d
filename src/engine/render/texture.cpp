// Pixel access for generated textures.
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

namespace {
// Stores colours as four bytes per pixel, row after row, and converts to and from floats at the
// edges of the class. Values are clamped to 0..1 and rounded, so 0.5 becomes 128. The writing
// methods here raise the revision, which is also what tells opaque() that its cached answer is
// stale.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

// Sizes below 1 become 1, so there is at least one pixel to read; all bytes start at 255, which is
// opaque white.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255) {}

void Texture::setPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    rgba_[i] = toByte(c.r);
    rgba_[i + 1] = toByte(c.g);
    rgba_[i + 2] = toByte(c.b);
    rgba_[i + 3] = toByte(c.a);
    ++revision_;
}

Color Texture::pixel(int x, int y) const {
    // Reads outside the image return the nearest edge pixel, whereas setPixel ignores writes
    // there.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {rgba_[i] / 255.0f, rgba_[i + 1] / 255.0f, rgba_[i + 2] / 255.0f, rgba_[i + 3] / 255.0f};
}

bool Texture::opaque() const {
    // The revision starts at 1 and opaqueRevision_ at 0, so the first call scans; later calls
    // reuse the answer until the revision moves.
    if (opaqueRevision_ != revision_) {
        opaque_ = true;
        for (size_t i = 3; i < rgba_.size() && opaque_; i += 4) opaque_ = rgba_[i] == 255;
        opaqueRevision_ = revision_;
    }
    return opaque_;
}

void Texture::flipRows() {
    const size_t row = static_cast<size_t>(width_) * 4;
    // Stops at half the height, since going on would swap the rows back; with an odd height the
    // middle row stays.
    for (int y = 0; y < height_ / 2; ++y) {
        auto a = rgba_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row);
        auto b = rgba_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height_ - 1 - y) * row);
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(row), b);
    }
    ++revision_;
}

void Texture::fill(const Color& c) {
    fillRect(0, 0, width_, height_, c);
}

void Texture::fillRect(int x0, int y0, int w, int h, const Color& c) {
    // The rectangle is cut to the image: x0 = -2 with w = 5 gives x1 = 3 and fills columns 0 to 2.
    const int x1 = std::min(width_, x0 + w), y1 = std::min(height_, y0 + h);
    const uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    for (int y = std::max(0, y0); y < y1; ++y)
        for (int x = std::max(0, x0); x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            std::copy(px, px + 4, rgba_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    ++revision_;
}

}  // namespace engine
