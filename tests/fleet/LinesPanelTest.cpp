/*
 * Checks which rows the routes panel shows, and what pressing a lock does to the save and the tips
 * dialog. Each test sets grade, airport level, gold or open lines first and opens the panel
 * afterwards, so that the panel is built from those values. Rows and their parts are then found by
 * object path below the dialog layer. An unlock is judged both by the saved line state and gold
 * and by what is visible on screen.
 */
#include "FleetPanelTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fleet/FleetText.h"
#include "fleet/UIPlaneLinesPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using fleettest::FleetPanelTest;
using GameDefine::AirportModule;
using GameDefine::GameProp;

constexpr std::string_view Rows = "UIPlaneLinesPanel/Parent/LinesList/Viewport/Content/";

class LinesPanelTest : public FleetPanelTest {
protected:
    static engine::GameObject* Row(std::int32_t line) {
        return Dialog(std::string(Rows) + "item" + std::to_string(line));
    }
    // A missing row or part counts as not shown, just like a hidden one. ActiveInHierarchy also
    // takes hidden parents into account. Where a row must not exist at all, a test compares Row
    // with null instead.
    static bool Shown(std::int32_t line, std::string_view part) {
        engine::GameObject* object = Row(line) != nullptr ? Row(line)->FindChild(part) : nullptr;
        return object != nullptr && object->ActiveInHierarchy();
    }
    // An empty text means that no tips dialog was found.
    static std::string TipsText() {
        engine::GameObject* describe = Dialog("UITipsPanel/Body/Describe");
        return describe != nullptr ? describe->GetComponent<engine::ui::Text>()->GetText() : "";
    }
    // A grown airport that meets line 2's grade (80), airport level (2) and gold (10,000).
    static void ReadyForLine2() {
        SetAmount(GameProp::AirportGrade, 80);
        SetAmount(GameProp::GoldProp, 10000);
        Save().SetUpgradeLevel(ToInt(AirportModule::AirportModule), 0, 0, 2);
    }
};

TEST_F(LinesPanelTest, ShowsTheOpenLinesAndTheNextTwoWithOnlyTheFirstLockedOneUncovered) {
    OpenPlain(std::make_shared<UIPlaneLinesAttr>());
    auto* panel = Dialog("UIPlaneLinesPanel")->GetComponent<UIPlaneLinesPanel>();
    EXPECT_EQ(panel->UnLockCount(), 3);
    EXPECT_TRUE(Shown(1, "Unlock"));
    EXPECT_FALSE(Shown(1, "Lock"));
    EXPECT_TRUE(Shown(2, "Lock"));
    EXPECT_FALSE(Shown(2, "DisOpen"));
    EXPECT_TRUE(Shown(3, "DisOpen"));
    EXPECT_EQ(Row(4), nullptr);
    EXPECT_EQ(Row(2)->FindChild("Lock/LockGold")->GetComponent<engine::ui::Text>()->GetText(), "10,000");
}

// Three open lines plus two would make five rows, but there are only four lines, so the count
// stops at 4.
TEST_F(LinesPanelTest, WithThreeOpenLinesAllFourAreShown) {
    Save().SetLineLock(2, true);
    Save().SetLineLock(3, true);
    OpenPlain(std::make_shared<UIPlaneLinesAttr>());
    EXPECT_EQ(Dialog("UIPlaneLinesPanel")->GetComponent<UIPlaneLinesPanel>()->UnLockCount(), 4);
    for (std::int32_t line = 1; line <= 3; ++line) {
        EXPECT_TRUE(Shown(line, "Unlock")) << line;
    }
    EXPECT_TRUE(Shown(4, "Lock"));
    EXPECT_FALSE(Shown(4, "DisOpen"));
}

TEST_F(LinesPanelTest, EachUnlockRefusalShowsItsTipAndChangesNothing) {
    struct Case {
        const char* Name;
        std::int64_t Grade;
        std::int32_t AirportLevel;
        std::int64_t Gold;
        std::string Tip;
        bool LoanOffered;
        bool PropIconShown;
    };
    const std::string level = fleet::FormatText(GlobalData::GetLanguage("Tips_Not_0"), {"2"});
    // The cases follow the order of the checks: grade, airport level, gold. Each later case meets
    // the conditions before it and misses the next one, the last by a single gold piece (9999 of
    // 10,000).
    const Case cases[] = {
        {"the grade first", 79, 1, 0, GlobalData::GetLanguage("Tips_Not_10013"), false, true},
        {"then the airport level, which is no prop", 80, 1, 10000, level, false, false},
        {"then the gold, with the loan", 80, 2, 9999, GlobalData::GetLanguage("Tips_Not_10000"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAmount(GameProp::AirportGrade, c.Grade);
        SetAmount(GameProp::GoldProp, c.Gold);
        Save().SetUpgradeLevel(ToInt(AirportModule::AirportModule), 0, 0, c.AirportLevel);
        OpenPlain(std::make_shared<UIPlaneLinesAttr>());
        // Below the grade the button is off; the refusal is the same when it is pressed anyway.
        auto* button = Row(2)->FindChild("Lock/LockBtn")->GetComponent<engine::ui::Button>();
        EXPECT_EQ(button->Interactable(), c.Grade >= 80);
        // The handler is called directly because at grade 79 the button is off and a tap would not
        // reach it.
        Dialog("UIPlaneLinesPanel")->GetComponent<UIPlaneLinesPanel>()->OnClickedUnlock(2);
        Step(0.6);
        EXPECT_EQ(TipsText(), c.Tip);
        engine::GameObject* loan = Dialog("UITipsPanel/Body/Buttons/FreeBtn");
        ASSERT_NE(loan, nullptr);
        EXPECT_EQ(loan->ActiveSelf(), c.LoanOffered);
        EXPECT_EQ(Dialog("UITipsPanel/Body/IconBack/PropIcon")->ActiveSelf(), c.PropIconShown);
        EXPECT_FALSE(Save().GetLineLockState(2));
        EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(c.Gold));
        corvel::ui::manager::UIManager::Instance()->PanelManager().CloseAllPanel();
        // The panel is also destroyed after closing, so that the next case finds the rows of a
        // newly opened panel and not those of this one.
        engine::GameObject::Destroy(Dialog("UIPlaneLinesPanel"));
    }
}

TEST_F(LinesPanelTest, UnlockingLine2TakesItsGoldAndShowsTheNextRow) {
    ReadyForLine2();
    // Replaces the 10,000 gold set by ReadyForLine2, so that a remainder shows the exact price:
    // 12,500 less 10,000 leaves 2,500.
    SetAmount(GameProp::GoldProp, 12500);
    OpenPlain(std::make_shared<UIPlaneLinesAttr>());
    Tap(std::string(Rows) + "item2/Lock/LockBtn");
    EXPECT_TRUE(Save().GetLineLockState(2));
    EXPECT_EQ(Save().GetGamePropCount(GameProp::GoldProp), Decimal(2500));
    EXPECT_EQ(Dialog("UITipsPanel"), nullptr);
    EXPECT_TRUE(Shown(2, "Unlock"));
    EXPECT_TRUE(Shown(4, "DisOpen"));
    EXPECT_FALSE(Shown(3, "DisOpen"));
}

} // namespace
