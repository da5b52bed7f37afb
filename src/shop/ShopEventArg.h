#pragma once

#include <any>
#include <cstdint>
#include <optional>

// The shop's events box a prop id or a chest type either as its enumeration or as a plain number,
// depending on who sends them; both read the same here.
template <typename Enum>
std::optional<std::int32_t> ShopEventNumber(const std::any& arg) {
    if (const auto* number = std::any_cast<std::int32_t>(&arg)) {
        return *number;
    }
    if (const auto* value = std::any_cast<Enum>(&arg)) {
        return static_cast<std::int32_t>(*value);
    }
    return std::nullopt;
}
