#pragma once

#include <filesystem>
#include <glm/vec2.hpp>

namespace engine::render {

// Reads the current GL read buffer (size `size`) and writes it as a PNG, top row first.
// False, with a log line, when the file cannot be written.
bool SaveFramebufferPng(const std::filesystem::path& file, glm::ivec2 size);

} // namespace engine::render
