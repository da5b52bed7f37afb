/*
 * Gives passenger target points their shared machinery: layout read from JSON, queues, seats, the
 * service bar and deal income. Configure must run before Awake, which resolves the controllers and
 * ends with SetUpLayout; OnEnable subscribes to the events that bring passengers in. Walks report
 * back through a PathEndCall, and the state stored on the passenger tells the handler which walk
 * ended, so that state is set before the walk starts. Seats are handed out as pointers into the
 * ChairPoint lists, so those lists must keep their size while passengers use them.
 */
#include "passengers/TargetPointBase.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/JsonFields.h"
#include "passengers/GameEffectController.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;
using GameDefine::PeopleTargetState;

namespace {

constexpr std::string_view InitPointPrefab = "Prefabs/InitPoint";
constexpr float StandUpHeight = 0.001f;

// Anything but an array of exactly three entries gives the zero vector, so [1, 2] becomes (0, 0,
// 0). An entry that cannot be converted counts as 0 for its own axis alone.
glm::vec3 ReadVector(const engine::Json& json) {
    glm::vec3 value{0.0f};
    if (json.is_array() && json.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            value[i] =
                static_cast<float>(engine::NumberAsDouble(json[static_cast<std::size_t>(i)]).value_or(0.0));
        }
    }
    return value;
}

AirportPartData ReadPart(const engine::Json& json) {
    AirportPartData part;
    if (json.is_object()) {
        // Module is read as a number and then cast; -1 stands in when the object does not name
        // one.
        int module = -1;
        engine::ui::fields::Read(json, "Module", module);
        engine::ui::fields::Read(json, "Id", part.Id);
        engine::ui::fields::Read(json, "Index", part.Index);
        part.Module = static_cast<AirportModule>(module);
    }
    return part;
}

engine::GameObject* NewMarker(engine::GameObject* parent) {
    if (engine::GameObject* copy = engine::Prefab::Instantiate(InitPointPrefab, parent)) {
        return copy;
    }
    // The marker prefab is only an empty object; make one when the asset is missing.
    return engine::GameObject::Create("InitPoint", parent);
}

} // namespace

void TargetPointBase::Configure(const engine::Json& fields) {
    if (fields.is_object()) {
        m_Fields = fields;
    }
    // Starts from the current value, so the state given to a subclass constructor holds unless the
    // fields name another.
    int state = ToInt(TargetState);
    engine::ui::fields::Read(m_Fields, "TargetState", state);
    TargetState = static_cast<PeopleTargetState>(state);
    engine::ui::fields::Read(m_Fields, "IsCollect", IsCollect);
}

// A path that does not resolve leaves its controller untouched; ShowLoadingTime, HideLoadingTime
// and PayDealIncome check for a null one. The controllers are looked up before SetUpLayout, so
// layout code can already use them.
void TargetPointBase::Awake() {
    if (const engine::Json* path = Field("PartLoadingTimeController")) {
        if (engine::GameObject* object = ResolvePath(*path)) {
            PartLoadingTimeController = object->GetComponent<ServiceTimeDisplay>();
        }
    }
    if (const engine::Json* path = Field("m_GameEffectController")) {
        if (engine::GameObject* object = ResolvePath(*path)) {
            m_GameEffectController = object->GetComponent<GameEffectController>();
        }
    }
    SetUpLayout();
}

void TargetPointBase::OnEnable() {
    EventManager::Add(GameDefine::PeopleTargetStateChangeEvent, this,
                      &TargetPointBase::OnPeopleTargetChangeEvent);
    if (ConstructionModule() != AirportModule::NullModule) {
        EventManager::Add(GameDefine::ModuleBuildStartEvent, this, &TargetPointBase::OnModuleBuildStart);
        EventManager::Add(GameDefine::ModuleBuildDestroyEvent, this, &TargetPointBase::OnModuleBuildDestroy);
    }
}

// EventManager was given this object's address in OnEnable, so the subscriptions must go before
// the object does.
void TargetPointBase::OnDestroy() {
    EventManager::Remove(GameDefine::PeopleTargetStateChangeEvent, this,
                         &TargetPointBase::OnPeopleTargetChangeEvent);
    EventManager::Remove(GameDefine::ModuleBuildStartEvent, this, &TargetPointBase::OnModuleBuildStart);
    EventManager::Remove(GameDefine::ModuleBuildDestroyEvent, this, &TargetPointBase::OnModuleBuildDestroy);
}

void TargetPointBase::OnModuleBuildStart(const std::any& arg) {
    const auto* data = std::any_cast<BuildTimeData>(&arg);
    if (data != nullptr && data->Module == ConstructionModule()) {
        OnModuleStateBuildingStart();
    }
}

void TargetPointBase::OnModuleBuildDestroy(const std::any& arg) {
    // any_cast needs the exact type, so the module is tried as the enum and then as a plain
    // number. Other payloads leave NullModule, which matches only a point without a construction
    // module, and OnEnable does not subscribe such a point.
    AirportModule module = AirportModule::NullModule;
    if (const auto* typed = std::any_cast<AirportModule>(&arg)) {
        module = *typed;
    } else if (const auto* number = std::any_cast<std::int32_t>(&arg)) {
        module = static_cast<AirportModule>(*number);
    }
    if (module == ConstructionModule()) {
        OnModuleStateBuildingDestroy();
    }
}

// Configuration.

const engine::Json* TargetPointBase::Field(std::string_view key) const {
    const auto found = m_Fields.find(key);
    // A key set to JSON null counts as missing. The pointer leads into m_Fields and is valid only
    // until that is replaced.
    return found == m_Fields.end() || found->is_null() ? nullptr : &*found;
}

engine::GameObject* TargetPointBase::ResolvePath(const engine::Json& path) const {
    if (!path.is_string()) {
        return nullptr;
    }
    const auto& text = path.get_ref<const std::string&>();
    engine::GameObject* object = engine::ResolveObjectPath(*Owner(), text);
    // An empty path that finds nothing is passed over without a warning.
    if (object == nullptr && !text.empty()) {
        engine::LogWarning(engine::Concat(Owner()->Name(), ": no object at \"", text, "\""));
    }
    return object;
}

std::vector<engine::GameObject*> TargetPointBase::ReadObjectList(const engine::Json* list) const {
    std::vector<engine::GameObject*> objects;
    if (list != nullptr && list->is_array()) {
        for (const engine::Json& path : *list) {
            // Paths that lead nowhere are dropped, so the result can be shorter than the list and
            // later entries move up.
            if (engine::GameObject* object = ResolvePath(path)) {
                objects.push_back(object);
            }
        }
    }
    return objects;
}

TargetPointBase::TargetPoint TargetPointBase::ReadTargetPoint(const engine::Json& json) const {
    TargetPoint rank;
    if (!json.is_object()) {
        return rank;
    }
    engine::ui::fields::Read(json, "MaxCount", rank.MaxCount);
    if (const auto space = json.find("Space"); space != json.end()) {
        rank.Space = ReadVector(*space);
    }
    if (const auto part = json.find("Part"); part != json.end()) {
        rank.Part = ReadPart(*part);
    }
    if (const auto target = json.find("InitTarget"); target != json.end()) {
        rank.InitTarget = ResolvePath(*target);
    }
    if (const auto places = json.find("TargetPointList"); places != json.end()) {
        rank.TargetPointList = ReadObjectList(&*places);
    }
    // A negative MaxCount cast to size_t would be a huge number and make reserve throw, hence the
    // floor of 0.
    rank.PlayerList.reserve(static_cast<std::size_t>(std::max(rank.MaxCount, 0)));
    return rank;
}

std::vector<TargetPointBase::TargetPoint> TargetPointBase::ReadTargetPointList(std::string_view key) const {
    std::vector<TargetPoint> ranks;
    if (const engine::Json* list = Field(key); list != nullptr && list->is_array()) {
        for (const engine::Json& entry : *list) {
            // Even an entry that is not an object adds a default queue, which keeps queue numbers
            // equal to positions in the configured list.
            ranks.push_back(ReadTargetPoint(entry));
        }
    }
    return ranks;
}

TargetPointBase::InitPoint TargetPointBase::ReadInitPoint(std::string_view key) const {
    InitPoint area;
    if (const engine::Json* json = Field(key); json != nullptr && json->is_object()) {
        if (const auto start = json->find("StartPoint"); start != json->end()) {
            area.StartPoint = ResolvePath(*start);
        }
        if (const auto points = json->find("InitPointList"); points != json->end()) {
            area.InitPointList = ReadObjectList(&*points);
        }
    }
    return area;
}

std::vector<TargetPointBase::ChairPoint> TargetPointBase::ReadChairPointList(std::string_view key) const {
    std::vector<ChairPoint> groups;
    const engine::Json* list = Field(key);
    if (list == nullptr || !list->is_array()) {
        return groups;
    }
    for (const engine::Json& entry : *list) {
        ChairPoint group;
        if (const auto part = entry.find("Part"); part != entry.end()) {
            group.Part = ReadPart(*part);
        }
        if (const auto chairs = entry.find("Chair"); chairs != entry.end() && chairs->is_array()) {
            for (const engine::Json& chair : *chairs) {
                ChairTarget seat;
                if (const auto a = chair.find("PointA"); a != chair.end()) {
                    seat.PointA = ResolvePath(*a);
                }
                if (const auto b = chair.find("PointB"); b != chair.end()) {
                    seat.PointB = ResolvePath(*b);
                }
                // StandUp reads PointA without a check, so a seat lacking it is dropped; PointB
                // may be missing.
                if (seat.PointA != nullptr) {
                    group.Chair.push_back(seat);
                }
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<TargetPointBase::LeavePoint> TargetPointBase::ReadLeavePointList(std::string_view key) const {
    std::vector<LeavePoint> steps;
    if (const engine::Json* list = Field(key); list != nullptr && list->is_array()) {
        for (const engine::Json& entry : *list) {
            const auto points = entry.find("TargetPoint");
            // An entry without "TargetPoint" becomes an empty step instead of shifting the later
            // ones.
            steps.push_back({ReadObjectList(points == entry.end() ? nullptr : &*points)});
        }
    }
    return steps;
}

// Layout building.

std::vector<engine::GameObject*>
TargetPointBase::CreateStandPoints(engine::GameObject* parent, const std::vector<glm::vec3>& localPositions,
                                   bool destroyExisting) {
    std::vector<engine::GameObject*> points;
    if (parent == nullptr) {
        return points;
    }
    if (destroyExisting) {
        const std::vector<engine::GameObject*> existing = parent->Children();
        for (engine::GameObject* child : existing) {
            engine::GameObject::Destroy(child);
        }
    }
    points.reserve(localPositions.size());
    for (const glm::vec3& local : localPositions) {
        engine::GameObject* point = NewMarker(parent);
        point->SetLocalPosition(local);
        points.push_back(point);
    }
    return points;
}

void TargetPointBase::CollectStandPoints(InitPoint& area, std::int32_t count, glm::vec3 step) {
    engine::GameObject* parent = Owner()->FindChild("InitPoint");
    // Without this child the configured stand points stay in place.
    if (parent == nullptr) {
        engine::LogWarning(engine::Concat(Owner()->Name(), ": no child \"InitPoint\" for its stand points"));
        return;
    }
    std::vector<glm::vec3> positions;
    for (std::int32_t i = 0; i < count; ++i) {
        // Positions are relative to the parent and start on it: a step of 0.5 along x gives 0,
        // 0.5, 1.0 and, for the seventh point, 3.0.
        positions.push_back(step * static_cast<float>(i));
    }
    area.InitPointList = CreateStandPoints(parent, positions, true);
    ToolHelper::GetRandomList(area.InitPointList);
}

void TargetPointBase::CreateRankPlaces(TargetPoint& rank, engine::GameObject* parent, bool named) {
    if (rank.InitTarget == nullptr) {
        return;
    }
    if (parent == nullptr) {
        parent = rank.InitTarget;
    }
    rank.TargetPointList.clear();
    const glm::vec3 head = rank.InitTarget->Position();
    for (std::int32_t i = 0; i < rank.MaxCount; ++i) {
        engine::GameObject* place =
            named ? engine::GameObject::Create(rank.InitTarget->Name() + std::to_string(i), parent)
                  : NewMarker(parent);
        // Place 0 lies on the head and the others follow by Space: with Space (0, 0, -1) and the
        // head at z = 4, places 0 to 2 are at z = 4, 3 and 2.
        place->SetPosition(head + rank.Space * static_cast<float>(i));
        place->SetRotation(rank.InitTarget->Rotation());
        rank.TargetPointList.push_back(place);
    }
}

TargetPointBase::ChairPoint TargetPointBase::ReadChairGroup(engine::GameObject* group,
                                                            const AirportPartData& part, bool withPointB) {
    // A missing group object still gives an entry with its part and no seats, so the caller's
    // group numbers hold.
    ChairPoint chairs{part, {}};
    if (group == nullptr) {
        return chairs;
    }
    for (engine::GameObject* seat : group->Children()) {
        // Each child is a place to walk to; its own first child, when wanted and present, is the
        // seated pose.
        engine::GameObject* pose =
            withPointB && !seat->Children().empty() ? seat->Children().front() : nullptr;
        chairs.Chair.push_back({seat, pose, nullptr});
    }
    return chairs;
}

// Rules.

std::int32_t TargetPointBase::PartLevel(const AirportPartData& part) {
    return GlobalData::Instance().RecordSave.GetUpgradeLevel(part);
}

bool TargetPointBase::IsModuleInUse(AirportModule module) {
    return GlobalData::Instance().RecordSave.GetModuleState(ToInt(module), 0, 0) ==
           GameDefine::AirportModuleState::Upgrade;
}

// The time follows the part's current level, so an upgrade shows from the next call on.
float TargetPointBase::ConsumeTime(const AirportPartData& part) {
    return GlobalData::Instance().UpgradeConfig.GetLevleUpValueNowCount(
        part, PartLevel(part), ToInt(GameDefine::GameProp::ConsumeTime));
}

void TargetPointBase::CheckPathState(PeoplePathState state) {
    // An enum variable can hold a number outside its named values after a cast, so the range is
    // tested; StateNull and StateLeave themselves pass.
    if (ToInt(state) < ToInt(PeoplePathState::StateNull) ||
        ToInt(state) > ToInt(PeoplePathState::StateLeave)) {
        throw std::out_of_range("passenger path state " + std::to_string(ToInt(state)) +
                                " is not a path state");
    }
}

engine::GameObject* TargetPointBase::RandomPoint(const std::vector<engine::GameObject*>& points) {
    if (points.empty()) {
        return nullptr;
    }
    // This needs Range to exclude its upper bound: seven points must give an index from 0 to 6.
    return points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
}

PeoplePlayer* TargetPointBase::PassengerOf(const std::any& arg) {
    // The payload must be exactly a PeoplePlayer*; a const pointer or another type gives null.
    const auto* passenger = std::any_cast<PeoplePlayer*>(&arg);
    return passenger != nullptr ? *passenger : nullptr;
}

// The event names no target point, so this keeps only passengers bound for this one and just
// starting there. A later path state gives null, while one outside the valid range throws.
PeoplePlayer* TargetPointBase::NewArrival(const std::any& arg) const {
    PeoplePlayer* passenger = PassengerOf(arg);
    if (passenger == nullptr || passenger->GetPeopleTargetState().TargetState != TargetState) {
        return nullptr;
    }
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    return path == PeoplePathState::StateInit ? passenger : nullptr;
}

void TargetPointBase::WalkToOneOf(PeoplePlayer* passenger, const std::vector<engine::GameObject*>& points,
                                  const PathEndCall& arrived) {
    if (engine::GameObject* point = RandomPoint(points)) {
        passenger->StartMove(point, arrived);
    } else {
        // With no point to walk to, the arrival step runs at once, inside this call, so the
        // passenger is not left waiting.
        arrived(passenger);
    }
}

void TargetPointBase::SendTargetChange(PeoplePlayer* passenger, PeopleTargetState target,
                                       PeoplePathState path) {
    // Receivers such as NewArrival read the target from the passenger, not from the event, so it
    // must be stored before sending.
    passenger->SetPeopleTargetState(target, path);
    EventManager::Send(GameDefine::PeopleTargetStateChangeEvent, passenger);
}

void TargetPointBase::SendClearPeople(PeoplePlayer* passenger) {
    EventManager::Send(GameDefine::ClearPeopleEvent, passenger);
}

void TargetPointBase::GuideNext(std::int32_t guideIndex, engine::GameObject* pointAt) {
    // Does nothing unless the saved guide is at exactly this step, so calls made before or after
    // it have no effect.
    if (GlobalData::Instance().LocalSave.GetGuideIndex() != guideIndex) {
        return;
    }
    if (pointAt != nullptr) {
        EventManager::Send(GameDefine::GuideNextEvent, pointAt);
    } else {
        EventManager::Send(GameDefine::GuideNextEvent);
    }
}

// Queues.

engine::GameObject* TargetPointBase::RankPlace(const TargetPoint& rank, std::size_t place) {
    // Without built places everybody stands at InitTarget. Places past the end share the last one:
    // with three places, place 5 gives index 2.
    if (rank.TargetPointList.empty()) {
        return rank.InitTarget;
    }
    return rank.TargetPointList[std::min(place, rank.TargetPointList.size() - 1)];
}

std::int32_t TargetPointBase::ChooseRank(const std::vector<std::int32_t>& counts,
                                         const std::vector<TargetPoint>& ranks) {
    // counts[i] belongs to ranks[i], so counts must not be the longer list.
    if (counts.empty()) {
        return -1;
    }
    // min_element returns the first minimum, so ties go to the lower number: counts 3, 1, 1 choose
    // queue 1. Only that queue's limit is tested, and when it is full the answer is -1.
    const auto smallest = std::min_element(counts.begin(), counts.end());
    const auto chosen = static_cast<std::size_t>(smallest - counts.begin());
    return *smallest < ranks[chosen].MaxCount ? static_cast<std::int32_t>(chosen) : -1;
}

void TargetPointBase::JoinRank(TargetPoint& rank, PeoplePlayer* passenger, const PathEndCall& call) {
    // The size before the push is the newcomer's place: with two waiting it walks to place 2.
    // Capacity is not checked here, so callers test it first.
    passenger->StartMove(RankPlace(rank, rank.PlayerList.size()), call);
    rank.PlayerList.push_back(passenger);
}

void TargetPointBase::RepackRank(TargetPoint& rank, const PathEndCall& call) {
    // Null entries go first, or they would take up a place and be dereferenced below.
    std::erase(rank.PlayerList, nullptr);
    for (std::size_t i = 0; i < rank.PlayerList.size(); ++i) {
        // Everyone is sent walking again, even those whose place has not changed, and call is
        // passed along for the arrival; that is how a new head comes to be served.
        rank.PlayerList[i]->StartMove(RankPlace(rank, i), call);
    }
}

std::int32_t TargetPointBase::HeadRankOf(const std::vector<TargetPoint>& ranks,
                                         const PeoplePlayer* passenger) {
    for (std::size_t q = 0; q < ranks.size(); ++q) {
        if (!ranks[q].PlayerList.empty() && ranks[q].PlayerList.front() == passenger) {
            return static_cast<std::int32_t>(q);
        }
    }
    return -1;
}

// Seats.

TargetPointBase::ChairTarget* TargetPointBase::FindFreeChair(std::vector<ChairPoint>& groups, bool random) {
    // The result points into groups and is not yet claimed; the caller must set Player before the
    // next search, or the same seat can be found twice.
    m_TempChairTargetlist.clear();
    for (ChairPoint& group : groups) {
        if (!IsPartBuilt(group.Part)) {
            continue;
        }
        for (ChairTarget& chair : group.Chair) {
            if (chair.Player == nullptr) {
                if (!random) {
                    return &chair;
                }
                m_TempChairTargetlist.push_back(&chair);
            }
        }
    }
    // Reached with an empty list when no built part has a free seat, in either mode.
    if (m_TempChairTargetlist.empty()) {
        return nullptr;
    }
    ToolHelper::GetRandomList(m_TempChairTargetlist);
    return m_TempChairTargetlist.front();
}

void TargetPointBase::SitDown(PeoplePlayer* passenger, const ChairTarget& chair) {
    if (chair.PointB != nullptr) {
        passenger->Owner()->SetPosition(chair.PointB->Position());
        passenger->Owner()->SetLocalRotation(chair.PointB->LocalRotation());
    }
}

void TargetPointBase::StandUp(PeoplePlayer* passenger, ChairTarget& chair) {
    // Height comes from StandUpHeight rather than from PointA, so a marker set above the floor
    // does not lift the passenger.
    const glm::vec3 floor = chair.PointA->Position();
    passenger->Owner()->SetPosition({floor.x, StandUpHeight, floor.z});
    chair.Player = nullptr;
    passenger->SetChairTarget(nullptr);
}

void TargetPointBase::TakeSeatedPassengers(std::vector<ChairPoint>& groups, std::vector<PeoplePlayer*>& out) {
    for (ChairPoint& group : groups) {
        if (!IsPartBuilt(group.Part)) {
            continue;
        }
        for (ChairTarget& chair : group.Chair) {
            if (chair.Player != nullptr) {
                out.push_back(chair.Player);
                chair.Player->SetChairTarget(nullptr);
                chair.Player = nullptr;
            }
        }
    }
}

void TargetPointBase::FreeAllChairs(std::vector<ChairPoint>& groups) {
    for (ChairPoint& group : groups) {
        for (ChairTarget& chair : group.Chair) {
            // A passenger that has since claimed another seat keeps that link; only the reference
            // held here is dropped.
            if (chair.Player != nullptr && chair.Player->GetChairTarget() == &chair) {
                chair.Player->SetChairTarget(nullptr);
            }
            chair.Player = nullptr;
        }
    }
}

void TargetPointBase::ClearPassengers(std::vector<PeoplePlayer*>& people) {
    // Taken out first: "ClearPeople" handlers must not find them here.
    std::vector<PeoplePlayer*> leaving;
    leaving.swap(people);
    // The search covers the entries before i and yields position i itself when there is no match:
    // for A, B, A it sends A and B, while the last A is found at 0 and skipped.
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        PeoplePlayer* passenger = leaving[i];
        // Once each, in the order found, so a seeded run hands the pool out the same way.
        if (passenger != nullptr &&
            std::find(leaving.begin(), leaving.begin() + static_cast<std::ptrdiff_t>(i), passenger) ==
                leaving.begin() + static_cast<std::ptrdiff_t>(i)) {
            SendClearPeople(passenger);
        }
    }
}

// Service bar and income.

void TargetPointBase::ShowLoadingTime(const AirportPartData& part, std::int32_t subIndex, float wait,
                                      PeoplePlayer* passenger, std::int32_t index, HideCall callback) {
    // Without the controller the callback never runs, so the passenger keeps waiting. The error is
    // logged once per point, not for each passenger.
    if (PartLoadingTimeController == nullptr) {
        if (!m_WarnedNoLoadingTime) {
            m_WarnedNoLoadingTime = true;
            engine::LogError(
                engine::Concat(Owner()->Name(), ": no service bar controller, so nobody is served"));
        }
        return;
    }
    // The cast copies just the part fields into the reused object; SubIndex and WaitTime hold the
    // last call's values until they are set below.
    static_cast<AirportPartData&>(m_TempAirportPartTime) = part;
    m_TempAirportPartTime.SubIndex = subIndex;
    m_TempAirportPartTime.WaitTime = wait;
    PartLoadingTimeController->Show(m_TempAirportPartTime, passenger, index, std::move(callback));
}

void TargetPointBase::HideLoadingTime(AirportModule module) {
    if (PartLoadingTimeController != nullptr) {
        PartLoadingTimeController->Hide(module);
    }
}

void TargetPointBase::PayDealIncome(AirportModule module, PeoplePlayer* passenger) {
    // The income is shown where the passenger stands at this moment; without a controller the call
    // does nothing.
    if (m_GameEffectController != nullptr) {
        m_GameEffectController->ShowServiceIncome(passenger->Owner()->Position(), module);
    }
}
