#pragma once

#include "engine/Clock.h"

#include <optional>
#include <string_view>

namespace engine {

// Reads an HTTP date and returns that moment on the device's local clock (TZ). Accepted forms:
//   RFC 1123  "Fri, 18 Dec 2026 02:46:27 GMT"  (also UTC, UT or a numeric zone such as +0800)
//   RFC 850   "Friday, 18-Dec-26 02:46:27 GMT" (two-digit years 70-99 are 19xx, 00-69 are 20xx)
//   asctime   "Fri Dec 18 02:46:27 2026"       (always UTC)
// Names compare without regard to case and runs of spaces count as one. Anything else, an
// impossible date or time, or a weekday that does not match the date gives nullopt.
std::optional<Ticks> ParseHttpDate(std::string_view text);

} // namespace engine
