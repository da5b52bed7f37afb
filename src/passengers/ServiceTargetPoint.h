#pragma once

#include "passengers/TargetPointBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

// What the restaurant, supermarket, smoking room and VIP lounge share: stand points in front,
// seat groups (tables, shelf spots, smoking seats, lounge chairs) that belong to facility parts,
// an optional counter queue, timed stays, the way back to the hall, and closing for construction.
// Configured: "m_InitPoint", "m_ChairPointList", "m_RankPoint" (the counter queue).
class ServiceTargetPoint : public TargetPointBase {
public:
    InitPoint m_InitPoint;
    std::vector<ChairPoint> m_ChairPointList;
    TargetPoint m_RankPoint;

    struct ServiceRules {
        GameDefine::AirportModule Module;
        // Stand points built in code: how many, and the step between neighbours.
        std::int32_t StandPoints;
        glm::vec3 StandStep;
        // Seat groups in the hierarchy: "<prefix><number>", with the part each belongs to.
        std::string_view ChairGroupPrefix;
        std::vector<AirportPartData> GroupParts;
        bool SeatsHavePose;
        bool HasCounter;
    };

protected:
    ServiceTargetPoint(GameDefine::PeopleTargetState state, ServiceRules rules);

    void SetUpLayout() override;
    void OnPeopleTargetChange(const std::any& arg) override;
    GameDefine::AirportModule ConstructionModule() const override { return m_Rules.Module; }
    void OnModuleStateBuildingStart() override;
    void OnModuleStateBuildingDestroy() override;

    virtual void OnPathEndCallFunc(PeoplePlayer* passenger) = 0;
    // A stay started with StartStay has run out.
    virtual void OnStayOver(PeoplePlayer* passenger) = 0;
    // Adjusts the seats read from the hierarchy (poses, order).
    virtual void ArrangeCollectedChairs() {}
    // Passengers the point keeps besides its queue and seats.
    virtual std::vector<PeoplePlayer*>* SideList() { return nullptr; }

    void StartStay(PeoplePlayer* passenger, double seconds);
    // Claims the seat for the passenger and sends it there in the given path state.
    void ClaimChair(PeoplePlayer* passenger, ChairTarget& chair, GameDefine::PeoplePathState path);
    void BackToHall(PeoplePlayer* passenger);
    // Whether the counter queue takes one more.
    bool CanJoinRank() const;
    void ShowCounterTime(PeoplePlayer* passenger);
    virtual void OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t index);
    PathEndCall PathEnd() {
        return [this](PeoplePlayer* passenger) { OnPathEndCallFunc(passenger); };
    }

    const ServiceRules& Rules() const { return m_Rules; }

private:
    struct StaySequence {
        PeoplePlayer* Passenger;
        engine::SequenceHandle Handle;
    };

    engine::Sequence Stay(PeoplePlayer* passenger, double seconds);
    void StopStays();

    ServiceRules m_Rules;
    std::vector<StaySequence> m_StaySequences;
};
