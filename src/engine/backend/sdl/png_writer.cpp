// PNG output through stb_image_write.
#include "engine/backend/sdl/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <system_error>

namespace engine::sdl {

// Expects tightly packed 8-bit RGBA rows, so the pixels must hold at least width * height * 4
// bytes: a 2 by 3 frame needs 24. Every failure fills error and returns false; success leaves
// error as it was.
bool writePng(const std::filesystem::path& file, const FramePixels& frame, std::string& error) {
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgba.size() < static_cast<size_t>(frame.width) * frame.height * 4) {
        error = "there is no frame to save";
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent path and needs no directory; one that already exists does not
    // set ec.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Written next to the target and renamed, so an interrupted write leaves no broken file.
    std::filesystem::path temp = file;
    temp += ".part";
    // The last argument is the row stride in bytes, four per pixel with no padding.
    if (!stbi_write_png(temp.c_str(), frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4)) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + file.string();
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
