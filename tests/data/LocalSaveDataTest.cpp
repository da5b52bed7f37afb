/*
 * Checks the local settings: their defaults, and which setters write LocalData.json. The fixture
 * reads the settings once, and the tests then work on the one object held by the data hub, so
 * changes carry on from one step to the next.
 */
#include "DataTest.h"
#include "data/DataFilePath.h"

#include <functional>
#include <gtest/gtest.h>

using datatest::DataTest;

namespace {

class LocalSave : public DataTest {
protected:
    LocalSave() { Local().Read(DataFilePath::LocalSaveData); }
    static LocalSaveData& Local() { return Hub().LocalSave; }
};

} // namespace

TEST_F(LocalSave, DefaultsWhenTheFileIsMissingOrDamaged) {
    for (const char* text : {"", "null", "{\"GuideIndex\":", "[1,2]"}) {
        WriteSave("LocalData.json", text);
        // Creating the data anew before each read keeps one text's result from standing in for the
        // next one's.
        Local().CreateLocalData();
        Local().Read(DataFilePath::LocalSaveData);
        EXPECT_EQ(Local().GetGuideIndex(), 0) << text;
        EXPECT_TRUE(Local().GetMusicState()) << text;
        EXPECT_TRUE(Local().GetSoundState()) << text;
        EXPECT_FALSE(Local().GetPrivacyState()) << text;
        EXPECT_EQ(Local().Getlanguage(), -1) << text;
    }
}

TEST_F(LocalSave, OnlySettersAskedToSaveWriteTheFile) {
    struct Case {
        const char* Name;
        std::function<void()> Change;
        bool Writes;
    };
    const Case cases[] = {
        {"AddGuideIndex(false)", [] { Local().AddGuideIndex(false); }, false},
        {"SetMusicState(false, false)", [] { Local().SetMusicState(false, false); }, false},
        {"SetPrivacyState", [] { Local().SetPrivacyState(true); }, false},
        {"SetLanguage", [] { Local().SetLanguage(14); }, false},
        {"SetSoundState(false, true)", [] { Local().SetSoundState(false, true); }, true},
        {"SetGuideIndex(4, true)", [] { Local().SetGuideIndex(4, true); }, true},
        {"AddGuideIndex(true)", [] { Local().AddGuideIndex(true); }, true},
    };
    for (const Case& c : cases) {
        // The file is removed before each change, so its existence afterwards can come from that
        // change alone. The settings in memory are not reset: the guide index goes 0, 1 (unsaved),
        // 4, then 5, which is the value the final file holds.
        std::filesystem::remove(SaveFolder() / "LocalData.json");
        c.Change();
        EXPECT_EQ(std::filesystem::exists(SaveFolder() / "LocalData.json"), c.Writes) << c.Name;
    }
    // What the last write holds: every change made so far, the unsaved ones included.
    EXPECT_EQ(
        ReadSave("LocalData.json"),
        R"({"GuideIndex":5,"MusicState":false,"SoundState":false,"PrivacyState":true,"NowLanguage":14})");
}
