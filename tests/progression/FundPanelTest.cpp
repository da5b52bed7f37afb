/*
 * Checks the fund's ladder of grade rungs: where it opens, which rungs can be claimed, what a
 * claim pays and when it is saved. A test either swaps in a small table of its own or keeps the
 * loaded one, sets grade, purchase and claims in the save, and only then opens the panel. Results
 * are read from three sides: the save in memory, the file on disk and the rows, which are found by
 * table index because their order among the list's children is not relied on.
 */
#include "boosts/BoostTest.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/FundActions.h"
#include "progression/UIFundItem.h"
#include "support/TempDir.h"
#include "ui/UIListView.h"
#include "ui/UIPanelAttrs.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using GameDefine::GameProp;

class FundPanel : public boosttest::BoostTest {
protected:
    // Replaces the fund table by rungs at these grades, each paying 20 gems.
    void UseRungs(std::initializer_list<int> levels) {
        testsupport::TempDir folder;
        std::filesystem::create_directories(folder.Path() / "Config");
        std::ofstream table(folder.Path() / "Config" / "Config_Fund.json");
        table << "[";
        int index = 0;
        for (const int level : levels) {
            // A comma goes before every row but the first. {1, 5, 10} becomes the rows 0, 1 and 2
            // with the levels 1, 5 and 10.
            table << (index > 0 ? "," : "") << R"({"Index":)" << index << R"(,"Level":)" << level
                  << R"(,"Reward":{"Id":10001,"Count":20}})";
            ++index;
        }
        table << "]";
        // Closed before the read, so that the buffered text is in the file when the table is
        // loaded.
        table.close();
        // The resource root is shared by everything that loads, so the old one is put back right
        // after the read; otherwise later loads would search a folder that holds just this table.
        const std::filesystem::path shipped = engine::Resources::Root();
        engine::Resources::SetRoot(folder.Path());
        GlobalData::Instance().FundConfig.Read("Config/Config_Fund");
        engine::Resources::SetRoot(shipped);
    }

    engine::GameObject* Open() {
        Manager().ShowPanel(std::make_shared<UIFundAttr>(UpBar->GetComponent<UIFlyPropList>()));
        Step(0.6);
        return Dialog("UIFundPanel");
    }

    // The live rows by the table row they show.
    static std::map<int, engine::GameObject*> Rows(engine::GameObject* panel) {
        std::map<int, engine::GameObject*> rows;
        for (engine::GameObject* row : panel->FindChild("Parent/ItemList/Viewport/Content")->Children()) {
            // Inactive rows are passed over, since one left with an old index could take the place
            // of the live row in the map.
            if (auto* item = row->GetComponent<UIFundItem>(); item != nullptr && row->ActiveSelf()) {
                rows[item->Index()] = row;
            }
        }
        return rows;
    }
    static bool Claimable(engine::GameObject* row) {
        return row->FindChild("ClaimBtn")->GetComponent<engine::ui::Button>()->Interactable();
    }
    static std::string BarSprite(engine::GameObject* row) {
        const auto& sprite = row->FindChild("Bar")->GetComponent<engine::ui::Image>()->GetSprite();
        // A missing sprite gives an empty name, so a comparison fails instead of the test
        // crashing.
        return sprite != nullptr ? sprite->Name : "";
    }
    // Reads the file and not the save in memory, so it shows what a restart would find. An
    // unreadable file counts as not claimed.
    bool ClaimedOnDisk(int index) const {
        const auto save = engine::ParseJson(ReadSave("RecordData.json"));
        if (!save) {
            return false;
        }
        for (const auto& fund : (*save)["FundList"]) {
            if (fund["Index"] == index && fund["Finished"] == true) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FundPanel, TheLadderOpensAtTheFirstUnclaimedRungWithReachedRungsClaimable) {
    UseRungs({1, 5, 10});
    Save().SetFundPayState(true);
    Save().SetFundFinished(0, true);
    // Grade 6 lies between the rungs of 5 and 10, which gives one rung of each kind: row 0
    // claimed, row 1 reached and open, row 2 out of reach.
    SetAmount(GameProp::AirportGrade, 6);
    EXPECT_EQ(FirstUnclaimedFundRow(), 1) << "the rung of grade 5";

    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(Claimable(rows.at(0))) << "claimed";
    EXPECT_EQ(BarSprite(rows.at(0)), "list_db_gray");
    EXPECT_TRUE(Claimable(rows.at(1)));
    EXPECT_EQ(BarSprite(rows.at(1)), "list_db");
    EXPECT_FALSE(Claimable(rows.at(2))) << "grade 10 is not reached";
    EXPECT_EQ(Shown(rows.at(1), "Level/LevelText"), "5");
    EXPECT_EQ(Shown(rows.at(1), "Reward/Count"), "+20");
    // The button is hidden by a scale of 0 and not by being switched off, so ActiveSelf would not
    // tell.
    EXPECT_EQ(panel->FindChild("Parent/PayBtn")->LocalScale().x, 0.0f) << "bought already";

    for (int index : {1, 2}) {
        Save().SetFundFinished(index, true);
    }
    EXPECT_EQ(FirstUnclaimedFundRow(), 0) << "everything claimed: the first rung";
}

TEST_F(FundPanel, ALongLadderScrollsToTheFirstUnclaimedRung) {
    const auto& table = GlobalData::Instance().FundConfig.GetData();
    // Rows 0 to 9 get claimed below, so row 10 must exist, with more rows after it to leave the
    // ladder room to scroll.
    ASSERT_GT(table.size(), 12u);
    Save().SetFundPayState(true);
    for (std::size_t i = 0; i < 10; ++i) {
        Save().SetFundFinished(table[i].Index, true);
    }
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* viewport = panel->FindChild("Parent/ItemList/Viewport");
    const float top = engine::ui::RectOf(*viewport).ScreenRect().Max().y;
    // The first row whose top is inside the viewport.
    int first = -1;
    // Larger than any real gap, so the first fitting row wins at once. If none fits, the index
    // stays -1 and the final check fails.
    float best = 1e9f;
    for (const auto& [index, row] : Rows(panel)) {
        const float rowTop = engine::ui::RectOf(*row).ScreenRect().Max().y;
        // A row whose top edge is more than 1 above the viewport's is cut off and skipped; of the
        // rest the smallest gap wins. With the viewport's top at 1000 and rows at 1100, 1000.5 and
        // 900, the first is skipped and the second is chosen.
        if (rowTop <= top + 1.0f && top - rowTop < best) {
            best = top - rowTop;
            first = index;
        }
    }
    EXPECT_EQ(first, 10);
}

TEST_F(FundPanel, ClaimingBeforeBuyingExplainsTheFundThenTheBoughtFundPaysAndSavesAtOnce) {
    UseRungs({1, 5, 10});
    SetAmount(GameProp::AirportGrade, 6);
    const Decimal gems = Amount(GameProp::GemstoneProp);
    engine::GameObject* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindChild("Parent/PayBtn")->LocalScale().x, 1.0f);
    // Rung 0 asks for grade 1 and the airport has 6, so the refusal can only come from the fund
    // not being bought.
    EXPECT_EQ(ClaimFundAction{0}.Check().Refusal, ActionRefusal::Locked);

    Tap(Rows(panel).at(0), "ClaimBtn");
    engine::GameObject* tips = Dialog("UITipsPanel");
    ASSERT_NE(tips, nullptr) << "the fund's explanation";
    EXPECT_EQ(Amount(GameProp::GemstoneProp), gems);
    EXPECT_FALSE(Save().GetFundFinished(0));
    // Takes the explanation away so that the next taps reach the fund panel, which stays open: the
    // same pointer is used on.
    Manager().ClosePanelStack();
    Step(0.6);

    Tap(panel, "Parent/PayBtn");
    ASSERT_EQ(Native->Purchases.size(), 1u);
    EXPECT_EQ(Native->Purchases[0], "skyhub.fund");
    // Nothing is waited for here: by the time Tap returns, the purchase must be answered, recorded
    // and written.
    EXPECT_TRUE(Save().GetFundPayState());
    EXPECT_EQ(panel->FindChild("Parent/PayBtn")->LocalScale().x, 0.0f) << "hidden at once";
    EXPECT_NE(ReadSave("RecordData.json").find("\"FundPayState\":true"), std::string::npos);

    // Looked up again after the purchase, so the test does not depend on the list keeping its row
    // objects.
    engine::GameObject* rung = Rows(panel).at(1);
    Tap(rung, "ClaimBtn");
    EXPECT_EQ(Amount(GameProp::GemstoneProp), gems + Decimal(20));
    EXPECT_TRUE(ClaimedOnDisk(1)) << "written at the claim, not when the panel closes";
    EXPECT_FALSE(Claimable(rung));
    EXPECT_EQ(BarSprite(rung), "list_db_gray");
    EXPECT_FALSE(panel->FindChild("Parent/Header/CloseBtn")->ActiveSelf()) << "back when the reward lands";
    // Time for the reward to land, after which the close button is back and NoTouch no longer
    // covers the panel.
    Step(2.0);
    EXPECT_TRUE(panel->FindChild("Parent/Header/CloseBtn")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("Parent/NoTouch")->ActiveSelf());
    // A second claim of the same rung is refused, and rung 2 still lacks grade, 6 against 10. The
    // gems checked last show that neither call paid again.
    EXPECT_EQ(ClaimFundAction{1}.Apply().Refusal, ActionRefusal::AlreadyDone);
    EXPECT_EQ(ClaimFundAction{2}.Check().MissingProp, GameProp::AirportGrade);
    EXPECT_EQ(Amount(GameProp::GemstoneProp), gems + Decimal(20));
}

} // namespace
