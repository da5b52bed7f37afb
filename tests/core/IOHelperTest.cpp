/*
 * Checks how saves reach the disk and come back: replacement of the whole file, failed writes that
 * leave the old save readable, and kills in the middle of saving. Each test works in its own
 * temporary folder and reads the file back, either as raw text through Read or parsed through
 * IOHelper::ReadSaveData. Two tests fork, because a lowered file size limit and a SIGKILL must hit
 * a child and not the test runner. The parent then judges by what the child left in the folder
 * and, for the size limit, by its exit status.
 */
#include "data/IOHelper.h"

#include "data/AtomicFile.h"
#include "data/SaveHealth.h"
#include "engine/QuitSignal.h"
#include "support/GameTest.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    int Value = 0;
    static constexpr auto JsonFields() { return std::tuple{JSON_FIELD(Sample, Value)}; }
};

// Gives an empty string for a file that cannot be opened as well as for an empty one.
std::string Read(const std::filesystem::path& path) {
    std::ifstream stream(path);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

} // namespace

TEST(IOHelper, WritesAtomicallyAndLeavesNoTemporaryFiles) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{1}));
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{2}));
    EXPECT_EQ(Read(path), R"({"Value":2})");
    // One entry is the save itself; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    EXPECT_EQ(IOHelper::ReadSaveData<Sample>(path)->Value, 2);
}

// The blocking folder carries this process's id because the temporary name ends in it, so the
// folder has to be made by the same process that writes.
TEST(IOHelper, FailedWriteKeepsTheOldFileWhole) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{1}));
    // A folder where the temporary file would go makes the write fail; the old save must survive.
    std::filesystem::create_directory(path + ".tmp-" + std::to_string(::getpid()));
    testsupport::LogCapture log;
    EXPECT_FALSE(IOHelper::WriteData(path, Sample{2}));
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(Read(path), R"({"Value":1})");
}

TEST(IOHelper, EmptyTextWritesNothing) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    // Having nothing to write counts as success, so a true result does not mean that the file
    // exists.
    EXPECT_TRUE(IOHelper::WriteText(path, ""));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(IOHelper, CreatesFolderAndEmptyFileOnlyWhenMissing) {
    testsupport::TempDir dir;
    std::string folder = (dir.Path() / "Save").string() + "/";
    IOHelper::CreateDirAndFile(folder, "A.json");
    EXPECT_EQ(Read(folder + "A.json"), "");
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // second call.
    std::ofstream(folder + "A.json") << "kept";
    IOHelper::CreateDirAndFile(folder, "A.json");
    EXPECT_EQ(Read(folder + "A.json"), "kept");
}

namespace {

struct Progress {
    std::vector<int> Values;
    static constexpr auto JsonFields() { return std::tuple{JSON_FIELD(Progress, Values)}; }
};

// Runs `child` in a forked process and returns its exit status (-1 when it did not exit).
template <typename Child>
int InChild(Child child) {
    pid_t pid = ::fork();
    // The child leaves through _exit, so it runs neither the remaining tests nor the exit handlers
    // inherited from the parent.
    if (pid == 0) {
        ::_exit(child());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no exit code between 0 and 255 can be mistaken
    // for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(IOHelper, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "Data.json").string();
    ASSERT_TRUE(IOHelper::WriteData(path, Sample{1}));
    int status = InChild([&] {
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; the write
        // returns an error only if that signal is ignored or handled, so the signal setup comes
        // before the limit.
        engine::InstallQuitSignals();
        SaveHealth::Reset();
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A thousand sevens with their commas take 1999 characters, far beyond the 64 bytes
        // allowed.
        Progress big{std::vector<int>(1000, 7)};
        bool failed = !IOHelper::WriteData(path, big) && SaveHealth::FailedWrites() == 1;
        return failed ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the write failed and was counted, and the process lived";
    EXPECT_EQ(Read(path), R"({"Value":1})");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary file";
}

// A process that saves in a loop is killed at random moments; after each kill the save must read
// whole, hold one of the versions written, and the next start must leave no temporary file.
// SKYHUB_CRASH_KILLS sets the number of kills (scripts/crashtest runs many more).
TEST(IOHelper, SavesKilledAtRandomMomentsStayWhole) {
    const char* fromEnvironment = std::getenv("SKYHUB_CRASH_KILLS");
    const int kills = fromEnvironment != nullptr ? std::atoi(fromEnvironment) : 200;
    testsupport::TempDir dir;
    std::string path = (dir.Path() / "RecordData.json").string();
    // Version 0 is on disk before the first kill, so a child that dies before its first write
    // still leaves a save to read.
    ASSERT_TRUE(IOHelper::WriteData(path, Progress{{0}}));
    std::mt19937 random(12345);
    int lastSeen = 0;
    int damaged = 0;
    int lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        pid_t pid = ::fork();
        if (pid == 0) {
            // Versions grow, so a torn file would not read; each holds its number at the end too.
            for (int version = lastSeen + 1;; ++version) {
                // The length goes from 200 to 699 values and drops back to 200 at version 500, so
                // a new save can be shorter than the one it replaces.
                Progress progress{std::vector<int>(static_cast<std::size_t>(200 + version % 500), version)};
                atomicfile::Write(path, IOHelper::SerializeJson(progress));
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 5000)(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        testsupport::LogCapture log;
        // The child has been reaped by now, so nothing writes to the file while it is checked.
        auto read = IOHelper::ReadSaveData<Progress>(path);
        if (!read || read->Values.empty()) {
            ++damaged;
            continue;
        }
        // An equal version is fine: the child may have died before it replaced the file even once.
        if (read->Values.back() < lastSeen) {
            ++lost;
        }
        lastSeen = read->Values.back();
    }
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(lost, 0) << "a version once on disk never goes back";
    // No child writes after the last ReadSaveData, so whatever the final kill left behind must be
    // gone by then.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}
