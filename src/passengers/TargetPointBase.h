#pragma once

#include "core/ServiceTimeDisplay.h"
#include "data/GameDefine.h"
#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

class PeoplePlayer;
class GameEffectController;

// A place passengers use: the ticket desk, the check, the waiting hall, the gates, the exit and
// the five services. Points never call each other: a passenger's two-part state names the point
// that owns it, and a point hands a passenger on by setting its next state and sending
// "PeopleTargetStateChange"; "ClearPeople" finishes it.
//
// Configured fields (object references are paths from the point's object):
//   "PartLoadingTimeController": the object with the service-bar controller,
//   "m_GameEffectController": the object with the income effect (paying points only),
//   "TargetState": the PeopleTargetState number, "IsCollect": build the layout from the hierarchy.
// Records are written as {"MaxCount", "Space": [x, y, z], "Part": {"Module", "Id", "Index"},
// "InitTarget", "TargetPointList": [...]} for a queue, {"StartPoint", "InitPointList": [...]} for
// an init area, {"Part", "Chair": [{"PointA", "PointB"}]} for a seat group and {"TargetPoint": [...]}
// for a walk-out step.
class TargetPointBase : public engine::Component {
public:
    // A queue ("rank"); place 0 is the head, at the counter.
    struct TargetPoint {
        std::int32_t MaxCount = 0;
        glm::vec3 Space{0.0f};
        AirportPartData Part;
        engine::GameObject* InitTarget = nullptr;
        std::vector<engine::GameObject*> TargetPointList;
        // Head first; an entry is briefly null while the head is being removed.
        std::vector<PeoplePlayer*> PlayerList;
    };
    // Stand points where passengers wait to be taken on.
    struct InitPoint {
        engine::GameObject* StartPoint = nullptr;
        std::vector<engine::GameObject*> InitPointList;
        std::vector<PeoplePlayer*> PlayerList;
    };
    // One seat, shelf spot or stall.
    struct ChairTarget {
        engine::GameObject* PointA = nullptr;
        engine::GameObject* PointB = nullptr;
        PeoplePlayer* Player = nullptr;
    };
    // The seats of one facility part, usable while that part is built.
    struct ChairPoint {
        AirportPartData Part;
        std::vector<ChairTarget> Chair;
    };
    // One step of a walk-out route: alternative points.
    struct LeavePoint {
        std::vector<engine::GameObject*> TargetPoint;
    };

    ServiceTimeDisplay* PartLoadingTimeController = nullptr;
    GameEffectController* m_GameEffectController = nullptr;
    GameDefine::PeopleTargetState TargetState = GameDefine::PeopleTargetState::StateNull;
    bool IsCollect = false;

    void Configure(const engine::Json& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    using PathEndCall = std::function<void(PeoplePlayer*)>;
    using HideCall = std::function<void(PeoplePlayer*, std::int32_t)>;

    // Reads the point's own lists from the configured fields and builds its layout.
    virtual void SetUpLayout() = 0;
    virtual void OnPeopleTargetChange(const std::any& arg) = 0;
    // Points that close for construction also listen to "ModuleBuildStart"/"ModuleBuildDestroy".
    virtual GameDefine::AirportModule ConstructionModule() const {
        return GameDefine::AirportModule::NullModule;
    }
    virtual void OnModuleStateBuildingStart() {}
    virtual void OnModuleStateBuildingDestroy() {}

    // The configured field `key`, or null.
    const engine::Json* Field(std::string_view key) const;
    engine::GameObject* ResolvePath(const engine::Json& path) const;
    TargetPoint ReadTargetPoint(const engine::Json& json) const;
    std::vector<TargetPoint> ReadTargetPointList(std::string_view key) const;
    InitPoint ReadInitPoint(std::string_view key) const;
    std::vector<ChairPoint> ReadChairPointList(std::string_view key) const;
    std::vector<LeavePoint> ReadLeavePointList(std::string_view key) const;
    std::vector<engine::GameObject*> ReadObjectList(const engine::Json* list) const;

    // Layout building.
    // Copies of "Prefabs/InitPoint" under `parent` at the given local positions.
    static std::vector<engine::GameObject*> CreateStandPoints(engine::GameObject* parent,
                                                              const std::vector<glm::vec3>& localPositions,
                                                              bool destroyExisting);
    // The generated stand points under the child "InitPoint", shuffled.
    void CollectStandPoints(InitPoint& area, std::int32_t count, glm::vec3 step);
    // Places InitTarget + i × Space for i below MaxCount, under `parent` (InitTarget when null):
    // copies of "Prefabs/InitPoint", or (`named`) empty objects named after InitTarget and i.
    static void CreateRankPlaces(TargetPoint& rank, engine::GameObject* parent, bool named);
    // Each child of `group` is a seat: PointA the child, PointB its first child when `withPointB`.
    static ChairPoint ReadChairGroup(engine::GameObject* group, const AirportPartData& part, bool withPointB);

    // Rules shared by the points.
    static std::int32_t PartLevel(const AirportPartData& part);
    static bool IsPartBuilt(const AirportPartData& part) { return PartLevel(part) > 0; }
    // The module's main part is built and in use.
    static bool IsModuleInUse(GameDefine::AirportModule module);
    // Service seconds of a counter part at its current level.
    static float ConsumeTime(const AirportPartData& part);
    // A dispatch on a path state outside the enumeration is a programming error.
    static void CheckPathState(GameDefine::PeoplePathState state);
    static engine::GameObject* RandomPoint(const std::vector<engine::GameObject*>& points);
    static PeoplePlayer* PassengerOf(const std::any& arg);
    // The passenger a "PeopleTargetChange" names when it is bound for this point and has only just
    // been sent here (path state StateInit); null otherwise.
    PeoplePlayer* NewArrival(const std::any& arg) const;
    // Walks the passenger to one of `points` at random and then calls `arrived`; calls it at once
    // when there is no point.
    static void WalkToOneOf(PeoplePlayer* passenger, const std::vector<engine::GameObject*>& points,
                            const PathEndCall& arrived);

    static void SendTargetChange(PeoplePlayer* passenger, GameDefine::PeopleTargetState target,
                                 GameDefine::PeoplePathState path);
    static void SendClearPeople(PeoplePlayer* passenger);
    // "GuideNext" when the tutorial stands at `guideIndex`.
    static void GuideNext(std::int32_t guideIndex, engine::GameObject* pointAt);

    // Queues.
    static bool IsRankOpen(const TargetPoint& rank) { return IsPartBuilt(rank.Part); }
    static engine::GameObject* RankPlace(const TargetPoint& rank, std::size_t place);
    // The first queue with the smallest count, or -1 when that count leaves no room in it.
    static std::int32_t ChooseRank(const std::vector<std::int32_t>& counts,
                                   const std::vector<TargetPoint>& ranks);
    static void JoinRank(TargetPoint& rank, PeoplePlayer* passenger, const PathEndCall& call);
    // Drops blank entries and sends every passenger left to its place again.
    static void RepackRank(TargetPoint& rank, const PathEndCall& call);
    static std::int32_t HeadRankOf(const std::vector<TargetPoint>& ranks, const PeoplePlayer* passenger);

    // Seats.
    // A free seat of the built groups: random (shuffled) or the first in order; null when none.
    ChairTarget* FindFreeChair(std::vector<ChairPoint>& groups, bool random);
    static void SitDown(PeoplePlayer* passenger, const ChairTarget& chair);
    static void StandUp(PeoplePlayer* passenger, ChairTarget& chair);
    // Every occupant of the built groups' seats once, into `out`; the seats are freed.
    static void TakeSeatedPassengers(std::vector<ChairPoint>& groups, std::vector<PeoplePlayer*>& out);
    static void FreeAllChairs(std::vector<ChairPoint>& groups);

    // The service bar above a counter; `callback(passenger, index)` runs when it ends.
    void ShowLoadingTime(const AirportPartData& part, std::int32_t subIndex, float wait,
                         PeoplePlayer* passenger, std::int32_t index, HideCall callback);
    void HideLoadingTime(GameDefine::AirportModule module);
    // One served passenger pays the module's deal income where it stands (the income effect skips
    // it during the start-up fast-forward).
    void PayDealIncome(GameDefine::AirportModule module, PeoplePlayer* passenger);

    // Sends "ClearPeople" once for each distinct passenger of `people` and empties it.
    static void ClearPassengers(std::vector<PeoplePlayer*>& people);

    // Scratch records reused instead of allocating per passenger.
    AirportPartTime m_TempAirportPartTime;
    std::vector<std::int32_t> m_TempCountlist;
    std::vector<ChairTarget*> m_TempChairTargetlist;

private:
    void OnModuleBuildStart(const std::any& arg);
    void OnModuleBuildDestroy(const std::any& arg);
    void OnPeopleTargetChangeEvent(const std::any& arg) { OnPeopleTargetChange(arg); }

    engine::Json m_Fields = engine::Json::object();
    bool m_WarnedNoLoadingTime = false;
};
