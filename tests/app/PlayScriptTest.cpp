/*
 * Tests play scripts in two stages: Parse turns text into commands, and Check holds those commands
 * against the object paths and the facility table of the shipped game. One test reads a script
 * using the whole command set and looks into the resulting variants. The other feeds in short
 * faulty scripts and compares the line and reason reported. ParseOrCheck joins the stages, so a
 * mistake is tested the same way whichever stage finds it.
 */
#include "app/PlayScript.h"

#include "app/ScriptCheck.h"
#include "data/DataFilePath.h"
#include "data/UpgradeConfigData.h"
#include "engine/PrefabPaths.h"

#include <gtest/gtest.h>

using namespace playscript;

namespace {

// Reason is a fragment that the reported reason must contain, not the full message. Line counts
// from 1 and includes blank lines.
struct Mistake {
    const char* Text;
    int Line;
    const char* Reason;
};

// Returns the parse error if there is one, otherwise the result of the check, which is nullopt for
// a good script. Check needs a parsed script, so it never runs on text that Parse refused.
std::optional<Error> ParseOrCheck(const char* text) {
    Error error;
    auto script = Parse(text, error);
    if (!script) {
        return error;
    }
    // The table is read so that the check can tell whether the part numbers in a script exist, as
    // in "part 6 9 9".
    UpgradeConfigData parts;
    parts.Read(DataFilePath::UpgradeConfigData);
    return Check(*script, ShippedObjectPaths(), parts);
}

} // namespace

TEST(PlayScript, ReadsEveryCommand) {
    Error error;
    auto script = Parse(R"(# a comment line, then blank lines

at 5s
wait 1.5m   # a comment after a command
tap Canvas/NormalLayer/UIGamePanel/MenuRightUp/ShopBtn
tap 540 960
drag 100 200 300 400 1s
drag 1 2 3 4
wheel -2
part 6 1 2
open UIUpgradePanel 6
open UIShopPanel 1
expect Canvas/DialogLayer/UIUpgradePanel hidden
expect save level 6 0 0 >= 2
until Canvas/LoadLayer/UILoadingPanel hidden 1m
shot picture.png
language 40
speed 4
quit
)",
                        error);
    ASSERT_TRUE(script) << error.Line << ": " << error.Reason;
    const auto& commands = script->Commands;
    // Comments and blank lines produce no command, so the indexes below count commands, not script
    // lines.
    ASSERT_EQ(commands.size(), 17u);
    EXPECT_EQ(commands[0].Line, 3);
    // std::get throws if the variant holds another type, so these lines also check which kind of
    // command was read.
    EXPECT_DOUBLE_EQ(std::get<At>(commands[0].Do).Seconds, 5.0);
    EXPECT_DOUBLE_EQ(std::get<Wait>(commands[1].Do).Seconds, 90.0);
    // The stored text ends before the trailing comment and the spaces in front of it.
    EXPECT_EQ(commands[1].Text, "wait 1.5m");
    EXPECT_EQ(std::get<TapPoint>(commands[3].Do).Point, glm::vec2(540, 960));
    EXPECT_DOUBLE_EQ(std::get<Drag>(commands[4].Do).Seconds, 1.0);
    // The second drag gives no duration and so takes the default.
    EXPECT_DOUBLE_EQ(std::get<Drag>(commands[5].Do).Seconds, DefaultDragSeconds);
    EXPECT_FLOAT_EQ(std::get<Wheel>(commands[6].Do).Notches, -2.0f);
    EXPECT_EQ(std::get<TapPart>(commands[7].Do).Index, 2);
    // The panel name is kept apart, so only the words after it are arguments.
    EXPECT_EQ(std::get<Open>(commands[9].Do).Arguments, std::vector<std::string>{"1"});
    EXPECT_FALSE(std::get<ExpectObject>(commands[10].Do).Visible);
    const auto& save = std::get<ExpectSave>(commands[11].Do);
    // The key stays a list of words, part numbers included; only the value after the operator
    // becomes a number.
    EXPECT_EQ(save.Key, (std::vector<std::string>{"level", "6", "0", "0"}));
    EXPECT_EQ(save.Op, Comparison::GreaterOrEqual);
    EXPECT_EQ(save.Value, engine::Decimal(2));
    EXPECT_DOUBLE_EQ(std::get<Until>(commands[12].Do).Seconds, 60.0);
    EXPECT_EQ(std::get<Language>(commands[14].Do).Number, 40);
    EXPECT_TRUE(std::holds_alternative<Quit>(commands[16].Do));
    // The shipped names pass the check, numbered list items and canvas layers included.
    EXPECT_FALSE(ParseOrCheck("tap Canvas/DialogLayer/UIUpgradePanel/Parent/UIUpgradePage/PartList/Viewport/"
                              "Content/UIUpgradeListItem3/Icon\nexpect save state 2 0 0 == 1\npart 6 1 2"));
}

TEST(PlayScript, RefusesMistakesWithTheLineAndTheReason) {
    // The rows cover both stages: first text that cannot be read, then times that run backwards,
    // then names and numbers the game does not have. For the time rule, waiting 5s and dragging
    // for 2s reaches 7s, so a following "at 6s" is already past. Rows with several lines also
    // prove that the reported line is the faulty one and not simply the first.
    const Mistake mistakes[] = {
        {"fly 5s", 1, "unknown command \"fly\""},
        {"at", 1, "at needs one time"},
        {"at 5 minutes", 1, "at needs one time"},
        {"wait -1s", 1, "wait needs one time"},
        {"\n\ntap", 3, "tap needs an object path or X Y"},
        {"tap 10 x", 1, "tap needs an object path or X Y"},
        {"drag 1 2 3", 1, "drag needs X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 5s 6", 1, "drag needs X1 Y1 X2 Y2"},
        {"wheel", 1, "wheel needs a number"},
        {"part 6 0", 1, "part needs MODULE ID INDEX"},
        {"part 6 a 0", 1, "part needs MODULE ID INDEX"},
        {"open", 1, "open needs a panel name"},
        {"expect Canvas shown", 1, "expect needs PATH visible|hidden"},
        {"expect save gold", 1, "expect save needs KEY OP NUMBER"},
        {"expect save gold => 5", 1, "expect save needs KEY OP NUMBER"},
        {"expect save gold >= lots", 1, "expect save needs KEY OP NUMBER"},
        {"until Canvas soon", 1, "until needs PATH visible|hidden"},
        {"shot", 1, "shot needs one file name"},
        {"language english", 1, "language needs a system-language number"},
        {"speed 0", 1, "speed needs a number above 0"},
        {"quit now", 1, "quit takes nothing"},
        // Time only moves forward: an `at` behind what the lines before it reach.
        {"at 10s\nat 5s", 2, "at 5s goes back in time: the lines before reach 10s"},
        {"wait 5s\ndrag 1 2 3 4 2s\nat 6s", 3, "at 6s goes back in time: the lines before reach 7s"},
        // What the shipped game cannot have.
        {"tap Canvas/DialogLayer/UIUpgradePanel/Parent/UIUpgradePage/UpgradBtn", 1, "no object can be at"},
        {"expect Canvas/NormalLayer/UIGamePanel/MenuRightUp visible\nexpect Nowhere hidden", 2,
         "no object can be at Nowhere"},
        {"until Canvas//UIGamePanel visible", 1, "no object can be at"},
        {"part 6 9 9", 1, "the facility table has no part 6 9 9"},
        {"expect save level 42 0 0 == 1", 1, "the facility table has no part 42 0 0"},
        {"expect save money > 1", 1, "unknown save key \"money\""},
        {"expect save level 6 0 > 1", 1, "save key level takes 3 number(s)"},
        {"expect save gold 5 > 1", 1, "save key gold takes 0 number(s)"},
        {"open UIWhateverPanel", 1, "no panel \"UIWhateverPanel\" to open"},
        {"open UIUpgradePanel", 1, "open UIUpgradePanel needs MODULE"},
        {"open UIUpgradePanel 11", 1, "open UIUpgradePanel needs MODULE"},
        {"open UIShopPanel 4", 1, "open UIShopPanel takes its page"},
        {"open UITaskPanel 1", 1, "open UITaskPanel takes nothing after it"},
    };
    for (const Mistake& mistake : mistakes) {
        std::optional<Error> error = ParseOrCheck(mistake.Text);
        // A script accepted by mistake has no error to look into, so the test stops here before
        // the dereferences below.
        ASSERT_TRUE(error) << mistake.Text;
        EXPECT_EQ(error->Line, mistake.Line) << mistake.Text;
        // Searching for a fragment lets a row leave out the variable part of a message, such as a
        // long object path.
        EXPECT_NE(error->Reason.find(mistake.Reason), std::string::npos)
            << mistake.Text << " -> " << error->Reason;
    }
}
