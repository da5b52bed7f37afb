/*
 * Writes a canonical 44-byte WAV header followed by generated sine samples.
 */
#include "support/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace testsupport {

namespace {
// Puts the low byte first whatever the host's order: 22050 (0x5622) in two bytes is 0x22, 0x56.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

void WriteToneWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. One second has 44100 data bytes, so 44136 is written.
    WriteLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);
    WriteLittleEndian(out, 1, 2);
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out << "data";
    WriteLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        auto sample = static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        WriteLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
}

} // namespace testsupport
