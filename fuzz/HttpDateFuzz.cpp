// The network time comes from any server's Date header. Reading it, and judging whether the time
// read can be believed, must never crash or overflow, whatever the server sends.
#include "FuzzCheck.h"
#include "core/GameApp.h"
#include "engine/Clock.h"
#include "engine/HttpDate.h"

#include <limits>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::Ticks> parsed = engine::ParseHttpDate(fuzz::AsText(data, size));
    if (!parsed) {
        return 0;
    }
    // A moment of the years 1 to 9999, give or take the device's time zone.
    constexpr engine::Ticks Day = 86400 * engine::TicksPerSecond;
    constexpr engine::Ticks LastDay = 3'155'378'112'000'000'000; // 9999-12-31 00:00
    fuzz::Check(*parsed >= -Day && *parsed < LastDay + 2 * Day, "a date read is a calendar moment");
    (void)engine::FormatTicks(*parsed);
    // The device clock can be anything too.
    for (engine::Ticks deviceNow : {engine::Ticks{0}, *parsed, std::numeric_limits<engine::Ticks>::min(),
                                    std::numeric_limits<engine::Ticks>::max()}) {
        (void)GameApp::IsPlausibleNetTime(*parsed, deviceNow);
    }
    return 0;
}
