/*
 * Compares a long simulated run first with its own repeat and then with stored numbers. The
 * tolerances file drives the test: it names the save, duration and seed of the run and gives an
 * allowed deviation for each counter. Reports are flattened into maps from dotted path to number,
 * so nested counters can be matched by key. In update mode the test stores the new report and
 * stops before the comparison.
 */
#include "HeadlessRun.h"
#include "engine/Json.h"
#include "engine/Resources.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

// The golden run: the grown airport played for a game day by the real program, twice at once on
// fresh copies of the save. The two reports must match to the byte, and every counter must stay
// within the stated tolerance of the committed reference. Regenerate the reference with
//   cmake --build --preset default --target update_golden

namespace {

namespace fs = std::filesystem;

// These constants are initialised from top to bottom, so GoldenFolder must stay above the two
// paths built from it.
const fs::path GoldenFolder = fs::path(SKYHUB_SOURCE_DIR) / "tests" / "golden";
const fs::path Reference = GoldenFolder / "grown_airport_day.json";
const fs::path Tolerances = GoldenFolder / "grown_airport_day.tolerances.json";

// An unreadable file fails the test but still returns an empty object, so the caller has a value
// to go on with.
engine::Json ReadJson(const fs::path& path) {
    const auto text = engine::ReadFile(path);
    std::optional<engine::Json> json = text ? engine::ParseJson(*text) : std::nullopt;
    EXPECT_TRUE(json) << "cannot read " << path;
    return json ? *json : engine::Json::object();
}

// HeadlessRun cannot be copied, so the braces construct it directly in the caller's variable.
testsupport::HeadlessRun StartRun(const engine::Json& run) {
    return {fs::path(SKYHUB_SOURCE_DIR) / run.at("data_dir").get<std::string>() / "Save",
            "--simulate " + std::to_string(run.at("seconds").get<int>()) + "s --seed " +
                std::to_string(run.at("seed").get<std::uint64_t>())};
}

// Every number of a report by its dotted path ("passengers.boarded").
void CollectNumbers(const engine::Json& value, const std::string& path, std::map<std::string, double>& out) {
    // Only objects are descended into, and a value that gives no number is skipped. For
    // {"passengers": {"boarded": 5}} the first call has an empty path and passes on "passengers";
    // the next passes on "passengers.boarded", where 5 is stored.
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            CollectNumbers(child, path.empty() ? key : path + "." + key, out);
        }
    } else if (auto number = engine::NumberAsDouble(value)) {
        out[path] = *number;
    }
}

std::map<std::string, double> Numbers(const engine::Json& report) {
    std::map<std::string, double> numbers;
    CollectNumbers(report, "", numbers);
    return numbers;
}

} // namespace

TEST(GoldenRun, TheGrownAirportsDayRepeatsAndStaysNearTheReference) {
    const engine::Json settings = ReadJson(Tolerances);
    testsupport::HeadlessRun first = StartRun(settings.at("run"));
    testsupport::HeadlessRun second = StartRun(settings.at("run"));
    const std::string report = first.Report();
    ASSERT_EQ(report, second.Report()) << "two runs of the same save, seed and duration differ";
    const auto parsed = engine::ParseJson(report);
    ASSERT_TRUE(parsed) << report;

    // Comes after the repeat check, so a report that differs between two runs never becomes the
    // reference. The skip also leaves the test, so nothing is compared with the file just written.
    if (std::getenv("SKYHUB_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(Reference, std::ios::binary) << report;
        GTEST_SKIP() << "wrote the reference " << Reference;
    }

    const std::map<std::string, double> expected = Numbers(ReadJson(Reference));
    const std::map<std::string, double> actual = Numbers(*parsed);
    const engine::Json& tolerances = settings.at("tolerances");
    ASSERT_FALSE(expected.empty());
    // Walks the reference, so a counter found only in the new report is not compared until the
    // reference is regenerated.
    for (const auto& [key, reference] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(tolerances.contains(key)) << "the reference has a counter without a stated tolerance";
        const auto found = actual.find(key);
        ASSERT_NE(found, actual.end()) << "the report lost a counter of the reference";
        const std::optional<double> share = engine::NumberAsDouble(tolerances[key]);
        ASSERT_TRUE(share && *share >= 0.0) << "a tolerance is a share of the reference, 0 for exact";
        // The tolerance is relative: a reference of 200 with a share of 0.05 allows 10, so 190 to
        // 210 pass. A reference of 0 allows no deviation, whatever the share.
        const double allowed = *share * std::abs(reference);
        EXPECT_LE(std::abs(found->second - reference), allowed)
            << "was " << reference << ", now " << found->second << " (allowed +-" << allowed << ")";
    }
    // The opposite direction of the loop above, which catches tolerances left behind when a
    // counter is renamed or removed.
    for (const auto& [key, value] : tolerances.items()) {
        EXPECT_TRUE(expected.contains(key)) << key << " has a tolerance but is not in the reference";
    }
}
