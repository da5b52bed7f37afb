#include "core/GlobalData.h"
#include "engine/Resources.h"
#include "passengers/PassengerStats.h"
#include "screens/Scenes.h"
#include "support/GameTest.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace passengertest {
namespace {

using GameDefine::AirportModule;

class PlayerControllerSceneTest : public testsupport::GameTest {
protected:
    // The shipped resources, whatever an earlier test pointed the resources at.
    PlayerControllerSceneTest() {
        engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
        engine::Resources::Clear();
    }
};

// The shipped airport with its bus stop, walk-in passage and first hall seats built: its arrivals,
// service points and passenger models fit together, so passengers pass the ticket desk and the
// check and sit down in the hall.
TEST_F(PlayerControllerSceneTest, TheShippedAirportServesItsPassengers) {
    StartUp();
    GlobalData& data = GlobalData::Instance();
    data.RecordSave.SetGuideState(1);
    data.LocalSave.SetGuideIndex(0, false);
    for (const AirportPartData& part : {AirportPartData{AirportModule::SquareModule, 1, 0},
                                        AirportPartData{AirportModule::SquareModule, 3, 0},
                                        AirportPartData{AirportModule::WaitingModule, 1, 0}}) {
        data.RecordSave.SetUpgradeLevel(ToInt(part.Module), part.Id, part.Index, 1);
    }
    Scenes::Register(m_Engine, Scenes::Airport::Included);
    m_Engine.LoadScene(std::string(Scenes::GameScene));
    Play(300.0);
    const PassengerStats& stats = PassengerStats::Get();
    EXPECT_GT(stats.Spawned, 20);
    EXPECT_GT(stats.Served.Ticket, 10);
    EXPECT_GT(stats.Served.Check, 10);
}

// Every service of the hall's rotation open in the shipped airport: their layouts, built from the
// scene's hierarchy, take passengers in and send them back.
TEST_F(PlayerControllerSceneTest, EveryOpenServiceOfTheShippedAirportServes) {
    StartUp();
    GlobalData& data = GlobalData::Instance();
    data.RecordSave.SetGuideState(1);
    data.LocalSave.SetGuideIndex(0, false);
    const auto build = [&data](AirportModule module, std::int32_t id, std::int32_t index) {
        data.RecordSave.SetUpgradeLevel(ToInt(module), id, index, 1);
        data.RecordSave.SetModuleState(ToInt(module), id, index, GameDefine::AirportModuleState::Upgrade);
    };
    build(AirportModule::SquareModule, 1, 0);
    build(AirportModule::SquareModule, 3, 0);
    build(AirportModule::TicketModule, 1, 0);
    build(AirportModule::CheckModule, 1, 1);
    build(AirportModule::WaitingModule, 1, 0);
    for (AirportModule module :
         {AirportModule::SmokingModule, AirportModule::RestaurantModule, AirportModule::SupermarketModule,
          AirportModule::VipLoungeModule, AirportModule::ToiletModule}) {
        build(module, 0, 0);
    }
    build(AirportModule::SmokingModule, 1, 0);
    build(AirportModule::RestaurantModule, 1, 0);
    build(AirportModule::RestaurantModule, 2, 0);
    build(AirportModule::SupermarketModule, 1, 0);
    build(AirportModule::SupermarketModule, 2, 0);
    build(AirportModule::VipLoungeModule, 1, 0);
    build(AirportModule::VipLoungeModule, 2, 0);
    build(AirportModule::ToiletModule, 1, 0);
    Scenes::Register(m_Engine, Scenes::Airport::Included);
    m_Engine.LoadScene(std::string(Scenes::GameScene));
    Play(300.0);
    const PassengerStats::ServedCounts& served = PassengerStats::Get().Served;
    EXPECT_GT(served.Toilet, 0);
    EXPECT_GT(served.Restaurant, 0);
    EXPECT_GT(served.Supermarket, 0);
    EXPECT_GT(served.Smoking, 0);
    EXPECT_GT(served.Vip, 0);
}

} // namespace
} // namespace passengertest
