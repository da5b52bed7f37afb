#include "core/GlobalData.h"
#include "engine/Prefab.h"
#include "fleet/FlightStats.h"
#include "fleet/UIRewardTips.h"
#include "screens/Scenes.h"
#include "support/EventLog.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>
#include <map>

using GameDefine::GameProp;

namespace {

// The shipped airport and main screen, with planes on line 1's timetable: the planes at the stands
// land at minute 0 and take off at minute 59, and the income notices pay.
class AirportDay : public testsupport::GameTest {
protected:
    AirportDay() {
        StartUp();
        RecordSaveData& save = GlobalData::Instance().RecordSave;
        save.SetGuideState(1);
        for (const auto& [plane, hour] : Timetable) {
            save.GetPlaneData(plane).CountValue = 1;
            save.SetPlaneLine(plane, 1);
            save.SetPlaneTime(plane, hour);
            save.SetTimeTablePlane(1, hour, plane);
        }
        m_Engine.LoadScene(std::string(Scenes::GameScene));
        engine::Prefab::Instantiate("Scenes/GameScene");
        m_Engine.Step(1.0 / 60.0);
        // The notices column, where the main screen does not carry it yet.
        std::vector<UIRewardTips*> notices;
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
            canvas->GetComponentsInChildren(notices, true);
            if (notices.empty()) {
                engine::Prefab::Instantiate("UIPrefabs/UITips/UIProfitTips",
                                            canvas->FindChild("NormalLayer"));
            }
        }
    }

    const std::map<std::int32_t, std::int32_t> Timetable{{101, 2}, {102, 5}, {104, 20}};
};

TEST_F(AirportDay, AGameDayFliesEachPlaneOnceAndPaysItsFlightsAndEveryHour) {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const std::int64_t hourly = save.GetGamePropCount(GameProp::RewardGoldProp).Truncate().ToInt64();
    testsupport::EventLog takeOffs({GameDefine::PlaneGoldPropEvent.data()});

    // The fast-forward behind the loading cover, then one game day.
    Play(10.0);
    FlightStats::Get().Reset();
    const Decimal dayStart = save.GetGamePropCount(GameProp::GoldProp);
    takeOffs.Clear();
    Play(720.0);

    for (const auto& [plane, hour] : Timetable) {
        EXPECT_EQ(takeOffs.Count("PlaneGoldProp:" + std::to_string(plane)), 1u) << "plane " << plane;
    }
    const FlightStats& stats = FlightStats::Get();
    EXPECT_EQ(stats.Flights, 3);
    EXPECT_GT(stats.FlightGold, 0);
    EXPECT_EQ(stats.HourlyGold, 24 * hourly);
    // The passengers' shops may add their share; the flights and the hours are all in the day's gold.
    EXPECT_GE(save.GetGamePropCount(GameProp::GoldProp) - dayStart,
              Decimal(stats.FlightGold + stats.HourlyGold));
    EXPECT_GT(save.GetGamePropCount(GameProp::TransportPeople), Decimal(0));
}

} // namespace
