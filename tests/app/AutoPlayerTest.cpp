/*
 * Starts the program twice with the same arguments and requires identical reports before parsing
 * the first one. It then walks the timeline of that report, counting actions by the words they
 * begin with and checking that time and gold stay in range. The totals at the end are held against
 * those counts and against each other.
 */
#include "HeadlessRun.h"
#include "engine/Json.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

// The greedy player inside the real program, from a new game.

namespace {

engine::Json Parsed(const std::string& report) {
    const auto json = engine::ParseJson(report);
    EXPECT_TRUE(json && json->is_object()) << report;
    return json ? *json : engine::Json::object();
}

double Number(const engine::Json& value) {
    const std::optional<double> number = engine::NumberAsDouble(value);
    EXPECT_TRUE(number) << engine::WriteJson(value);
    return number.value_or(0.0);
}

// Searching backwards from position 0 can match only at the very start, so a word found later in
// the text does not count.
bool Begins(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

} // namespace

TEST(AutoPlayer, PlaysANewGameTheSameWayTwiceWithOneSeed) {
    const std::string arguments = "--simulate 8m --seed 4 --autoplay greedy";
    testsupport::HeadlessRun first(std::nullopt, arguments);
    // Made before either report is read, so the two processes play side by side.
    testsupport::HeadlessRun second(std::nullopt, arguments);
    const std::string report = first.Report();
    ASSERT_EQ(report, second.Report()) << "two autoplayed runs with one seed differ";

    const engine::Json values = Parsed(report);
    ASSERT_TRUE(values.contains("timeline"));
    int chests = 0;
    int assigned = 0;
    int purchases = 0;
    double lastSeconds = 0.0;
    for (const engine::Json& entry : values["timeline"]) {
        const std::string action = entry["action"].get<std::string>();
        SCOPED_TRACE(action);
        // Equal times pass, so several actions may share one moment.
        EXPECT_GE(Number(entry["seconds"]), lastSeconds) << "the timeline goes back in time";
        lastSeconds = Number(entry["seconds"]);
        EXPECT_GE(Number(entry["gold"]), 0.0) << "a purchase left the gold below zero";
        chests += Begins(action, "free chest") ? 1 : 0;
        assigned += Begins(action, "assign plane") ? 1 : 0;
        purchases += Begins(action, "build") || Begins(action, "upgrade") ? 1 : 0;
    }
    // The day's five free chests, each plane on the timetable, and gold spent on the airport.
    EXPECT_EQ(chests, 5);
    EXPECT_EQ(assigned, Number(values["fleet"]["planes_owned"]));
    EXPECT_GE(purchases, 2);
    EXPECT_GT(Number(values["flights"]), 0);

    double shares = 0.0;
    for (const char* source : {"hourly", "shops", "grocery", "flights"}) {
        shares += Number(values["income_share"][source]);
    }
    // The shares are summed as doubles, so an exact comparison with 1 could fail on rounding
    // alone.
    EXPECT_NEAR(shares, 1.0, 1e-9);
    const engine::Json& gaveUp = values["gave_up"];
    EXPECT_EQ(Number(gaveUp["ticket"]) + Number(gaveUp["check"]) + Number(gaveUp["hall"]),
              Number(values["passengers"]["gave_up"]));
}
