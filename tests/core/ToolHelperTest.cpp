/*
 * Checks the time, shuffle, number-formatting and sprite-lookup helpers, mostly by running tables
 * of inputs against expected results. The time tests share a fixture that puts a hand-moved clock
 * behind the engine, so now stays at one fixed moment until a test advances it. The shuffle tests
 * seed the shared random generator before they draw, which makes their outcome repeatable. The
 * number style is shared state too: the test that switches languages has to set it back for the
 * formatting tests that run after it.
 */
#include "data/ToolHelper.h"

#include "data/ZstringHelper.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using engine::Ticks;
using engine::TicksPerSecond;

namespace {

// The engine gets the clock by address, so the destructor must unset it before the member is
// destroyed; otherwise later tests would read time through a dangling pointer.
class ClockHelpers : public ::testing::Test {
protected:
    ClockHelpers() { engine::SetClock(&m_Clock); }
    ~ClockHelpers() override { engine::SetClock(nullptr); }

    // Returns Ticks rather than a plain int, which matters because the tested overloads are told
    // apart by argument type. The cast drops any fraction of a tick.
    static Ticks Seconds(double seconds) { return static_cast<Ticks>(seconds * TicksPerSecond); }

    // Must stay declared above m_Clock: members are initialised in declaration order, and the
    // clock starts from this value.
    const Ticks m_Now = engine::FromCivil({2026, 12, 23, 9, 0, 0});
    engine::ManualClock m_Clock{m_Now};
};

} // namespace

TEST_F(ClockHelpers, SecondsUntilATargetAreWholeAndNeverNegative) {
    struct Case {
        const char* What;
        Ticks Target;
        std::int32_t Expected;
    };
    // Part seconds are cut, not rounded: 90.9 gives 90, and a single tick gives 0. A century is
    // 3,153,600,000 seconds, more than a 32-bit int can hold, so the result stops at the maximum
    // instead of wrapping.
    const Case cases[] = {
        {"unset", 0, 0},
        {"now", m_Now, 0},
        {"in the past", m_Now - Seconds(30), 0},
        {"a tick ahead", m_Now + 1, 0},
        {"90.9 s ahead", m_Now + Seconds(90.9), 90},
        {"a day ahead", m_Now + Seconds(86400), 86400},
        {"a century ahead", m_Now + Seconds(100.0 * 365 * 86400), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ToolHelper::GetTimeDifference(testCase.Target), testCase.Expected) << testCase.What;
    }
}

TEST_F(ClockHelpers, SecondsBetweenTwoMoments) {
    struct Case {
        const char* What;
        Ticks Later;
        Ticks Earlier;
        std::int32_t Expected;
    };
    // An unset target gives 0 because it lies far behind the start. A start of 0 gets no special
    // treatment: it is an ordinary moment, and 42 s minus 0 gives 42.
    const Case cases[] = {
        {"unset target", 0, m_Now - Seconds(100), 0}, {"ahead", m_Now + Seconds(1200.5), m_Now, 1200},
        {"behind", m_Now - Seconds(0.5), m_Now, 0},   {"equal", m_Now, m_Now, 0},
        {"unset start", Seconds(42), 0, 42},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ToolHelper::GetTimeDifference(testCase.Later, testCase.Earlier), testCase.Expected)
            << testCase.What;
    }
}

TEST_F(ClockHelpers, TargetTimesCountFromNowOrFromASetTarget) {
    // An int argument selects the overload that goes the other way, from a number of seconds to a
    // moment in ticks. Passing a Ticks value here would instead ask how many seconds remain until
    // that moment.
    EXPECT_EQ(ToolHelper::GetTimeDifference(1200), m_Now + Seconds(1200));
    EXPECT_EQ(ToolHelper::GetTimeDifference(-60), m_Now - Seconds(60));
    // The braces matter: Ticks{0} is an unset target, so the 1200 s count from now. Any other
    // target, even a past one, is extended from itself, so the next case ends 3800 s before now.
    EXPECT_EQ(ToolHelper::GetTimeDifference(Ticks{0}, 1200), m_Now + Seconds(1200));
    const Ticks past = m_Now - Seconds(5000);
    EXPECT_EQ(ToolHelper::GetTimeDifference(past, 1200), past + Seconds(1200));

    m_Clock.AdvanceSeconds(10);
    // The literal 0 is an int, so this means zero seconds from now and yields the advanced time,
    // not the 0 that an unset Ticks target gives.
    EXPECT_EQ(ToolHelper::GetTimeDifference(0), m_Now + Seconds(10));
}

TEST_F(ClockHelpers, ATargetSetNowCountsDownWithTheClock) {
    const Ticks target = ToolHelper::GetTimeDifference(300);
    EXPECT_EQ(ToolHelper::GetTimeDifference(target), 300);
    // 300 - 120.25 leaves 179.75 s, cut to 179. The next advance passes the target by 820.25 s,
    // which must read as 0.
    m_Clock.AdvanceSeconds(120.25);
    EXPECT_EQ(ToolHelper::GetTimeDifference(target), 179);
    m_Clock.AdvanceSeconds(1000);
    EXPECT_EQ(ToolHelper::GetTimeDifference(target), 0);
}

TEST(ToolHelper, SecondsBecomeADuration) {
    EXPECT_EQ(ToolHelper::SecondsTimeToTimeSpan(3725),
              std::chrono::hours(1) + std::chrono::minutes(2) + std::chrono::seconds(5));
    EXPECT_EQ(ToolHelper::SecondsTimeToTimeSpan(0).count(), 0);
}

TEST(ToolHelper, ShuffleKeepsEveryElementAndRepeatsWithTheSeed) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
        names.push_back("item" + std::to_string(i));
    }
    std::vector<std::string> first = names;
    // Both shuffles need the same seed immediately before them and the same starting order; any
    // draw in between would shift the sequence and break the equality below.
    engine::Random::Seed(7);
    ToolHelper::GetRandomList(first);
    std::vector<std::string> second = names;
    engine::Random::Seed(7);
    ToolHelper::GetRandomList(second);

    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which would satisfy the other two checks.
    EXPECT_NE(first, names);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), names.begin(), names.end()));
}

TEST(ToolHelper, ShuffleReachesEveryOrderAndCopesWithTinyLists) {
    engine::Random::Seed(11);
    std::set<std::array<int, 3>> seen;
    for (int round = 0; round < 600; ++round) {
        // A fresh array every round means that each order seen is the work of one shuffle, not of
        // several piled up. Three values have 3! = 6 orders, so an even shuffle meets each about
        // 100 times in 600 rounds.
        std::array<int, 3> values{1, 2, 3};
        ToolHelper::GetRandomList(values);
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 6u);

    std::vector<int> empty;
    ToolHelper::GetRandomList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> single{5};
    ToolHelper::GetRandomList(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST(ZstringHelper, FormatsMinutesAndSeconds) {
    struct Case {
        int Minutes;
        int Seconds;
        const char* Expected;
    };
    // Both parts are padded to at least two digits, and minutes are not carried into hours: 123
    // stays 123.
    const Case cases[] = {
        {0, 7, "00:07"}, {5, 5, "05:05"}, {10, 0, "10:00"}, {59, 59, "59:59"}, {123, 9, "123:09"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ZstringHelper::FormatTime(testCase.Minutes, testCase.Seconds), testCase.Expected);
    }
}

TEST(ZstringHelper, GroupsMoneyByThousands) {
    struct Case {
        std::int64_t Money;
        const char* Expected;
    };
    // The lowest 64-bit value has no positive counterpart in its own type, so a formatter that
    // simply negates negative input would overflow on the last case.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ZstringHelper::FormatMoney(testCase.Money), testCase.Expected);
    }
}

TEST(ZstringHelper, NumbersFollowTheStyleOfTheLanguage) {
    struct Case {
        std::int32_t Language;
        const char* Money;
        const char* Figure;
    };
    // The grouping mark and the decimal mark change together. C2 A0 is the UTF-8 form of a
    // no-break space; the literal is split after it because a hex escape would otherwise swallow
    // the digits 919 as well.
    const Case cases[] = {
        {10, "400,919", "5.6"},
        {22, "400,919", "5.6"},
        {15, "400.919", "5,6"},
        {34, "400.919", "5,6"},
        {14,
         "400\xC2\xA0"
         "919",
         "5,6"},
        {30,
         "400\xC2\xA0"
         "919",
         "5,6"},
    };
    for (const Case& c : cases) {
        ZstringHelper::SetNumberLanguage(c.Language);
        EXPECT_EQ(ZstringHelper::FormatMoney(400919), c.Money) << c.Language;
        EXPECT_EQ(ZstringHelper::FormatFigure(5.55f), c.Figure) << c.Language;
    }
    // Restores the comma grouping and decimal point that the other formatting tests expect.
    ZstringHelper::SetNumberLanguage(10);
}

TEST(ZstringHelper, FiguresAreRoundedForReading) {
    struct Case {
        double Value;
        const char* Expected;
    };
    // Below 1 two decimals survive (0.35), from 1 to 10 one does (5.55f gives 5.6), and larger
    // values become whole (17.25 gives 17). Trailing zeros go, so 9.96 rounds to 10.0 and shows as
    // 10. Huge values are capped at 10 to the 15th.
    const Case cases[] = {
        {0.0, "0"},
        {2.0, "2"},
        {7.5, "7.5"},
        {5.55f, "5.6"},
        {9.96, "10"},
        {0.35f, "0.35"},
        {0.05f, "0.05"},
        {0.5, "0.5"},
        {-0.3f, "-0.3"},
        {17.25, "17"},
        {400919.4, "400,919"},
        {-1234.6, "-1,235"},
        {1e30, "1,000,000,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZstringHelper::FormatFigure(c.Value), c.Expected) << c.Value;
    }
}

TEST(SpriteLookups, FindShippedIconsAndLogWhatIsMissing) {
    // Has to exist before the lookups so that it sees their messages; the successful ones must
    // leave it empty.
    testsupport::LogCapture log;
    ASSERT_NE(ToolHelper::LoadSpriteAtlas("SpriteAtlas/CommonAtlas"), nullptr);
    EXPECT_NE(ToolHelper::LoadSprteFromAtlas("SpriteAtlas/CommonAtlas", "10000"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(ToolHelper::LoadSpriteAtlas("SpriteAtlas/Nowhere"), nullptr);
    EXPECT_EQ(ToolHelper::LoadSprteFromAtlas("SpriteAtlas/CommonAtlas", "99999"), nullptr);
    EXPECT_EQ(ToolHelper::LoadSprteFromAtlas("SpriteAtlas/Nowhere", "10000"), nullptr);
    // The last message can only come from the lookup in the missing atlas, since sprite 10000 was
    // found silently earlier: a failed atlas is reported under the sprite's name too.
    for (const char* line :
         {"加载图集失败=>SpriteAtlas/Nowhere", "加载精灵失败=>99999", "加载精灵失败=>10000"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}
