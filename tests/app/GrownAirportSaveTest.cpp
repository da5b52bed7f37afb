#include "app/AutoPlayer.h"
#include "core/GlobalData.h"
#include "data/SaveWriter.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "fleet/FleetActions.h"
#include "fleet/PlaneFleet.h"
#include "progression/DebugActions.h"
#include "shop/PurchaseActions.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The grown airport that the golden run, scripts/bench-day and the busy scene play
// (tests/fixtures/scene_busy) is a save the game's own rules make from a new game, so that what
// it earns, draws and flies is what a player there would see. This test makes it again and
// compares it with the committed save; after a rule change that moves it, rewrite it with
//   cmake --build --preset default --target update_busy_save
// and then the golden reference (update_golden).

namespace {

namespace fs = std::filesystem;
using GameDefine::GameProp;

const fs::path CommittedSave = fs::path(SKYHUB_SOURCE_DIR) / "tests" / "fixtures" / "scene_busy" / "Save";
constexpr const char* SaveFiles[] = {"RecordData.json", "LocalData.json"};

// The special buildings as the shop panel offers them.
void CollectBuildingOffers(const engine::Json& node, std::vector<BuyShopBuildingAction>& out) {
    if (node.is_object() && node.value("type", "") == "UIShopBuildingItem") {
        BuyShopBuildingAction offer;
        offer.BuildId = node.at("m_BuildId").get<std::int32_t>();
        offer.AddIncome = node.at("m_AddIncome").get<std::int32_t>();
        offer.PriceType = node.at("m_PriceType").get<std::int32_t>();
        offer.Price = static_cast<float>(engine::NumberAsDouble(node.at("m_Price")).value_or(0.0));
        out.push_back(offer);
    }
    if (node.is_structured()) {
        for (const auto& child : node) {
            CollectBuildingOffers(child, out);
        }
    }
}

class GrownAirportSave : public testsupport::GameTest {
protected:
    // A new game grown the way the debug tools and the fleet screens do it: the tutorial closed,
    // every part raised level by level to its top, gold enough for the routes, all four routes
    // opened, the shop's special buildings bought, one copy of each plane (as the chests hand them out) and
    // each plane put on the slot the greedy player picks, one plane per slot.
    void GrowAirport() {
        StartUp();
        GlobalData& hub = GlobalData::Instance();
        hub.LocalSave.SetPrivacyState(true);
        GlobalData::SkipGuide();
        debugactions::MaxUpgrade();
        debugactions::AddProp(GameProp::GoldProp, "2000000000");
        debugactions::AddProp(GameProp::GemstoneProp, "790");
        debugactions::AddProp(GameProp::AdsTicketProp, "5");
        for (std::int32_t line = PlaneFleet::FirstLine + 1; line <= PlaneFleet::LastLine; ++line) {
            const ActionCheck unlocked = UnlockLineAction{line}.Apply();
            ASSERT_TRUE(unlocked.Ok()) << "line " << line << ": " << unlocked.Reason;
        }
        const std::optional<engine::Json> shop =
            engine::LoadJsonResource("UIPrefabs/UIShop/UIShopPanel", "prefab");
        ASSERT_TRUE(shop);
        std::vector<BuyShopBuildingAction> buildings;
        CollectBuildingOffers(*shop, buildings);
        ASSERT_FALSE(buildings.empty());
        for (const BuyShopBuildingAction& building : buildings) {
            const ActionCheck bought = building.Apply();
            ASSERT_TRUE(bought.Ok()) << "building " << building.BuildId << ": " << bought.Reason;
        }
        for (const auto& row : hub.PlaneConfig.GetDataList()) {
            hub.RecordSave.AddPlaneCount(row.PlaneId, 1);
        }
        for (const std::int32_t plane : PlaneFleet::UnassignedPlanes()) {
            const std::optional<AssignPlaneAction> slot = AutoPlayer::BestSlotFor(plane);
            ASSERT_TRUE(slot) << "no free slot for plane " << plane;
            const ActionCheck assigned = slot->Apply();
            ASSERT_TRUE(assigned.Ok()) << "plane " << plane << ": " << assigned.Reason;
        }
        ASSERT_TRUE(hub.RecordSave.Save() && hub.LocalSave.Save());
        SaveWriter::Flush();
    }
};

TEST_F(GrownAirportSave, IsWhatTheRulesMakeOfANewGame) {
    GrowAirport();
    if (HasFatalFailure()) {
        return;
    }
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    EXPECT_GT(save.GetGamePropCount(GameProp::PowerAddProp), save.GetGamePropCount(GameProp::PowerSubProp));
    EXPECT_GT(GlobalData::GetIncomeFigure(), Decimal(0));
    for (const auto& plane : save.GetPlaneDataList()) {
        SCOPED_TRACE("plane " + std::to_string(plane.Id));
        ASSERT_NE(plane.LineValue, 0) << "an owned plane stays idle while slots are free";
        EXPECT_EQ(save.GetTimeTablePlane(plane.LineValue, plane.TimeValue), plane.Id);
    }

    const bool update = std::getenv("SKYHUB_UPDATE_BUSY_SAVE") != nullptr;
    for (const char* name : SaveFiles) {
        SCOPED_TRACE(name);
        const std::string made = ReadSave(name);
        if (update) {
            fs::create_directories(CommittedSave);
            std::ofstream(CommittedSave / name, std::ios::binary) << made;
        } else {
            EXPECT_EQ(engine::ReadFile(CommittedSave / name).value_or(""), made)
                << "the committed grown-airport save is not what the rules make; rewrite it with the "
                   "update_busy_save target";
        }
    }
    if (update) {
        GTEST_SKIP() << "wrote " << CommittedSave;
    }
}

} // namespace
