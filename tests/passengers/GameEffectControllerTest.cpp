/*
 * Checks how income turns into gold and into what the player sees. Show pays an amount into the
 * save, announces it by event and lets a number rise from the spot; the service and grocery
 * variants first work out the amount, add it to the arrival statistics and then pay it. The two
 * formulas are also tested alone on tables of cases. A last suite loads the game's own effects
 * instead of the small fixture ones, to see that they show and end as expected.
 */
#include "passengers/GameEffectController.h"

#include "ArrivalComponentsFixture.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "passengers/AddGoldNumber.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/ArrivalStats.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace arrivaltest;
using engine::Decimal;
using GameDefine::GameProp;

namespace {

class GameEffectTest : public ArrivalTest {
protected:
    GameEffectTest() {
        m_Effects = AddConfigured<GameEffectController>(engine::GameObject::Create("GameEffect", m_Airport),
                                                        {{"m_GoldNumber", "Effect/GoldNumber"}});
    }
    static Decimal Gold() { return Save().GetGamePropCount(GameProp::GoldProp); }

    GameEffectController* m_Effects = nullptr;
    EventCatcher m_PropCount{GameDefine::UpdateGamePropCountEvent};
};

TEST_F(GameEffectTest, APaymentAddsExactlyItsGoldTellsTheHudOnceAndRisesForOneSecond) {
    // Starting from 100 shows that the payment is added to the gold and does not replace it.
    Save().SetGamePropCount(GameProp::GoldProp, Decimal(100));
    m_Effects->Show({3.0f, 0.5f, -2.0f}, Decimal(7));
    EXPECT_EQ(Gold(), Decimal(107));
    // The catcher was already listening when the 100 was set, so a count of one also shows that
    // writing the save directly sends no event.
    ASSERT_EQ(m_PropCount.Count(), 1u);
    EXPECT_EQ(m_PropCount.Arg<GameProp>(0), GameProp::GoldProp);
    ASSERT_EQ(m_Effects->GoldNumberList().size(), 1u);
    AddGoldNumber* number = m_Effects->GoldNumberList().front();
    EXPECT_EQ(number->Text(), "+7");
    EXPECT_EQ(number->Owner()->Position(), glm::vec3(3.0f, 0.5f, -2.0f));

    Play(0.5);
    EXPECT_TRUE(number->Owner()->ActiveSelf());
    EXPECT_GT(number->Owner()->Position().y, 0.5f);
    // This makes 1.05 s in all, just past the one second rise. The number is switched off but not
    // destroyed, and it rests at the top height with x unchanged.
    Play(0.55);
    EXPECT_FALSE(number->Owner()->ActiveSelf());
    EXPECT_NEAR(number->Owner()->Position().y, GameEffectController::NumberTopY, 1e-4f);
    EXPECT_EQ(number->Owner()->Position().x, 3.0f);
}

TEST_F(GameEffectTest, PaymentsInOneFrameShowSeparateNumbersAndFinishedNumbersAreReused) {
    m_Effects->Show({0, 0, 0}, Decimal(5));
    // The first number is still rising, so it cannot be taken over and a second one is made.
    m_Effects->Show({1, 0, 0}, Decimal(6));
    ASSERT_EQ(m_Effects->GoldNumberList().size(), 2u);
    EXPECT_EQ(m_Effects->GoldNumberList()[1]->Text(), "+6");
    Play(1.1);
    // Both numbers have finished by now, so the first in the list is used again and the list stays
    // at two.
    m_Effects->Show({2, 0, 0}, Decimal(125));
    ASSERT_EQ(m_Effects->GoldNumberList().size(), 2u);
    EXPECT_EQ(m_Effects->GoldNumberList()[0]->Text(), "+125");
    EXPECT_TRUE(m_Effects->GoldNumberList()[0]->Owner()->ActiveSelf());
    // 5 + 6 + 125: reusing a number loses no payment.
    EXPECT_EQ(Gold(), Decimal(136));
}

TEST_F(GameEffectTest, WithoutItsNumberTemplateThePaymentIsStillMadeAndTheFaultLogged) {
    // The capture has to start before the controller exists, so that the message is caught whether
    // it is logged on waking or on showing.
    testsupport::LogCapture log;
    auto* bare = AddConfigured<GameEffectController>(engine::GameObject::Create("Bare", m_Airport),
                                                     {{"m_GoldNumber", "Effect/Nothing"}});
    bare->Show({0, 0, 0}, Decimal(9));
    // The gold must not depend on the effect, or a missing template would cost the player income.
    EXPECT_EQ(Gold(), Decimal(9));
    EXPECT_TRUE(log.Contains("Effect/Nothing"));
}

struct ServiceCase {
    float DealGold;
    bool AdsReward;
    std::int64_t Pays;
};

class ServiceIncome : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceIncome, IsTheDealIncomeRaisedByHalfWithTheAdsRewardInWholeGold) {
    EXPECT_EQ(GameEffectController::ServiceIncome(GetParam().DealGold, GetParam().AdsReward),
              Decimal(GetParam().Pays));
}

// Fractions are dropped and not rounded: 7 × 1.5 = 10.5 pays 10, and 9.9 pays 9.
INSTANTIATE_TEST_SUITE_P(Cases, ServiceIncome,
                         ::testing::Values(ServiceCase{7.0f, false, 7}, ServiceCase{7.0f, true, 10},
                                           ServiceCase{9.9f, false, 9}, ServiceCase{0.0f, true, 0},
                                           ServiceCase{120.0f, true, 180}));

struct GroceryCase {
    std::int64_t Grade;
    bool AdsReward;
    std::int64_t AddProfit;
    std::int64_t Pays;
};

class GroceryIncome : public ::testing::TestWithParam<GroceryCase> {};

TEST_P(GroceryIncome, IsFiveTimesTheGradeTimesTheProfitRatioInWholeGold) {
    const GroceryCase& grocery = GetParam();
    EXPECT_EQ(GameEffectController::GroceryIncome(Decimal(grocery.Grade), grocery.AdsReward,
                                                  Decimal(grocery.AddProfit)),
              Decimal(grocery.Pays));
}

INSTANTIATE_TEST_SUITE_P(Cases, GroceryIncome,
                         ::testing::Values(GroceryCase{12, false, 20, 72}, GroceryCase{12, true, 20, 102},
                                           GroceryCase{1, false, 0, 5},
                                           // 5 × 3 × 1.07 = 16.05
                                           GroceryCase{3, false, 7, 16}));

TEST_F(GameEffectTest, AServedRestaurantPassengerPaysTheModulesDealIncomeWithTheCoinBurst) {
    // At this level the restaurant earns 7 in the fixture's table, so with the ads reward 10.5 is
    // cut to 10.
    SetLevel({GameDefine::AirportModule::RestaurantModule, 0, 0}, 1);
    Save().SetAdsRewardState(true);
    m_Effects->ShowServiceIncome({4.0f, 0.0f, 4.0f}, GameDefine::AirportModule::RestaurantModule);
    EXPECT_EQ(Gold(), Decimal(10));
    EXPECT_EQ(ArrivalStats::Get().ShopIncome, Decimal(10));
    EXPECT_EQ(m_Effects->GoldNumberList().front()->Text(), "+10");
    // The burst hangs under the controller's own object, so it can be found there by name, and a
    // null result after 0.6 s means that it has removed itself.
    engine::GameObject* burst = m_Effects->Owner()->FindChild("AddMoney");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Position(), glm::vec3(4.0f, 0.0f, 4.0f));
    Play(0.6);
    EXPECT_EQ(m_Effects->Owner()->FindChild("AddMoney"), nullptr) << "the burst ends itself";
}

TEST_F(GameEffectTest, TheGroceryStallPaysSeventyTwoAtGradeTwelveWithTwentyProfitPoints) {
    Save().SetGamePropCount(GameProp::AirportGrade, Decimal(12));
    Save().SetGamePropCount(GameProp::AddProfitProp, Decimal(20));
    m_Effects->ShowGroceryIncome({0, 0, 0});
    EXPECT_EQ(Gold(), Decimal(72));
    EXPECT_EQ(ArrivalStats::Get().GroceryIncome, Decimal(72));
    // Grocery income has its own total, so the shops' total must stay untouched.
    EXPECT_EQ(ArrivalStats::Get().ShopIncome, Decimal(0));
}

TEST_F(GameEffectTest, DuringTheStartUpFastForwardNoIncomeIsPaidOrShown) {
    SetLevel({GameDefine::AirportModule::RestaurantModule, 0, 0}, 1);
    Save().SetGamePropCount(GameProp::AirportGrade, Decimal(12));
    // Level and grade are set as for a normal payment, so the fast forward flag is what holds the
    // income back.
    GlobalData::Instance().GameAddSpeedState = true;
    m_Effects->ShowServiceIncome({0, 0, 0}, GameDefine::AirportModule::RestaurantModule);
    m_Effects->ShowGroceryIncome({0, 0, 0});
    EXPECT_EQ(Gold(), Decimal(0));
    EXPECT_EQ(m_PropCount.Count(), 0u);
    EXPECT_TRUE(m_Effects->GoldNumberList().empty());
    EXPECT_EQ(m_Effects->Owner()->FindChild("AddMoney"), nullptr);
    EXPECT_EQ(ArrivalStats::Get().ShopIncome + ArrivalStats::Get().GroceryIncome, Decimal(0));

    // The same call pays once the flag is off, which shows the setup was able to pay. The total is
    // 7 and no more, so the held back income is dropped and not paid later.
    GlobalData::Instance().GameAddSpeedState = false;
    m_Effects->ShowServiceIncome({0, 0, 0}, GameDefine::AirportModule::RestaurantModule);
    EXPECT_EQ(Gold(), Decimal(7));
}

} // namespace

namespace {

// The shipped effects, from the game's own resources.
class ShippedEffects : public testsupport::GameTest {
protected:
    // This suite does not use the arrival fixture, so it points the loader at the shipped
    // resources itself and registers the component types before a prefab that uses them is loaded.
    ShippedEffects() {
        engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
        arrivals::RegisterArrivalComponents();
    }
};

TEST_F(ShippedEffects, TheGoldNumberShowsTheAmountAndTheBurstsEndWhileTheSmokeLasts) {
    // No fields are configured here, so the number comes from the component's default template
    // path.
    auto* effects = engine::GameObject::Create("GameEffect")->AddComponent<GameEffectController>();
    effects->Show({0, 0, 0}, Decimal(7));
    ASSERT_EQ(effects->GoldNumberList().size(), 1u);
    EXPECT_EQ(effects->GoldNumberList().front()->Text(), "+7");

    // The bursts destroy themselves while time is played, so life tokens are kept in place of
    // pointers.
    std::vector<engine::LifeToken> bursts;
    for (const char* path : {"Effect/AddMoney", "Effect/BodySpark"}) {
        engine::GameObject* burst = engine::Prefab::Instantiate(path);
        ASSERT_NE(burst, nullptr) << path;
        bursts.push_back(burst->Life());
    }
    engine::GameObject* smoke = engine::Prefab::Instantiate("Effect/Smoke");
    ASSERT_NE(smoke, nullptr);
    // Two seconds are enough for both bursts to end, while the smoke has to outlast them.
    Play(2.0);
    for (const auto& burst : bursts) {
        EXPECT_FALSE(burst.IsAlive());
    }
    EXPECT_TRUE(smoke->Life().IsAlive());
}

} // namespace
