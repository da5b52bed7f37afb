/*
 * Keeps one module's scene objects in step with its saved state and level. Init brings up the
 * countdown, the part targets and the model; after that, events drive every change, and each
 * handler but the one for closing the upgrade panel ignores other modules. LoadModule is the
 * single place that swaps the model, so building, finishing and upgrading all go through it.
 * Blinking renders and the build flag are held with life tokens, because the objects may be
 * destroyed while the pointers remain.
 */
#include "construction/AirportModuleController.h"

#include "construction/AirportModule.h"
#include "construction/AirportTarget.h"
#include "construction/ConfigFields.h"
#include "construction/PartRender.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/ModuleConstruction.h"
#include "core/PartActions.h"
#include "core/TimeManager.h"
#include "data/ToolHelper.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"

namespace {

using GameDefine::AirportModuleState;

constexpr const char* BuildTimePositionName = "BuildingTimeUIPos";

} // namespace

void AirportModuleController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_ResPath", m_ResPath);
    engine::ui::fields::Read(fields, "m_PartName", m_PartName);
    construction::ReadModule(fields, "m_Module", m_Module,
                             engine::Concat("AirportModuleController on ", Owner()->Name()));
}

// Each subscription here has its matching removal in OnDestroy; a new event needs both.
void AirportModuleController::Awake() {
    EventManager::Add(GameDefine::AirportPartUpgradeEvent, this,
                      &AirportModuleController::OnAirportPartUpgrade);
    EventManager::Add(GameDefine::ClickRoomPartEvent, this, &AirportModuleController::OnClickRoomPart);
    EventManager::Add(GameDefine::OpenUpgradeUiEvent, this, &AirportModuleController::OnOpenUpGradeUi);
    EventManager::Add(GameDefine::CloseUpgradeUIEvent, this, &AirportModuleController::OnCloseUpgradeUI);
    EventManager::Add(GameDefine::ModuleBuildEvent, this, &AirportModuleController::OnModuleBuild);
}

void AirportModuleController::OnDestroy() {
    EventManager::Remove(GameDefine::AirportPartUpgradeEvent, this,
                         &AirportModuleController::OnAirportPartUpgrade);
    EventManager::Remove(GameDefine::ClickRoomPartEvent, this, &AirportModuleController::OnClickRoomPart);
    EventManager::Remove(GameDefine::OpenUpgradeUiEvent, this, &AirportModuleController::OnOpenUpGradeUi);
    EventManager::Remove(GameDefine::CloseUpgradeUIEvent, this, &AirportModuleController::OnCloseUpgradeUI);
    EventManager::Remove(GameDefine::ModuleBuildEvent, this, &AirportModuleController::OnModuleBuild);
}

// The order matters. The timer step can complete a construction whose time has run out, so the
// model is then chosen from the finished state. The target point comes before the model because
// LoadModule switches its visibility.
void AirportModuleController::Init() {
    CreateModuleBuildTimer();
    LoadTargetPoint();
    LoadModule();
}

void AirportModuleController::LoadModule() {
    if (m_ModuleModel != nullptr) {
        // The blinking renders may belong to the old model, so they are cleared before it is
        // destroyed. The AirportModule pointer refers to a component of that model and is dropped
        // with it.
        StopBlink();
        engine::GameObject::Destroy(m_ModuleModel);
        m_ModuleModel = nullptr;
        m_AirportModule = nullptr;
    }
    RecordSaveData& record = GlobalData::Instance().RecordSave;
    const std::int32_t module = ToInt(m_Module);
    // A module under construction shows the level 0 model whatever level is recorded; a built one
    // at level 3 loads "/Module/3".
    m_CurLevel = record.GetModuleState(module, 0, 0) == AirportModuleState::Creating
                     ? 0
                     : record.GetUpgradeLevel(module, 0, 0);
    m_ModuleModel =
        engine::Prefab::Instantiate(ResourcePrefix() + "/Module/" + std::to_string(m_CurLevel), Owner());
    if (m_ModuleModel == nullptr) {
        return;
    }
    m_AirportModule = m_ModuleModel->GetComponent<AirportModule>();
    if (m_AirportModule != nullptr) {
        m_AirportModule->Init(m_Module);
    }
    // Parts stay hidden until the module is first built, and while it is under construction.
    if (m_TargetPoint != nullptr) {
        m_TargetPoint->SetActive(m_CurLevel != 0);
    }
}

void AirportModuleController::LoadTargetPoint() {
    m_TargetPoint = engine::Prefab::Instantiate(ResourcePrefix() + "/Module/TargetPoint", Owner());
    if (m_TargetPoint == nullptr) {
        return;
    }
    m_AirportTarget = m_TargetPoint->GetComponent<AirportTarget>();
    if (m_AirportTarget != nullptr) {
        m_AirportTarget->Init(
            ResourcePrefix() + "/Part/", m_Module,
            [this](const AirportPartData& data, bool clear) { OnBlinkUpdateCall(data, clear); });
    }
}

void AirportModuleController::CreateModuleBuildTimer() {
    RecordSaveData& record = GlobalData::Instance().RecordSave;
    const std::int32_t module = ToInt(m_Module);
    if (record.GetModuleState(module, 0, 0) != AirportModuleState::Creating) {
        return;
    }
    const engine::Ticks buildTime = record.GetBuildTime(module, 0, 0);
    // No build time is recorded, so there is nothing to count down and the construction completes
    // at once.
    if (buildTime <= 0) {
        ModuleConstruction::BuildTimeFinish(m_Module);
        return;
    }
    const std::int32_t seconds = ToolHelper::GetTimeDifference(buildTime);
    // The time is already up, for instance because it ran out while the game was closed. The
    // normal finish is used, with its events and model change.
    if (seconds == 0) {
        OnBuildTimeFinish();
        return;
    }
    TimeManager* timers = TimeManager::Instance();
    if (timers == nullptr) {
        engine::LogError(
            engine::Concat("module ", module, ": no timer manager, the construction cannot count down"));
        return;
    }
    timers->AddTimer(BuildTimerName(m_Module), static_cast<float>(seconds),
                     TimerFinish::Bound(this, [this] { OnBuildTimeFinish(); }), nullptr, 1.0f, true);
    // The flag must exist before the event is sent, since the event carries a child of it as the
    // place for the build time display. The target is null when there is no flag.
    CreateBuildFlag();
    BuildTimeData data;
    data.Module = m_Module;
    data.Target = BuildFlag() ? BuildFlag()->FindChild(BuildTimePositionName) : nullptr;
    EventManager::Send(GameDefine::ModuleBuildStartEvent, std::any(data));
}

void AirportModuleController::OnBuildTimeFinish() {
    // Only a module still under construction can finish, so a late or repeated call changes
    // nothing.
    if (GlobalData::Instance().RecordSave.GetModuleState(ToInt(m_Module), 0, 0) !=
        AirportModuleState::Creating) {
        return;
    }
    DestroyBuildFlag();
    ModuleConstruction::BuildTimeFinish(m_Module);
    EventManager::Send(GameDefine::ModuleBuildDestroyEvent, std::any(m_Module));
    // Must follow BuildTimeFinish, because LoadModule shows level 0 for as long as the state is
    // Creating. The path update goes last, when the new model is in place.
    LoadModule();
    EventManager::Send(GameDefine::UpdateAstarPathEvent, std::any(m_Module));
}

void AirportModuleController::CreateBuildFlag() {
    // Removes an earlier flag first, so the module never has two.
    DestroyBuildFlag();
    m_BuildFlage = engine::Prefab::Instantiate(ResourcePrefix() + "/Module/BuildFlag", Owner());
    m_BuildFlageLife = m_BuildFlage ? m_BuildFlage->Life() : engine::LifeToken();
}

void AirportModuleController::DestroyBuildFlag() {
    if (engine::GameObject* flag = BuildFlag()) {
        engine::GameObject::Destroy(flag);
    }
    m_BuildFlage = nullptr;
    m_BuildFlageLife = {};
}

void AirportModuleController::OnAirportPartUpgrade(const std::any& arg) {
    const auto* upgrade = std::any_cast<AirportUpgrade>(&arg);
    // Id 0 is the module itself; upgrades of single parts do not replace the module's model.
    if (upgrade == nullptr || upgrade->Module != m_Module || upgrade->Id != 0) {
        return;
    }
    LoadModule();
    EventManager::Send(GameDefine::UpdateAstarPathEvent, std::any(m_Module));
}

void AirportModuleController::OnClickRoomPart(const std::any& arg) {
    const auto* part = std::any_cast<AirportPartData>(&arg);
    if (part == nullptr || part->Module != m_Module || m_AirportTarget == nullptr) {
        return;
    }
    // The camera's point and size come from the target of the tapped part. Without a target no
    // camera event is sent.
    const AirportTarget::TargetData* target = m_AirportTarget->FindModuleTarget(part->Id, part->Index);
    if (target == nullptr) {
        return;
    }
    CameraTargetData data;
    data.PartData = *part;
    data.Point = target->CameraPoint;
    data.Size = target->CameraSize;
    EventManager::Send(GameDefine::CameraMoveShowEvent, std::any(data));
}

void AirportModuleController::OnOpenUpGradeUi(const std::any& arg) {
    const auto* data = std::any_cast<CameraTargetData>(&arg);
    if (data == nullptr || data->PartData.Module != m_Module) {
        return;
    }
    // StartBlink appends to the list, so the previous selection is cleared first; otherwise both
    // parts would blink.
    StopBlink();
    StartBlink(data->PartData);
}

void AirportModuleController::OnCloseUpgradeUI(const std::any& /*module*/) {
    StopBlink();
}

void AirportModuleController::OnModuleBuild(const std::any& arg) {
    if (construction::ModuleOf(arg) != m_Module) {
        return;
    }
    // The model goes first to show the construction state. If the time turns out to be up already,
    // the timer step loads the model again.
    LoadModule();
    CreateModuleBuildTimer();
}

void AirportModuleController::StartBlink(const AirportPartData& data) {
    std::vector<PartRender*> renders;
    // A part blinks through the renders under its target's parent, the module itself (id 0)
    // through those of its model.
    if (data.Id > 0) {
        const AirportTarget::TargetData* target =
            m_AirportTarget ? m_AirportTarget->FindModuleTarget(data.Id, data.Index) : nullptr;
        if (target == nullptr || target->parent == nullptr) {
            return;
        }
        target->parent->GetComponentsInChildren(renders);
    } else if (m_ModuleModel != nullptr) {
        m_ModuleModel->GetComponentsInChildren(renders);
    }
    for (PartRender* render : renders) {
        m_PartRenderList.push_back(render);
        // The two lists run in parallel: entry i of one holds the life of render i in the other,
        // so they must be filled and cleared together.
        m_PartRenderLives.push_back(render->Life());
        render->ShowBlink();
    }
}

void AirportModuleController::StopBlink() {
    for (std::size_t i = 0; i < m_PartRenderList.size(); ++i) {
        // Renders destroyed since the blink began, such as those of a replaced part model, are
        // skipped.
        if (m_PartRenderLives[i].IsAlive()) {
            m_PartRenderList[i]->ClearBlink();
        }
    }
    m_PartRenderList.clear();
    m_PartRenderLives.clear();
}

void AirportModuleController::OnBlinkUpdateCall(const AirportPartData& data, bool clear) {
    if (clear) {
        StopBlink();
    } else {
        StartBlink(data);
    }
}
