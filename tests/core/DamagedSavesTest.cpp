/*
 * Checks how the game starts when its progress save cannot be read or holds impossible values.
 * Each damaged form is put in the save's place, the data hub is reset and initialised, and the
 * test then looks at the progress, the log, the notice and the files left in the save folder. An
 * unreadable save is set aside and replaced by its backup or by a new game, while one that reads
 * but is out of range is mended in place. Leftover temporary files are tidied up in the same
 * start.
 */
#include "core/GlobalData.h"
#include "data/SaveHealth.h"
#include "support/GameTest.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testsupport::GameTest;

namespace {

// A progress save with something to lose: gold and a built part.
constexpr std::string_view GoodSave =
    R"({"IsFirstLand":true,"GuideState":1,"GamePropList":[{"Id":10000,"Count":123456.0}],)"
    R"("UpgradeListData":[{"Module":0,"Id":0,"Index":0,"CreateState":2,"Level":3}]})";

// Builds balanced, valid JSON whose only trouble is its depth. Nested(2, R"(,"A":1)") gives
// {"GuideState":1,"Deep":[[]],"A":1}, so `after` must begin with a comma if it adds a key.
std::string Nested(int depth, std::string_view after) {
    return R"({"GuideState":1,"Deep":)" + std::string(depth, '[') + std::string(depth, ']') +
           std::string(after) + "}";
}

// How a damaged save is put in the save's place.
enum class Form { Text, Fifo, LinkToDevZero, Oversized };

struct DamagedSave {
    const char* Name;
    Form How;
    std::string Text;
    const char* Reason; // part of the log line that says why it was not read
};

class DamagedSaves : public GameTest {
protected:
    std::filesystem::path Save() const { return SaveFolder() / "RecordData.json"; }

    void PutInPlace(const DamagedSave& damaged) const {
        std::filesystem::create_directories(SaveFolder());
        switch (damaged.How) {
        case Form::Text:
            WriteSave("RecordData.json", damaged.Text);
            break;
        case Form::Fifo:
            // Opening a pipe to read waits until something opens it to write, so a loader that did
            // not look at the file type first would hang here.
            ASSERT_EQ(::mkfifo(Save().c_str(), 0644), 0);
            break;
        case Form::LinkToDevZero:
            // Reading /dev/zero never reaches an end, so this too must be refused by its type and
            // not by its content.
            std::filesystem::create_symlink("/dev/zero", Save());
            break;
        case Form::Oversized:
            // Valid JSON, far larger than any save: a sparse file, so the test stays small on disk.
            WriteSave("RecordData.json", GoodSave);
            std::filesystem::resize_file(Save(), 64u << 20);
            break;
        }
    }

    // A fresh data hub read from the damaged save (and the backup text, when there is one).
    void StartFrom(const DamagedSave& damaged, std::string_view backup) const {
        // The order matters, because one test goes through many forms. Files of the previous form
        // go first, then the data hub and save health it left in memory, and Init comes last, when
        // the save and its backup are both in place.
        std::filesystem::remove_all(SaveFolder());
        GlobalData::ResetInstance();
        SaveHealth::Reset();
        PutInPlace(damaged);
        if (!backup.empty()) {
            WriteSave("RecordData.json.backup", backup);
        }
        GlobalData::Instance().Init();
    }

    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
            // The end of the name varies, so only its beginning is compared: rfind from position 0
            // can match nowhere but at the start.
            if (entry.path().filename().string().rfind("RecordData.json.unreadable-", 0) == 0) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    }

    // 10000 is the prop that GoodSave holds 123456 of, so this amount tells restored progress from
    // a new game.
    static Decimal Gold() { return GlobalData::Instance().RecordSave.GetGamePropCount(10000); }
};

// Each row pairs a form with words that its own log line must contain, so a save refused for the
// wrong reason fails too. For example, 2147483648 is one more than a 32-bit signed integer can
// hold.
std::vector<DamagedSave> DamagedForms() {
    return {
        {"wrong-typed field", Form::Text, R"({"GuideState":"done","GamePropList":[]})",
         "expected an integer"},
        {"level of 2^31", Form::Text, R"({"UpgradeListData":[{"Module":0,"Level":2147483648}]})",
         "out of range"},
        {"bool written as 1", Form::Text, R"({"IsFirstLand":1})", "expected true or false"},
        {"offline time of 1e30", Form::Text, R"({"OfflineTime":1e30})", "out of range"},
        {"guide state of 1e300", Form::Text, R"({"GuideState":1e300})", "out of range"},
        {"cut off mid-way", Form::Text, R"({"IsFirstLand":true,"GamePropList":[{"Id":10000,"Cou)", "at byte"},
        {"deep nesting followed by a key", Form::Text, Nested(70'000, R"(,"IsFirstLand":true)"),
         "nested deeper"},
        {"named pipe", Form::Fifo, "", "not a regular file"},
        {"link to /dev/zero", Form::LinkToDevZero, "", "not a regular file"},
        {"64 MB", Form::Oversized, "", "larger than"},
    };
}

} // namespace

TEST_F(DamagedSaves, EachDamagedFormIsKeptAsideAndTheBackupRestoredWithANotice) {
    for (const DamagedSave& damaged : DamagedForms()) {
        SCOPED_TRACE(damaged.Name);
        // A new capture for each form keeps the messages of earlier forms from satisfying the
        // checks below.
        testsupport::LogCapture log;
        StartFrom(damaged, GoodSave);

        EXPECT_EQ(Gold(), Decimal(123456)) << "the backup's progress";
        EXPECT_EQ(GlobalData::Instance().RecordSave.GetUpgradeLevel(0, 0, 0), 3);
        EXPECT_EQ(KeptAside().size(), 1u);
        EXPECT_TRUE(log.Contains(damaged.Reason)) << "the log says why";
        EXPECT_TRUE(log.Contains("restored from its backup"));
        EXPECT_EQ(SaveHealth::TakeNotice(), SaveHealth::RestoredNotice);
        // The restored progress is the save again, a regular file that reads.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Save())));
        EXPECT_NE(ReadSave("RecordData.json").find("123456.0"), std::string::npos);
    }
}

TEST_F(DamagedSaves, WithoutABackupTheGameStartsAnewAndSaysSo) {
    for (const DamagedSave& damaged : DamagedForms()) {
        SCOPED_TRACE(damaged.Name);
        testsupport::LogCapture log;
        StartFrom(damaged, "");

        // The new game's own amount is not pinned down, only that it is not the backup's.
        EXPECT_NE(Gold(), Decimal(123456)) << "a new game's purse";
        EXPECT_EQ(KeptAside().size(), 1u);
        EXPECT_TRUE(log.Contains("has no backup; starting from defaults"));
        // Starting anew is told in the log alone. The notice is kept for progress that was
        // restored.
        EXPECT_EQ(SaveHealth::TakeNotice(), "");
    }
}

TEST_F(DamagedSaves, ADamagedBackupIsNotTakenEither) {
    // The two files fail in different ways: the save parses but has a field of the wrong type, and
    // the backup is cut off in the middle of a word.
    WriteSave("RecordData.json", R"({"IsFirstLand":1})");
    WriteSave("RecordData.json.backup", R"({"IsFirstLand":tru)");
    testsupport::LogCapture log;
    StartUp();
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetGuideState(), 0) << "a new game, tutorial to come";
    EXPECT_TRUE(log.Contains("has no readable backup"));
}

TEST_F(DamagedSaves, ASaveThatReadsBecomesTheBackup) {
    WriteSave("RecordData.json", GoodSave);
    StartUp();
    // The backup must match the text exactly, not merely hold the same values.
    EXPECT_EQ(ReadSave("RecordData.json.backup"), GoodSave);
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(DamagedSaves, OutOfRangeValuesAreClampedToTheTablesWithALogLine) {
    // These numbers all fit a 32-bit integer, so the save reads and the values go on to be
    // clamped. 2147483647 is the largest that does; one more is refused outright, as in the
    // damaged forms above.
    WriteSave("RecordData.json", R"({"IsFirstLand":true,"GuideState":7,"UpgradeListData":[)"
                                 R"({"Module":0,"Id":0,"Index":0,"CreateState":99,"Level":100000},)"
                                 R"({"Module":0,"Id":1,"Index":0,"CreateState":-3,"Level":-5},)"
                                 R"({"Module":1,"Id":0,"Index":0,"CreateState":2,"Level":2147483647}]})");
    WriteSave("LocalData.json", R"({"GuideIndex":2147483647})");
    testsupport::LogCapture log;
    StartUp();
    GlobalData& data = GlobalData::Instance();
    // The limits are taken from the loaded table, so the test holds whatever top levels it gives
    // these parts.
    const std::int32_t top00 = data.UpgradeConfig.GetData(0, 0, 0)->MaxLevel;
    const std::int32_t top10 = data.UpgradeConfig.GetData(1, 0, 0)->MaxLevel;
    RecordSaveData& save = data.RecordSave;
    EXPECT_EQ(save.GetUpgradeLevel(0, 0, 0), top00);
    // 99 comes down to 2, the Upgrade state, and the -3 of the next part comes up to NoCreate. Its
    // level of -5 becomes 0 in the same way.
    EXPECT_EQ(save.GetModuleState(0, 0, 0), GameDefine::AirportModuleState::Upgrade);
    EXPECT_EQ(save.GetUpgradeLevel(0, 1, 0), 0);
    EXPECT_EQ(save.GetModuleState(0, 1, 0), GameDefine::AirportModuleState::NoCreate);
    EXPECT_EQ(save.GetUpgradeLevel(1, 0, 0), top10);
    EXPECT_EQ(save.GetGuideState(), 1);
    // One past the last guide step is still a valid index, so the clamp stops there and not at the
    // last step.
    EXPECT_EQ(data.LocalSave.GetGuideIndex(), data.GuideConfig.GetLastIndex() + 1);
    EXPECT_TRUE(log.Contains("part 0/0/0 Level 100000 is out of range; set to"));
    EXPECT_TRUE(log.Contains("part 0/0/0 CreateState 99 is out of range; set to 2"));
    EXPECT_TRUE(log.Contains("GuideIndex 2147483647 is out of range"));
    // Saved back as mended.
    EXPECT_EQ(ReadSave("RecordData.json").find("100000"), std::string::npos);
}

TEST_F(DamagedSaves, TemporaryFilesOfInterruptedSavesAreRemovedAtStartUp) {
    // A pid above the kernel's pid limit belongs to no process; pid 1 always runs.
    const std::string gone = "RecordData.json.tmp-999999999";
    // Carries the test's own process id. At start-up no save of this process can be under way, so
    // such a file must be left over from an earlier process with the same number.
    const std::string ours = "LocalData.json.tmp-" + std::to_string(::getpid());
    const std::string running = "RecordData.json.tmp-1";
    for (const std::string& name : {gone, ours, running}) {
        WriteSave(name, "{\"half");
    }
    // The ending is not a number, so no process can be looked up for it and the file is left
    // alone.
    WriteSave("RecordData.json.tmp-notapid", "{}");
    StartUp();
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / gone));
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / ours));
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / running)) << "another game may be writing it";
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "RecordData.json.tmp-notapid")) << "not of our naming";
}
