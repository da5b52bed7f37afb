/*
 * Copies the frame out of GL, turns it upright and hands it to stb_image_write. It needs a current
 * GL context and must run while the wanted picture is still in the read buffer.
 */
#include "engine/render/Screenshot.h"

#include "engine/Log.h"
#include "engine/render/Gl.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine::render {

bool SaveFramebufferPng(const std::filesystem::path& file, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        LogError(Concat("screenshot: nothing to read (", size.x, "x", size.y, ")"));
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    // Keeps rows exactly rowBytes apart; an alignment of 8 would pad a 3-pixel row from 12 bytes
    // to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top. The alpha of the frame is not the
    // picture's, so every pixel is made opaque.
    std::vector<std::uint8_t> image(pixels.size());
    for (int row = 0; row < size.y; ++row) {
        // With a height of 3, row 0 reads source row 2 and row 2 reads source row 0.
        const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(size.y - 1 - row) * rowBytes;
        std::uint8_t* target = image.data() + static_cast<std::size_t>(row) * rowBytes;
        for (std::size_t i = 0; i < rowBytes; i += 4) {
            target[i] = source[i];
            target[i + 1] = source[i + 1];
            target[i + 2] = source[i + 2];
            target[i + 3] = 255;
        }
    }
    // The error is not checked here, since a missing folder makes the write below fail and log.
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (stbi_write_png(file.c_str(), size.x, size.y, 4, image.data(), static_cast<int>(rowBytes)) == 0) {
        LogError(Concat("screenshot: could not write ", file.string()));
        return false;
    }
    return true;
}

} // namespace engine::render
