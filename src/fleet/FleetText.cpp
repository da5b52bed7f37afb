#include "fleet/FleetText.h"

#include <vector>

namespace fleet {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::size_t close = format.find('}', at);
        if (format[at] == '{' && close != std::string_view::npos && close > at + 1) {
            const std::string_view number = format.substr(at + 1, close - at - 1);
            if (number.size() <= 3 && number.find_first_not_of("0123456789") == std::string_view::npos) {
                const std::size_t index = std::stoul(std::string(number));
                if (index < values.size()) {
                    text += values[index];
                    at = close;
                    continue;
                }
            }
        }
        text += format[at];
    }
    return text;
}

} // namespace fleet
