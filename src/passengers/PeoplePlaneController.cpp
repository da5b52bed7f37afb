/*
 * Turns the create event for an hour into a flight: it checks the save data, takes a plane from
 * the pool or builds one, then calls Init and Show on it. When that plane stops, its callback
 * comes back to OnPlaneStop, which asks for the arriving passengers and announces the landing. The
 * pool only grows; a plane counts as idle once its object is inactive.
 */
#include "passengers/PeoplePlaneController.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/ArrivalStats.h"
#include "passengers/PeoplePlane.h"

namespace {
constexpr std::string_view Context = "PeoplePlaneController";
constexpr std::string_view CarrierAsset = "PlaneBase";
} // namespace

void PeoplePlaneController::Configure(const engine::Json& fields) {
    arrivals::ReadPart(fields, "m_NowPart", m_NowPart, Context);
    int line = ToInt(m_NowLine);
    engine::ui::fields::Read(fields, "m_NowLine", line);
    m_NowLine = static_cast<GameDefine::PlaneLines>(line);
    engine::ui::fields::Read(fields, "m_ResPath", m_ResPath);
    engine::ui::fields::Read(fields, "m_PlanePath", m_PlanePathPath);
    engine::ui::fields::Read(fields, "m_PeopleInitPoint", m_PeopleInitPointPath);
}

void PeoplePlaneController::Awake() {
    m_PlanePath = engine::ObjectAt(*Owner(), m_PlanePathPath, Context);
    m_PeopleInitPoint = engine::ObjectAt(*Owner(), m_PeopleInitPointPath, Context);
    EventManager::Add(GameDefine::CreatePlaneEvent, this, &PeoplePlaneController::OnCreatePlane);
}

void PeoplePlaneController::OnDestroy() {
    EventManager::Remove(GameDefine::CreatePlaneEvent, this, &PeoplePlaneController::OnCreatePlane);
}

void PeoplePlaneController::OnCreatePlane(const std::any& arg) {
    const auto* hour = std::any_cast<std::int32_t>(&arg);
    if (hour == nullptr) {
        return;
    }
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const std::int32_t line = ToInt(m_NowLine);
    // The part must have an upgrade level of at least 1 and the line must be open, otherwise the
    // hour passes without a plane.
    if (save.GetUpgradeLevel(m_NowPart) <= 0 || !save.GetLineLockState(line)) {
        return;
    }
    const std::int32_t planeid = save.GetPlaneTimeTableData(line, *hour).PlaneId;
    // An id of 0 or less is treated as no plane booked for this hour.
    if (planeid <= 0) {
        return;
    }
    PeoplePlane* plane = TakePlane(planeid);
    if (plane == nullptr) {
        return;
    }
    // The record, the path and the callback are handed over again on every flight, because a
    // reused plane still holds those of its last one.
    plane->Init(planeid, line, *hour, arrivals::WaypointsOf(m_PlanePath), Owner()->Position(),
                [this](std::int32_t stopped) { OnPlaneStop(stopped); });
    plane->Show(Owner()->Position());
}

// Reuse needs the same plane id, since the model is fixed to the carrier when it is built, and an
// inactive object. If plane 3 is still out when plane 3 is wanted again, a second carrier is built
// and joins the pool as well.
PeoplePlane* PeoplePlaneController::TakePlane(std::int32_t planeid) {
    for (const Plane& plane : m_ObjectPool) {
        if (plane.Index == planeid && !plane.PlaneObject->Owner()->ActiveSelf()) {
            return plane.PlaneObject;
        }
    }
    const std::string carrierAsset = m_ResPath + std::string(CarrierAsset);
    engine::GameObject* carrier = engine::Prefab::Instantiate(carrierAsset, Owner());
    if (carrier == nullptr) {
        ReportMissing(carrierAsset);
        return nullptr;
    }
    const std::string modelAsset = m_ResPath + std::to_string(planeid);
    auto* plane = carrier->GetComponent<PeoplePlane>();
    // The model is instantiated only if the component was found, as the || stops early. Either
    // failure destroys the carrier, so a half-built plane never enters the pool.
    if (plane == nullptr || engine::Prefab::Instantiate(modelAsset, carrier) == nullptr) {
        ReportMissing(plane == nullptr ? carrierAsset + " (without a PeoplePlane)" : modelAsset);
        engine::GameObject::Destroy(carrier);
        return nullptr;
    }
    m_ObjectPool.push_back({planeid, plane});
    return plane;
}

void PeoplePlaneController::OnPlaneStop(std::int32_t line) {
    arrivals::SendCreatePeople(m_PeopleInitPoint, PeopleCount, false,
                               GameDefine::PeopleTargetState::StateBoard,
                               GameDefine::PeoplePathState::StateLeave);
    // Without a spawn point no arrivals are counted, but the landing is still announced below.
    if (m_PeopleInitPoint != nullptr) {
        ArrivalStats::Get().ArrivedByPlane += PeopleCount;
    }
    EventManager::Send(GameDefine::PlaneLandsEvent, line);
}

void PeoplePlaneController::ReportMissing(const std::string& asset) {
    // Once per line: the slot's hour comes round every game day.
    if (m_ReportedMissing) {
        return;
    }
    m_ReportedMissing = true;
    engine::LogWarning(engine::Concat(Context, " on ", Owner()->Name(), ": plane asset ", asset,
                                      " is missing; that plane does not come"));
}
