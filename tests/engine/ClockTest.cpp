/*
 * Converts calendar times to ticks and back, and swaps the global clock for one that a test moves
 * by hand.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Clock, CalendarRoundTrips) {
    struct Case {
        CivilTime Civil;
        Ticks Expected;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, UnixEpochTicks},
        {{2000, 2, 29, 12, 30, 15}, UnixEpochTicks + (951'827'415LL) * TicksPerSecond},
        {{2026, 12, 18, 10, 46, 27}, UnixEpochTicks + (1'797'590'787LL) * TicksPerSecond},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(FromCivil(testCase.Civil), testCase.Expected);
        EXPECT_EQ(ToCivil(testCase.Expected), testCase.Civil);
    }
    EXPECT_EQ(FormatTicks(FromCivil({2026, 12, 18, 10, 46, 27})), "2026-12-18 10:46:27");
}

TEST(Clock, ManualClockIsInstalledAndRemoved) {
    ManualClock manual(FromCivil({2026, 1, 2, 3, 4, 5}));
    SetClock(&manual);
    manual.AdvanceSeconds(90.5);
    // 03:04:05 plus 90.5 seconds is 03:05:35 and half a second.
    EXPECT_EQ(Clock().Now(), FromCivil({2026, 1, 2, 3, 5, 35}) + TicksPerSecond / 2);
    // Null brings back the real clock; manual is a local, so it must be uninstalled before the
    // test ends.
    SetClock(nullptr);
    EXPECT_GT(Clock().Now(), FromCivil({2020, 1, 1, 0, 0, 0}));
}
