/*
 * Walks the gift and plane package panels through closing, buying and late store answers, with the
 * scripted native side as the store. NextGiftPackAttr picks the gift from the ownership flags in
 * the save, so the tests set those before OpenNextGift. Purchases are recorded in
 * Native->Purchases, and their effect is read from the save and, for the package, from the
 * PayPlaneList queue.
 */
#include "boosts/BoostTest.h"
#include "ui/NextGiftPack.h"
#include "ui/UIPanelAttrs.h"

#include <set>

using boosttest::BoostTest;
using GameDefine::GameProp;

namespace {

class GiftPanels : public BoostTest {
protected:
    // Returns null when there is no gift left to offer, without showing anything. The full second
    // of stepping lets the panel finish opening before it is looked up.
    engine::GameObject* OpenNextGift() {
        Attr = NextGiftPackAttr();
        if (Attr == nullptr) {
            return nullptr;
        }
        Manager().ShowPanel(Attr);
        Step(1.0);
        return Dialog(Attr->Name());
    }
    corvel::ui::manager::UIAttrPtr Attr;
};

TEST_F(GiftPanels, TheNextGiftIsTheFirstNotOwned) {
    struct Case {
        std::set<int> Owned;
        const char* Panel;
    };
    // The last case owns gift 1 but not gift 0, and gift 0 is offered: the choice goes by the
    // lowest unowned index, not by the number owned.
    for (const Case& c : {Case{{}, "UINewGiftPanel"}, Case{{0}, "UIAdvancedGiftPanel"},
                          Case{{0, 1}, "UIMasterGiftPanel"}, Case{{1}, "UINewGiftPanel"}}) {
        for (int gift = 0; gift < 3; ++gift) {
            // All three flags are written for each case, so ownership from the case before is
            // cleared as well.
            Save().SetShopGiftBuy(gift, c.Owned.contains(gift));
        }
        engine::GameObject* panel = OpenNextGift();
        ASSERT_NE(panel, nullptr) << c.Panel;
        EXPECT_EQ(panel->Name(), c.Panel);
        Tap(panel, "Parent/Header/CloseBtn");
        Step(1.0);
        EXPECT_EQ(Dialog(c.Panel), nullptr) << "cancel closes it";
        EXPECT_FALSE(Native->BannerShown);
    }
    for (int gift = 0; gift < 3; ++gift) {
        Save().SetShopGiftBuy(gift, true);
    }
    EXPECT_EQ(NextGiftPackAttr(), nullptr);
}

TEST_F(GiftPanels, BuyingTheAdvancedGiftGrantsItsContentsThroughTheStore) {
    // Owning gift 0 makes the advanced gift the next one.
    Save().SetShopGiftBuy(0, true);
    SetAmount(GameProp::GemstoneProp, Decimal(5));
    SetAmount(GameProp::OfflineTimeProp, Decimal(2));
    SetAmount(GameProp::AddProfitProp, Decimal(0));
    engine::GameObject* panel = OpenNextGift();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Native->BannerShown);
    EXPECT_EQ(Shown(panel, "Parent/Contents/BuyBtn/PriceText"), "$4.99");
    EXPECT_EQ(Shown(panel, "Parent/Contents/Gems/GemsCountText"), "800");
    // No PayResult call follows: the scripted store answers by itself here. The grants are 5 + 800
    // = 805 gems, 2 + 4 = 6 offline hours and 0 + 10 = 10 profit.
    Tap(panel, "Parent/Contents/BuyBtn");
    Step(0.5);
    EXPECT_EQ(Native->Purchases, std::vector<std::string>{"skyhub.gift.advanced"});
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(805));
    EXPECT_EQ(Amount(GameProp::OfflineTimeProp), Decimal(6));
    EXPECT_EQ(Amount(GameProp::AddProfitProp), Decimal(10));
    EXPECT_TRUE(Save().GetShopGiftBuy(1));
    EXPECT_TRUE(Save().GetShopBulidingBuy(1));
    EXPECT_TRUE(Save().GetOfflineTimeBuy(1));
    EXPECT_FALSE(panel->FindChild("Parent/Contents/BuyBtn")->ActiveSelf());
}

TEST_F(GiftPanels, APurchaseAnsweredAfterThePanelClosedIsStillGranted) {
    // Holds the store's answer back until PayResult, so that the panel can be gone when it
    // arrives.
    Native->AnswerPurchases = false;
    SetAmount(GameProp::GemstoneProp, Decimal(0));
    engine::GameObject* panel = OpenNextGift();
    ASSERT_NE(panel, nullptr);
    Tap(panel, "Parent/Contents/BuyBtn");
    Tap(panel, "Parent/Header/CloseBtn");
    Step(1.0);
    ASSERT_EQ(Dialog("UINewGiftPanel"), nullptr);
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(0));
    // The gems go from 0 to 300 with no panel left, so the grant cannot depend on the panel still
    // being there.
    Platform::PayResult("paid");
    Step(0.1);
    EXPECT_EQ(Amount(GameProp::GemstoneProp), Decimal(300));
    EXPECT_TRUE(Save().GetShopGiftBuy(0));
    EXPECT_TRUE(Save().GetShopBulidingBuy(0));
}

TEST_F(GiftPanels, ThePlanePackageCancelledQueuesNothingAndBoughtAddsThreePlanesAtOnce) {
    // A reference to the live queue, so the checks below see each change made by granting and
    // revealing.
    auto& queue = GlobalData::Instance().PayPlaneList;
    auto package = std::make_shared<UIPlanePackageAttr>();
    Manager().ShowPanel(package);
    Step(1.0);
    Tap(Dialog(package->Name()), "Parent/Header/CloseBtn");
    Step(1.0);
    EXPECT_EQ(Dialog(package->Name()), nullptr);
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(Native->Purchases.empty());

    // The store answers only once the test says so, to look at the fleet before any reveal.
    Native->AnswerPurchases = false;
    package = std::make_shared<UIPlanePackageAttr>();
    Manager().ShowPanel(package);
    Step(1.0);
    Tap(Dialog(package->Name()), "Parent/PayBtn");
    EXPECT_EQ(Native->Purchases, std::vector<std::string>{"skyhub.planepackage"});
    Platform::PayResult("paid");
    ASSERT_EQ(queue.size(), 3u);
    // A copy, because the reveal takes the first plane out of the queue during the next step.
    const std::vector<std::int32_t> bought = queue;
    for (const std::int32_t plane : bought) {
        // At least one, not exactly one: the three draws may repeat a plane and the fleet may have
        // held it before.
        EXPECT_GE(Save().GetPlaneCount(plane), 1) << plane;
    }
    Step(1.0);
    EXPECT_EQ(Dialog(package->Name()), nullptr);
    EXPECT_EQ(queue, (std::vector<std::int32_t>{bought[1], bought[2]})) << "the first is being revealed";
}

} // namespace
