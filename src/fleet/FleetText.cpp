/*
 * Fills numbered places in a text and capitalises UTF-8, both working on bytes. Each function
 * makes one pass from left to right and returns a new string; UpperCase keeps the byte length
 * unchanged.
 */
#include "fleet/FleetText.h"

#include <vector>

namespace fleet {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::size_t close = format.find('}', at);
        // The last condition rules out "{}", which is copied as written.
        if (format[at] == '{' && close != std::string_view::npos && close > at + 1) {
            const std::string_view number = format.substr(at + 1, close - at - 1);
            // Three digits at most keeps stoul well inside its range, and digits alone keep it
            // from throwing.
            if (number.size() <= 3 && number.find_first_not_of("0123456789") == std::string_view::npos) {
                const std::size_t index = std::stoul(std::string(number));
                if (index < values.size()) {
                    text += values[index];
                    // Jumps past the place, so inserted text is not scanned: an argument
                    // containing "{1}" stays literal.
                    at = close;
                    continue;
                }
            }
        }
        text += format[at];
    }
    return text;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (std::size_t at = 0; at < upper.size(); ++at) {
        // Read as unsigned because plain char may be signed, and comparisons with 0xC3 would then
        // fail.
        auto& lead = reinterpret_cast<unsigned char&>(upper[at]);
        if (lead >= 'a' && lead <= 'z') {
            lead = static_cast<unsigned char>(lead - 'a' + 'A');
            continue;
        }
        if (at + 1 >= upper.size()) {
            break;
        }
        auto& next = reinterpret_cast<unsigned char&>(upper[at + 1]);
        if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            // à to þ, the division sign excepted.
            next = static_cast<unsigned char>(next - 0x20);
        } else if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            // а to п.
            next = static_cast<unsigned char>(next - 0x20);
        } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
            // р to я.
            lead = 0xD0;
            // The capitals sit under the other lead byte: р, D1 80, becomes Р, D0 A0.
            next = static_cast<unsigned char>(next + 0x20);
        } else if (lead == 0xD1 && next == 0x91) {
            // ё.
            lead = 0xD0;
            next = 0x81;
        }
        // Steps over the second byte of a pair. A third or fourth byte matches no case above and
        // passes through unchanged.
        if (lead >= 0xC0) {
            ++at;
        }
    }
    return upper;
}

} // namespace fleet
