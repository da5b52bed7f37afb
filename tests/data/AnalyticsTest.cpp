/*
 * Checks which analytics events are sent and that one-time events do not go out again. The fixture
 * connects the analytics save to a sender that appends JSON lines to a log in the save folder;
 * tests trigger events and read the tokens back from that log. What has already been reported is
 * remembered in the analytics save and the record save, so a test's calls build on one another.
 */
#include "DataTest.h"
#include "data/AdjustKey.h"
#include "data/DataFilePath.h"
#include "platform/AnalyticsLog.h"

#include <gtest/gtest.h>

using datatest::DataTest;
using Strings = std::vector<std::string>;

namespace {

class Analytics : public DataTest {
protected:
    // The record save is loaded along with the analytics save because the last reported grade
    // milestone is kept there.
    Analytics() {
        AdjustAnalytics::SetEventSender(&AnalyticsLog::AdjustEvent);
        ReadTables();
        Hub().RecordSave.Read(DataFilePath::RecordSaveData);
        Adjust().Read(DataFilePath::AdjustSaveData);
    }
    static AdjustAnalytics& Adjust() { return Hub().AdjustSave; }
    // The tokens sent so far, in order.
    Strings Tokens() const {
        // Reads the whole log again on each call, so the result is cumulative. A line that does
        // not parse stays in the list as text, which makes a comparison fail and show the bad
        // line.
        Strings tokens;
        for (const std::string& line : AnalyticsLines()) {
            auto json = engine::ParseJson(line);
            tokens.push_back(json ? (*json)["event"].get<std::string>() : "unreadable: " + line);
        }
        return tokens;
    }
};

} // namespace

TEST_F(Analytics, EventsAreAppendedAsJsonLinesWithTheirTime) {
    Adjust().RepeatData(AdjustKey::free_plane_video_ad_imp);
    m_Clock.AdvanceSeconds(2);
    // This event may repeat: the same key is sent twice, and the second line carries the time two
    // seconds later.
    Adjust().RepeatData(AdjustKey::free_plane_video_ad_imp);
    const Strings lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], R"({"event":"fpv001","time":)" + std::to_string(m_Clock.Now()) + "}");
}

TEST_F(Analytics, AnEventWithoutATokenIsNotSent) {
    testsupport::LogCapture log;
    Adjust().RepeatData(AdjustKey::finish_beginner_user);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_TRUE(log.Contains("no analytics token is configured for finish_beginner_user"));
}

TEST_F(Analytics, RetentionIsReportedOncePerDayOfItsWindow) {
    struct Case {
        double HoursSinceFirstOpening;
        const char* Token; // empty: none
    };
    // The first opening is at 9:00; each case opens the game again at that moment.
    const Case cases[] = {{0, "open01"},  {5, ""},   {24, "ret001"},  {50, ""},
                          {74, "ret003"}, {100, ""}, {170, "ret007"}, {200, ""}};
    const engine::Ticks first = m_Clock.Now();
    Strings expected;
    // The openings fall on days 0, 0, 1, 2, 3, 4, 7 and 8 after the first, and a token goes out on
    // days 0, 1, 3 and 7. For example, 74 h after 9:00 is 11:00 on day 3.
    for (const Case& c : cases) {
        m_Clock.Set(first +
                    static_cast<engine::Ticks>(c.HoursSinceFirstOpening * 3600) * engine::TicksPerSecond);
        Adjust().OpenDay();
        if (*c.Token) {
            expected.push_back(c.Token);
        }
        EXPECT_EQ(Tokens(), expected) << "after " << c.HoursSinceFirstOpening << " h";
    }
    // The later openings must not move the stored first time, as the retention days count from it.
    EXPECT_EQ(Adjust().GetFirstTime(), first);
    EXPECT_NE(ReadSave("AdjustData.json").find(R"("FirstTime":)" + std::to_string(first)), std::string::npos);
}

TEST_F(Analytics, OnlyTheFirstPurchaseIsReported) {
    Adjust().Pay();
    Adjust().Pay();
    EXPECT_EQ(Tokens(), Strings{"iap001"});
    // FirstTime is still 0 because no opening was recorded here; the saved IsPay flag is what
    // silences the second purchase.
    EXPECT_EQ(ReadSave("AdjustData.json"), R"({"FirstTime":0,"IsDay":false,"IsPay":true})");
}

TEST_F(Analytics, FirstConstructionsOfTheServiceModules) {
    struct Case {
        std::int32_t Module;
        const char* Token;
    };
    const Case cases[] = {{1, "bld001"}, {2, "bld002"}, {3, "bld003"}, {4, "bld004"},
                          {5, "bld005"}, {6, ""},       {0, ""}};
    Strings expected;
    for (const Case& c : cases) {
        Adjust().BuildingData(c.Module);
        if (*c.Token) {
            expected.push_back(c.Token);
        }
    }
    EXPECT_EQ(Tokens(), expected);
    // Once the module's part has a level above 0, building it no longer counts as a first
    // construction.
    Hub().RecordSave.SetUpgradeLevel(2, 0, 0, 1);
    Adjust().BuildingData(2);
    EXPECT_EQ(Tokens(), expected);
}

TEST_F(Analytics, GradeMilestonesAreReportedInOrderAndOnlyOnce) {
    struct Case {
        std::int32_t Level;
        std::int32_t Grade;
        Strings Tokens;
        std::int32_t LevelAfter;
    };
    // One call can pass several milestones: from 0 to 35 it sends 10, 20 and 30 and stores 30. The
    // steps widen later, as nothing follows 100 by grade 199, and 600 is the last one.
    const Case cases[] = {
        {0, 9, {}, 0},
        {0, 35, {"lv0010", "lv0020", "lv0030"}, 30},
        {90, 105, {"lv0100"}, 100},
        {100, 199, {}, 100},
        {500, 900, {"lv0600"}, 600},
        {600, 5000, {}, 600},
        // A level that is not a milestone never moves on.
        {15, 400, {}, 15},
    };
    for (const Case& c : cases) {
        // The log is appended to, so without this the tokens of earlier cases would be counted
        // again.
        std::filesystem::remove(SaveFolder() / "analytics.log");
        Hub().RecordSave.SetAdjustAnalyticsLevel(c.Level);
        testsupport::LogCapture log;
        Adjust().AirportData(Decimal(c.Grade));
        EXPECT_EQ(Tokens(), c.Tokens) << c.Level << " → " << c.Grade;
        EXPECT_EQ(Hub().RecordSave.GetAdjustAnalyticsLevel(), c.LevelAfter);
        EXPECT_EQ(log.Lines().size(), c.Tokens.size());
    }
}
