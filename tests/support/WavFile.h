#pragma once

#include <filesystem>

namespace testsupport {

// Writes a mono 16-bit 440 Hz tone of the given length as a WAV file.
void WriteToneWav(const std::filesystem::path& file, double seconds);

} // namespace testsupport
