/*
 * Covers the way a language number selects a text column, and how keys, names and tutorial steps
 * are looked up in the result. The tables live in the shared data hub, so each ReadTables call
 * replaces the texts that later lookups see. A missing text or step yields a fallback value, and
 * the tests pin down which one.
 */
#include "DataTest.h"
#include "data/DataFilePath.h"
#include "data/LanguageColumns.h"

#include <gtest/gtest.h>

using datatest::DataTest;

namespace {

class TextTables : public DataTest {};

} // namespace

TEST_F(TextTables, LanguageNumbersSelectTheirColumn) {
    struct Case {
        std::int32_t Language;
        std::string Column;
    };
    // Numbers without a column of their own (26, -1) read English; Malay has the game's own number.
    const Case cases[] = {{10, "English"},
                          {6, "Chinese"},
                          {40, "Chinese"},
                          {41, "TraditionalChinese"},
                          {14, "French"},
                          {15, "German"},
                          {21, "Italian"},
                          {22, "Japanese"},
                          {28, "Portuguese"},
                          {30, "Russian"},
                          {34, "Spanish"},
                          {20, "Indonesian"},
                          {LanguageColumns::MalayLanguage, "Malaysian"},
                          {26, "English"},
                          {-1, "English"}};
    for (const Case& c : cases) {
        ReadTables(c.Language);
        // In the fixture the English column holds a real text for this key, while the other
        // columns hold the column name and the key. The result therefore shows which column was
        // read: language 14 gives "French:UpgradeName_0".
        std::string text = c.Column == "English" ? "Power Plant" : c.Column + ":UpgradeName_0";
        EXPECT_EQ(GlobalData::GetLanguage("UpgradeName_0"), text) << "language " << c.Language;
        // The dialogue table selects its column separately from the language table, so it is
        // checked for each number as well.
        EXPECT_EQ(Hub().GuideConfig.GetDialogue(1), c.Column + " step 1") << "language " << c.Language;
    }
}

TEST_F(TextTables, CasingAppliesOnlyToEnglish) {
    struct Case {
        std::int32_t Language;
        const char* Key;
        LanguageType Type;
        const char* Expected;
    };
    const Case cases[] = {
        {10, "Hour", LanguageType::Upper, "HOUR LEFT"},
        {10, "Hour", LanguageType::Lower, "hour left"},
        {10, "Hour", LanguageType::Default, "Hour Left"},
        {14, "Hour", LanguageType::Upper, "Heure restante"},
        {6, "Hour", LanguageType::Lower, "小时"},
        // A missing key shows itself, re-cased in English.
        {10, "Missing_Key", LanguageType::Upper, "MISSING_KEY"},
        {14, "Missing_Key", LanguageType::Upper, "Missing_Key"},
        // A key whose text is null shows the key unchanged, even when capitals are asked for.
        {10, "NoText", LanguageType::Upper, "NoText"},
        // Keys compare case-sensitively.
        {10, "hour", LanguageType::Default, "hour"},
    };
    for (const Case& c : cases) {
        // Casing depends on the language the tables were last read in, so they are read again for
        // each case.
        ReadTables(c.Language);
        EXPECT_EQ(GlobalData::GetLanguage(c.Key, c.Type), c.Expected) << c.Language << " " << c.Key;
    }
}

TEST_F(TextTables, ModuleAndPartNamesGoThroughTheFacilityTable) {
    // The facility table supplies a text key for a module or part, and the language table turns
    // that key into the name shown.
    ReadTables(10);
    EXPECT_EQ(GlobalData::GetModuleName(0), "Power Plant");
    EXPECT_EQ(GlobalData::GetPartName(6, 1), "Ticket Counter");
    // Unknown modules and parts look up the not-found text, which the table does not have.
    EXPECT_EQ(GlobalData::GetModuleName(3), "未找到");
    EXPECT_EQ(GlobalData::GetPartName(6, 9), "未找到");
}

TEST_F(TextTables, ReloadReplacesEveryTextAndAnEmptyReadKeepsTheLanguage) {
    ReadTables(10);
    LanguageConfigData& texts = Hub().LanguageConfig;
    // Reload swaps the texts of this table for those of another language; the guide table is not
    // involved.
    texts.Reload(14);
    EXPECT_EQ(texts.NowLanguage, 14);
    EXPECT_EQ(texts.GetValue("Hour", LanguageType::Default), "Heure restante");
    EXPECT_EQ(texts.GetValue("UpgradeName_0", LanguageType::Default), "French:UpgradeName_0");

    testsupport::LogCapture log;
    // The failed read asks for language 22, yet NowLanguage stays 14. The old texts are gone all
    // the same, so "Hour" now falls back to its own key instead of "Heure restante".
    texts.Read("Config/NoSuchTexts", 22);
    EXPECT_EQ(texts.NowLanguage, 14);
    EXPECT_EQ(texts.GetValue("Hour", LanguageType::Default), "Hour");
    EXPECT_TRUE(log.Contains("Config/NoSuchTexts"));
}

TEST_F(TextTables, DialogueStepsKeepTheirFields) {
    ReadTables(10);
    const GuideConfigData& guide = Hub().GuideConfig;
    const auto* step = guide.GetGuideData(2);
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->DelayTime, 1.0f);
    EXPECT_EQ(step->PartData.Module, 6);
    EXPECT_EQ(step->PartData.Index, 2);
    EXPECT_FLOAT_EQ(step->LightPos.x, 1.5f);
    EXPECT_FLOAT_EQ(step->LightPos.z, 3.25f);
    EXPECT_EQ(step->ObjectPath, "Canvas/Guide2");
    EXPECT_FLOAT_EQ(guide.GetGuideData(1)->LightPos.y, 0.0f); // absent: zero
    // Step 3 gives -1, which differs from the 0 returned for a step that does not exist. Unknown
    // step 9 has a null entry, and its dialogue is a single space, not an empty string, so callers
    // cannot detect it with empty().
    EXPECT_EQ(guide.GetCameraPos(3), -1);
    EXPECT_EQ(guide.GetCameraPos(9), 0);
    EXPECT_EQ(guide.GetDialogue(9), " ");
    EXPECT_EQ(guide.GetGuideData(9), nullptr);
}
