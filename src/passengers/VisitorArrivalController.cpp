/*
 * Turns a part's visitor value into a steady flow of arrivals. StartArrivals computes the interval
 * once the part is built, Update counts time against it and calls Arrive, and an upgrade event
 * recomputes it or starts a flow that was not yet running. m_IsInit separates the two cases and
 * keeps Update idle until then.
 */
#include "passengers/VisitorArrivalController.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"

// Adds the value of the module's main part to that of the given part, each at its saved level, so
// upgrading either one changes the flow.
float VisitorArrivalController::VisitorsOf(const AirportPartData& part) {
    GlobalData& data = GlobalData::Instance();
    const AirportPartData main{part.Module, 0, 0};
    const auto visitors = ToInt(GameDefine::GameProp::VisitorAmountProp);
    const float a =
        data.UpgradeConfig.GetLevleUpValueNowCount(main, data.RecordSave.GetUpgradeLevel(main), visitors);
    const float b =
        data.UpgradeConfig.GetLevleUpValueNowCount(part, data.RecordSave.GetUpgradeLevel(part), visitors);
    return a + b;
}

float VisitorArrivalController::SecondsPerVisitor(float visitors) {
    // No (or a nonsensical) visitor value brings nobody rather than a flood or a negative wait.
    return visitors > 0.0f ? VisitorSeconds / visitors : Never;
}

void VisitorArrivalController::Configure(const engine::Json& fields) {
    arrivals::ReadPart(fields, "m_NowPart", m_NowPart, Context());
    engine::ui::fields::Read(fields, "m_PeopleInitPoint", m_PeopleInitPointPath);
}

void VisitorArrivalController::Awake() {
    // Configure stored only the path; the object is looked up here, before Start can begin
    // arrivals.
    m_PeopleInitPoint = engine::ObjectAt(*Owner(), m_PeopleInitPointPath, Context());
    if (m_PeopleInitPoint == nullptr) {
        engine::LogWarning(engine::Concat(Context(), " on ", Owner()->Name(),
                                          ": no m_PeopleInitPoint, so its passengers never appear"));
    }
    EventManager::Add(GameDefine::AirportPartUpgradeEvent, this,
                      &VisitorArrivalController::OnAirportPartUpgrade);
}

void VisitorArrivalController::OnDestroy() {
    EventManager::Remove(GameDefine::AirportPartUpgradeEvent, this,
                         &VisitorArrivalController::OnAirportPartUpgrade);
}

void VisitorArrivalController::Start() {
    StartArrivals();
}

void VisitorArrivalController::StartArrivals() {
    // An unbuilt part starts nothing. The upgrade event tries again later, so this check also
    // covers a main part upgraded before this one is built.
    if (GlobalData::Instance().RecordSave.GetUpgradeLevel(m_NowPart) <= 0) {
        return;
    }
    m_CreateTime = ComputeCreateTime(VisitorsOf(m_NowPart));
    m_IsInit = true;
}

void VisitorArrivalController::OnAirportPartUpgrade(const std::any& arg) {
    const auto* upgrade = std::any_cast<AirportUpgrade>(&arg);
    if (upgrade == nullptr || upgrade->Module != m_NowPart.Module) {
        return;
    }
    const bool mainPart = upgrade->Id == 0 && upgrade->Index == 0;
    const bool ownPart = upgrade->Id == m_NowPart.Id && upgrade->Index == m_NowPart.Index;
    if (!mainPart && !ownPart) {
        return;
    }
    if (m_IsInit) {
        // The elapsed time is kept. With 6 s counted towards 10 s, an upgrade to 5 s brings an
        // arrival at the next update and carries about 1 s over.
        m_CreateTime = ComputeCreateTime(VisitorsOf(m_NowPart));
    } else {
        StartArrivals();
    }
}

void VisitorArrivalController::Update() {
    if (!m_IsInit) {
        return;
    }
    m_TimeCount += engine::Time::DeltaTime();
    // One arrival per frame at most; the rest of a long frame carries over to the next.
    if (m_TimeCount >= m_CreateTime) {
        // Subtracting keeps the remainder: 5 s counted at an interval of 2 s leaves 3 s, enough
        // for another arrival next frame.
        m_TimeCount -= m_CreateTime;
        Arrive();
    }
}

void VisitorArrivalController::SendCreatePeople(std::int32_t count) const {
    // StateTicket with StateInit marks the newcomers as just sent to the ticket desk, the pair a
    // target point looks for in a new arrival.
    arrivals::SendCreatePeople(m_PeopleInitPoint, count, false, GameDefine::PeopleTargetState::StateTicket,
                               GameDefine::PeoplePathState::StateInit);
}
