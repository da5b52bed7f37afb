/*
 * Checks when the stall adds gold to the save: on a thirty-second cycle once it is bought, not
 * before that, and not during the start-up fast-forward. The fixture writes the profit values into
 * the shared GlobalData save, a test then makes the stall and moves time on with Step, and the
 * gold count read back from that same save is the result.
 */
#include "passengers/GroceryStall.h"

#include "TargetPointBaseFixture.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "passengers/GameEffectController.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::GameProp;

// A stall with airport grade 12, 20 points of profit bonus and no ads reward: 72 a payment.
class GroceryStallTest : public PassengerTest {
protected:
    GroceryStallTest() {
        RecordSaveData& save = GlobalData::Instance().RecordSave;
        save.SetGamePropCount(GameProp::AirportGrade, Decimal(12));
        save.SetGamePropCount(GameProp::AddProfitProp, Decimal(20));
        // The stall finds this object and the income marker by the relative paths given in
        // MakeStall, so both are made first.
        engine::GameObject::Create("Effects", m_Airport)->AddComponent<GameEffectController>();
        Marker("IncomePoint", {5.0f, 0.0f, 5.0f});
    }
    void Bought() { GlobalData::Instance().RecordSave.SetShopBulidingBuy(GroceryStall::BuildingId, true); }
    GroceryStall* MakeStall() {
        return AddPoint<GroceryStall>(
            "GroceryStall", {}, {{"m_GameEffectController", "../Effects"}, {"m_Target", "../IncomePoint"}});
    }
    static Decimal Gold() { return GlobalData::Instance().RecordSave.GetGamePropCount(GameProp::GoldProp); }
};

TEST_F(GroceryStallTest, ABoughtStallPaysEveryThirtySeconds) {
    Bought();
    MakeStall();
    // Samples at 29.5 s and 30.5 s enclose the first payment; 60.5 s is past the second, 2 x 72 =
    // 144.
    Step(29.5);
    EXPECT_EQ(Gold(), Decimal(0));
    Step(1.0);
    EXPECT_EQ(Gold(), Decimal(72));
    Step(30.0);
    EXPECT_EQ(Gold(), Decimal(144));
}

TEST_F(GroceryStallTest, OpensWhenBoughtAndASecondBuyDoesNotPayTwice) {
    GroceryStall* stall = MakeStall();
    Step(31.0);
    EXPECT_FALSE(stall->IsOpen());
    EXPECT_EQ(Gold(), Decimal(0));
    Bought();
    // Bought only sets the flag in the save. The open stall reacts to this event, and only when
    // the id it carries is its own, 0.
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::int32_t{1});
    EXPECT_FALSE(stall->IsOpen()) << "another building";
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::int32_t{0});
    // If the repeated event started a second cycle, the gold after 30.5 s would be 144 instead of
    // 72.
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::int32_t{0});
    EXPECT_TRUE(stall->IsOpen());
    Step(30.5);
    EXPECT_EQ(Gold(), Decimal(72));
}

TEST_F(GroceryStallTest, PaysNothingDuringTheStartUpFastForward) {
    Bought();
    MakeStall();
    GlobalData::Instance().GameAddSpeedState = true;
    Step(61.0);
    EXPECT_EQ(Gold(), Decimal(0));
}

} // namespace
} // namespace passengertest
