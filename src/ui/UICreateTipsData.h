#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

// The argument of the shortage dialog: which prop is short, what to say, what to call with the
// boxed prop id when the player confirms, and where its Go button takes the player (no button
// when empty).
struct UICreateTipsData {
    // The prop that is short; 0 for none.
    std::int32_t PropId = 0;
    std::string Describe;
    std::function<void(const std::any&)> CallFunc;
    std::function<void()> GoFunc;
};
