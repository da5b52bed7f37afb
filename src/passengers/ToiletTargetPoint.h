#pragma once

#include "passengers/TargetPointBase.h"

#include <cstdint>
#include <vector>

// The toilets: twelve stalls, each with its own short queue and door. A passenger from the hall
// takes the shortest queue (an occupied stall counts as one more), waits for its stall, stays
// 15 s behind the closed door, walks out through the exit area and returns to the hall. Two
// seconds after a stall is left, the head of its queue is called in, or the door closes.
// Configured: "m_InitPoint", "m_RankPointList" (queue s belongs to stall s), "m_ChairPointList"
// (one stall each), "m_LeavePoint" (the exit area, {"InitPointList": [...]}).
class ToiletTargetPoint : public TargetPointBase {
public:
    static constexpr int StallCount = 12;
    static constexpr int StallsPerPart = 3;
    static constexpr int StandPoints = 5;
    static constexpr float StandSpacing = 0.5f;
    static constexpr float StallSeconds = 15.0f;
    static constexpr double CallInSeconds = 2.0;

    ToiletTargetPoint();

    InitPoint m_InitPoint;
    std::vector<TargetPoint> m_RankPointList;
    std::vector<ChairPoint> m_ChairPointList;
    InitPoint m_LeavePoint;
    // Every passenger that has joined a queue and not yet come back out.
    std::vector<PeoplePlayer*> m_TempPeopleList;

protected:
    void SetUpLayout() override;
    void OnPeopleTargetChange(const std::any& arg) override;
    GameDefine::AirportModule ConstructionModule() const override {
        return GameDefine::AirportModule::ToiletModule;
    }
    void OnModuleStateBuildingStart() override;
    void OnModuleStateBuildingDestroy() override;

private:
    struct CallIn {
        std::int32_t Stall;
        engine::SequenceHandle Handle;
    };

    void CollectLayout();
    ChairTarget* Stall(std::int32_t s);
    void OnPathEndCallFunc(PeoplePlayer* passenger);
    void OnArrivedFromHall(PeoplePlayer* passenger);
    bool FindRankPoint(PeoplePlayer* passenger);
    void UpdateRankPoint(PeoplePlayer* passenger);
    void TakeStall(PeoplePlayer* passenger, std::int32_t s);
    void ShowLoadingTime(PeoplePlayer* passenger);
    void OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t s);
    engine::Sequence CallInNext(std::int32_t s);
    void BackToHall(PeoplePlayer* passenger);
    static void ChangeDoor(std::int32_t s, float value);
    void StopCallIns();
    PathEndCall PathEnd() {
        return [this](PeoplePlayer* passenger) { OnPathEndCallFunc(passenger); };
    }

    std::vector<CallIn> m_CallIns;
};
