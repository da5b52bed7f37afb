/*
 * Checks the panel that reveals a plane, opened without the shop behind it: which quick buttons it
 * offers, what it sends when they are tapped, and what follows its OK button. Chests are opened by
 * applying BuyChestAction directly, or ShopChestValue is set by hand, and that value tells the
 * reveal which chest it follows. OK leads on to the package offer, to the next plane in
 * PayPlaneList, or to nothing. Each EventLog is created before the reveal it watches, so that the
 * opening is recorded too.
 */
#include "boosts/BoostTest.h"
#include "data/ToolHelper.h"
#include "engine/ui/Image.h"
#include "shop/ChestActions.h"
#include "shop/UIShopShowPlanePanel.h"
#include "support/EventLog.h"
#include "ui/UIPanelAttrs.h"

#include <memory>
#include <string>
#include <vector>

using boosttest::BoostTest;
using GameDefine::GameProp;
using GameDefine::ShopChest;
using testsupport::EventLog;

namespace {

constexpr std::string_view RevealName = "UIShopShowPlanePanel";

class ShowPlanePanel : public BoostTest {
protected:
    // Opens the reveal of `plane` as a chest does, and lets it settle.
    engine::GameObject* Reveal(std::int32_t plane) {
        Manager().ShowPanel(std::make_shared<UIShopShowPlaneAttr>(plane));
        Step(1.0);
        // Null when the reveal is not open.
        return Dialog(RevealName);
    }
    static bool Active(engine::GameObject* panel, std::string_view path) {
        engine::GameObject* object = panel != nullptr ? panel->FindChild(path) : nullptr;
        // Hidden parents count as well, and a missing panel or path gives false just like a hidden
        // object.
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The day's free chests taken and the video chest waiting `seconds` (0: ready).
    static void FreeChestsGone(std::int32_t seconds) {
        Save().SetFreeChestTimes(GameDefine::ShopFreeMax);
        // Writes the save only and starts no timer, as these tests look at whether the wait is
        // over and not at a running countdown.
        Save().SetShopFreeChestTime(seconds > 0 ? ToolHelper::GetTimeDifference(seconds) : 0);
    }
    // Buys at a price of one key, skipping the shop's buttons. The caller must set the key amount
    // first and can read from the result whether the purchase passed and which plane it gave.
    static ChestOpening OpenWithKey(ShopChest chest, GameProp key) {
        BuyChestAction buy;
        buy.ChestType = chest;
        buy.KeyType = key;
        buy.KeyCount = 1;
        return buy.Apply();
    }
};

TEST_F(ShowPlanePanel, AfterTheLastGoldKeyItShowsThePlaneWithoutQuickButtonsAndOKOffersThePackage) {
    // A single key, so none is left for the quick key button after the chest is opened.
    SetAmount(GameProp::GoldKey, Decimal(1));
    const ChestOpening opening = OpenWithKey(ShopChest::BoutiqueChest, GameProp::GoldKey);
    ASSERT_TRUE(opening.Check.Ok()) << opening.Check.Reason;
    const auto* plane = GlobalData::Instance().PlaneConfig.GetData(opening.PlaneId);
    ASSERT_NE(plane, nullptr);
    // Created after the chest is opened, so only the events of the reveal itself are in the log.
    EventLog events({GameDefine::UIShow3DPlaneEvent.data(), GameDefine::UIHide3DPlaneEvent.data()});

    engine::GameObject* panel = Reveal(opening.PlaneId);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(panel, "Parent/NameBox/Name"), GlobalData::GetLanguage(plane->PlaneName));
    EXPECT_EQ(Shown(panel, "Parent/Mastery/Name"),
              GlobalData::GetLanguage("Mastery_" + std::to_string(plane->PlaneMastery)));
    EXPECT_EQ(Shown(panel, "Parent/Describe"), GlobalData::GetLanguage(plane->PlaneDescribe));
    EXPECT_NE(panel->FindChild("Parent/PlaneItem/Icon")->GetComponent<engine::ui::Image>()->GetSprite(),
              nullptr);
    EXPECT_FALSE(Active(panel, "Parent/KeyBtn"));
    EXPECT_FALSE(Active(panel, "Parent/VideoBtn"));
    EXPECT_TRUE(Native->BannerShown);
    EXPECT_EQ(GlobalData::Instance().ShopChestValue, -1) << "the offer is for this reveal only";
    EXPECT_EQ(events.Events(), std::vector<std::string>{"UIShow3DPlane:?"});

    Tap(panel, "Parent/OkBtn");
    EXPECT_EQ(Dialog(RevealName), nullptr);
    EXPECT_FALSE(Native->BannerShown);
    EXPECT_EQ(events.Count("UIHide3DPlane"), 1u);
    ASSERT_NE(Dialog("UIPlanePackagePanel"), nullptr) << "a key opened the chest: the package is offered";
    EXPECT_TRUE(Save().GetPlanePackageState());
    // The offer has to be closed here, or the last check would find this dialog instead of a
    // second one.
    Tap(Dialog("UIPlanePackagePanel"), "Parent/Header/CloseBtn");
    Step(1.0);

    // Once a day: the next key chest's reveal closes to nothing.
    SetAmount(GameProp::GoldKey, Decimal(1));
    panel = Reveal(OpenWithKey(ShopChest::BoutiqueChest, GameProp::GoldKey).PlaneId);
    Tap(panel, "Parent/OkBtn");
    EXPECT_EQ(Dialog("UIPlanePackagePanel"), nullptr);
}

TEST_F(ShowPlanePanel, TheQuickKeyOpensTheNextChestOnlyWhileTheKeysAreStillHeld) {
    FreeChestsGone(600);
    // One key goes to the chest below, so two are held when the reveal opens.
    SetAmount(GameProp::WhiteKey, Decimal(3));
    ASSERT_TRUE(OpenWithKey(ShopChest::BasicsChest, GameProp::WhiteKey).Check.Ok());
    EventLog events({GameDefine::ShopChestQuickKey.data(), GameDefine::UIHide3DPlaneEvent.data()});
    engine::GameObject* panel = Reveal(101);
    ASSERT_TRUE(Active(panel, "Parent/KeyBtn"));
    EXPECT_FALSE(Active(panel, "Parent/VideoBtn")) << "a key held hides the video";
    EXPECT_NE(panel->FindChild("Parent/KeyBtn/KeyIcon")->GetComponent<engine::ui::Image>()->GetSprite(),
              nullptr);

    // The keys went elsewhere while the reveal was open: the button no longer opens anything.
    SetAmount(GameProp::WhiteKey, Decimal(1));
    Tap(panel, "Parent/KeyBtn");
    EXPECT_NE(Dialog(RevealName), nullptr);
    // Nothing was sent, not even the hide event, so the refused tap leaves the plane in view.
    EXPECT_TRUE(events.Events().empty());
    EXPECT_EQ(Amount(GameProp::WhiteKey), Decimal(1));

    SetAmount(GameProp::WhiteKey, Decimal(2));
    Tap(panel, "Parent/KeyBtn");
    EXPECT_EQ(Dialog(RevealName), nullptr);
    // Comparing the whole list fixes the order as well: the 3D plane is hidden before the next
    // chest is asked for. No shop is open to answer, so the request is what gets checked.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"UIHide3DPlane", "ShopChestQuickKey:0"}));
}

TEST_F(ShowPlanePanel, AfterTheBasicChestWithoutKeysTheVideoIsOfferedOnlyWhenItsChestIsReady) {
    struct Case {
        const char* Name;
        std::int32_t VideoWait;
        bool VideoShown;
    };
    for (const Case& c : {Case{"ready", 0, true}, Case{"counting down", 1200, false}}) {
        SCOPED_TRACE(c.Name);
        FreeChestsGone(c.VideoWait);
        SetAmount(GameProp::WhiteKey, Decimal(0));
        // Set again in each pass, because a reveal puts it back to -1 once it has read it.
        GlobalData::Instance().ShopChestValue = ToInt(ShopChest::BasicsChest);
        EventLog events({GameDefine::UIHide3DPlaneEvent.data(), GameDefine::ShopFreeChestTimerChange.data(),
                         GameDefine::ShopChestQuickVideo.data()});
        engine::GameObject* panel = Reveal(101);
        EXPECT_FALSE(Active(panel, "Parent/KeyBtn"));
        // Asserted, since the branch below taps the button only when it is expected to be there.
        ASSERT_EQ(Active(panel, "Parent/VideoBtn"), c.VideoShown);
        if (c.VideoShown) {
            Tap(panel, "Parent/VideoBtn");
            EXPECT_EQ(Dialog(RevealName), nullptr);
            EXPECT_EQ(events.Events(), (std::vector<std::string>{"UIHide3DPlane", "ShopFreeChestTimerChange",
                                                                 "ShopChestQuickVideo:0"}));
        } else {
            // Closes the reveal here too, so that neither case leaves one open.
            Tap(panel, "Parent/OkBtn");
        }
    }
}

TEST_F(ShowPlanePanel, OKAfterABoughtPackageRevealsTheNextPlaneUntilNoneAreLeft) {
    // Marks the package as already offered, so OK goes on to the waiting planes without that
    // dialog in between.
    Save().SetPlanePackageState(true);
    GlobalData::Instance().PayPlaneList = {202, 301};
    engine::GameObject* panel = Reveal(201);
    Tap(panel, "Parent/OkBtn");
    ASSERT_NE(Dialog(RevealName), nullptr);
    // The reveal is looked up again after each OK and not kept in a pointer, as the next plane may
    // come in a new panel. The planes run 201, 202, 301, and then the panel closes.
    EXPECT_EQ(Dialog(RevealName)->GetComponent<UIShopShowPlanePanel>()->PlaneId(), 202);
    Tap(Dialog(RevealName), "Parent/OkBtn");
    EXPECT_EQ(Dialog(RevealName)->GetComponent<UIShopShowPlanePanel>()->PlaneId(), 301);
    Tap(Dialog(RevealName), "Parent/OkBtn");
    EXPECT_EQ(Dialog(RevealName), nullptr);
    EXPECT_TRUE(GlobalData::Instance().PayPlaneList.empty());
}

} // namespace
