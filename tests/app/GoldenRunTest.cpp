#include "engine/Json.h"
#include "engine/Resources.h"
#include "support/TempDir.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/wait.h>

// The golden run: the grown airport played for a game day by the real program, twice at once on
// fresh copies of the save. The two reports must match to the byte, and every counter must stay
// within the stated tolerance of the committed reference. Regenerate the reference with
//   cmake --build --preset default --target update_golden

namespace {

namespace fs = std::filesystem;

const fs::path GoldenFolder = fs::path(SKYHUB_SOURCE_DIR) / "tests" / "golden";
const fs::path Reference = GoldenFolder / "grown_airport_day.json";
const fs::path Tolerances = GoldenFolder / "grown_airport_day.tolerances.json";

engine::Json ReadJson(const fs::path& path) {
    const auto text = engine::ReadFile(path);
    std::optional<engine::Json> json = text ? engine::ParseJson(*text) : std::nullopt;
    EXPECT_TRUE(json) << "cannot read " << path;
    return json ? *json : engine::Json::object();
}

// One headless run of the program on its own copy of the save. It starts when made and is read
// by Report(), so two runs go side by side.
class HeadlessRun {
public:
    explicit HeadlessRun(const engine::Json& run) {
        fs::copy(fs::path(SKYHUB_SOURCE_DIR) / run.at("data_dir").get<std::string>() / "Save",
                 m_DataDir.Path() / "Save", fs::copy_options::recursive);
        m_Log = m_DataDir.Path() / "log";
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" SKYHUB_PROGRAM
                                    "' --headless --report json --simulate " +
                                    std::to_string(run.at("seconds").get<int>()) + "s --seed " +
                                    std::to_string(run.at("seed").get<std::uint64_t>()) + " --data-dir '" +
                                    m_DataDir.Path().string() + "' 2>'" + m_Log.string() + "'";
        m_Pipe = popen(command.c_str(), "r");
    }
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;
    ~HeadlessRun() {
        if (m_Pipe != nullptr) {
            pclose(m_Pipe);
        }
    }

    // What the program printed; a test failure (with its log) when it did not end well.
    std::string Report() {
        std::string out;
        if (m_Pipe == nullptr) {
            ADD_FAILURE() << "cannot start " << SKYHUB_PROGRAM;
            return out;
        }
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof(buffer), m_Pipe)) > 0;) {
            out.append(buffer, got);
        }
        const int status = pclose(m_Pipe);
        m_Pipe = nullptr;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed; its log:\n"
                                                                   << engine::ReadFile(m_Log).value_or("");
        return out;
    }

private:
    testsupport::TempDir m_DataDir;
    fs::path m_Log;
    FILE* m_Pipe = nullptr;
};

// Every number of a report by its dotted path ("passengers.boarded").
void CollectNumbers(const engine::Json& value, const std::string& path, std::map<std::string, double>& out) {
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
    HeadlessRun first(settings.at("run"));
    HeadlessRun second(settings.at("run"));
    const std::string report = first.Report();
    ASSERT_EQ(report, second.Report()) << "two runs of the same save, seed and duration differ";
    const auto parsed = engine::ParseJson(report);
    ASSERT_TRUE(parsed) << report;

    if (std::getenv("SKYHUB_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(Reference, std::ios::binary) << report;
        GTEST_SKIP() << "wrote the reference " << Reference;
    }

    const std::map<std::string, double> expected = Numbers(ReadJson(Reference));
    const std::map<std::string, double> actual = Numbers(*parsed);
    const engine::Json& tolerances = settings.at("tolerances");
    ASSERT_FALSE(expected.empty());
    for (const auto& [key, reference] : expected) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(tolerances.contains(key)) << "the reference has a counter without a stated tolerance";
        const auto found = actual.find(key);
        ASSERT_NE(found, actual.end()) << "the report lost a counter of the reference";
        const std::optional<double> share = engine::NumberAsDouble(tolerances[key]);
        ASSERT_TRUE(share && *share >= 0.0) << "a tolerance is a share of the reference, 0 for exact";
        const double allowed = *share * std::abs(reference);
        EXPECT_LE(std::abs(found->second - reference), allowed)
            << "was " << reference << ", now " << found->second << " (allowed +-" << allowed << ")";
    }
    for (const auto& [key, value] : tolerances.items()) {
        EXPECT_TRUE(expected.contains(key)) << key << " has a tolerance but is not in the reference";
    }
}
