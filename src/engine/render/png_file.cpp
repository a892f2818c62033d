// PNG output through stb_image_write.
#include "engine/render/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

#include "engine/platform/safe_file.h"
#include "engine/render/texture.h"

namespace engine {

// Turns a texture into a top-down picture and saves pictures as PNG files. Pixels pass from the
// texture's byte array through FramePixels to the encoder, which fills a string in memory, and
// that string is then written to disk in one step. Failures come back as false with a message in
// error.
FramePixels picturePixels(const Texture& texture) {
    FramePixels f;
    f.width = texture.width();
    f.height = texture.height();
    const size_t row = static_cast<size_t>(f.width) * 4;
    f.rgba.resize(row * static_cast<size_t>(f.height));
    // Source row y lands in row height - 1 - y: with height 3, row 0 goes to row 2.
    for (int y = 0; y < f.height; ++y)
        std::copy_n(texture.rgba().begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)), row,
                    f.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(f.height - 1 - y)));
    return f;
}

bool writePng(const std::filesystem::path& file, const FramePixels& frame, std::string& error) {
    // The product is taken in size_t, and a buffer too short for it is refused before the encoder
    // could read past its end.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgba.size() < static_cast<size_t>(frame.width) * frame.height * 4) {
        error = "there is no frame to save";
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent path, so no folder is made and ec stays clear.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Encoded in memory, then written under a fresh name beside the target and renamed over it: an
    // interrupted write leaves no broken file, and a planted link is never written through.
    std::string bytes;
    // The encoder takes a plain function pointer, so the lambda captures nothing and reaches the
    // string through context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4)) {
        error = "cannot encode " + file.string();
        return false;
    }
    try {
        writeFileReplacing(file, bytes);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace engine
