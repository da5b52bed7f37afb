#include "HeadlessRun.h"
#include "engine/Json.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The first half hour of a new game as the greedy player plays it (the tutorial's purchases
// made): something to buy every half to one and a half minutes through the first ten minutes, and
// at every stage the airport lets its passengers fly rather than turning them away. scripts/balance
// measures the same over a whole day of play.

namespace {

constexpr double FirstMinutes = 600.0;
constexpr double ShortestMeanGap = 30.0;
constexpr double LongestGap = 90.0;
// Hourly income comes once a game hour (30 s), so two cheap upgrades may fit one payout; a third
// inside one payout is a cascade of more gold than the prices.
constexpr double Payout = 30.0;
constexpr double GaveUpLimit = 0.10;

bool IsPurchase(const std::string& action) {
    for (const char* start : {"build ", "upgrade ", "unlock line "}) {
        if (action.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

double Number(const engine::Json& value) {
    const std::optional<double> number = engine::NumberAsDouble(value);
    EXPECT_TRUE(number) << engine::WriteJson(value);
    return number.value_or(0.0);
}

} // namespace

TEST(EarlyBalance, PurchasesComeSteadilyAndFewPassengersGiveUpInTheFirstHalfHour) {
    testsupport::HeadlessRun run(std::nullopt, "--simulate 30m --seed 1 --autoplay greedy");
    const std::optional<engine::Json> report = engine::ParseJson(run.Report());
    ASSERT_TRUE(report && report->contains("timeline") && report->contains("samples"));

    std::vector<double> purchases;
    for (const engine::Json& entry : (*report)["timeline"]) {
        const double seconds = Number(entry["seconds"]);
        if (seconds <= FirstMinutes && IsPurchase(entry["action"].get<std::string>())) {
            purchases.push_back(seconds);
        }
    }
    ASSERT_GE(purchases.size(), 5u) << "purchases in the first ten minutes";
    for (std::size_t i = 1; i < purchases.size(); ++i) {
        EXPECT_LE(purchases[i] - purchases[i - 1], LongestGap)
            << "nothing bought from " << purchases[i - 1] << " to " << purchases[i] << " s";
        if (i >= 2) {
            EXPECT_GE(purchases[i] - purchases[i - 2], Payout)
                << "three purchases from " << purchases[i - 2] << " to " << purchases[i] << " s";
        }
    }
    const double meanGap = (purchases.back() - purchases.front()) / static_cast<double>(purchases.size() - 1);
    EXPECT_GE(meanGap, ShortestMeanGap) << purchases.size() << " purchases in the first ten minutes";

    // Each ten-minute window on its own.
    double spawnedBefore = 0.0;
    double gaveUpBefore = 0.0;
    std::size_t windows = 0;
    for (const engine::Json& sample : (*report)["samples"]) {
        const double spawned = Number(sample["spawned"]) - spawnedBefore;
        const double gaveUp = Number(sample["gave_up"]) - gaveUpBefore;
        spawnedBefore += spawned;
        gaveUpBefore += gaveUp;
        ++windows;
        ASSERT_GT(spawned, 0.0) << "no passengers up to " << Number(sample["seconds"]) << " s";
        EXPECT_LT(gaveUp / spawned, GaveUpLimit)
            << gaveUp << " of " << spawned << " passengers gave up in the window to "
            << Number(sample["seconds"]) << " s";
    }
    EXPECT_EQ(windows, 3u);
}
