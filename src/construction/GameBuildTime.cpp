/*
 * Shows the time left of one module's construction as a text and a progress fill, placed on screen
 * over a target object. Awake resolves the two widgets and subscribes to the end-of-build event;
 * Init then ties the display to a module and hooks UpdateBuildTime to that module's timer. From
 * there the timer drives the content, LateUpdate drives the position, and the event removes the
 * object.
 */
#include "construction/GameBuildTime.h"

#include "construction/ConfigFields.h"
#include "construction/ScreenPlacement.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "core/TimeManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

#include <chrono>

void GameBuildTime::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_TimeText", m_TimeTextPath);
    engine::ui::fields::Read(fields, "m_TimeProgress", m_TimeProgressPath);
    construction::ReadVec3(fields, "m_Offset", m_Offset,
                           engine::Concat("GameBuildTime on ", Owner()->Name()));
}

void GameBuildTime::Awake() {
    const char* context = "GameBuildTime";
    if (auto* text = engine::ObjectAt(*Owner(), m_TimeTextPath, context)) {
        m_TimeText = text->GetComponent<engine::ui::Text>();
    }
    if (auto* progress = engine::ObjectAt(*Owner(), m_TimeProgressPath, context)) {
        m_TimeProgress = progress->GetComponent<engine::ui::Image>();
    }
    EventManager::Add(GameDefine::ModuleBuildDestroyEvent, this, &GameBuildTime::OnModuleBuildDestroy);
}

void GameBuildTime::OnDestroy() {
    EventManager::Remove(GameDefine::ModuleBuildDestroyEvent, this, &GameBuildTime::OnModuleBuildDestroy);
}

void GameBuildTime::Init(engine::Camera* camera, engine::GameObject* target,
                         GameDefine::AirportModule module) {
    m_Anchor.Follow(camera, target);
    m_Module = module;
    GlobalData& data = GlobalData::Instance();
    const std::int32_t number = ToInt(module);
    // The level in the save rises only when the construction finishes, so during the build this
    // reads the duration for the level being left. It must be set, like m_Module, before
    // InitBuildTime, which needs the module for the timer name and whose callback divides by the
    // duration.
    m_MaxTime = data.UpgradeConfig.GetBuildTime(number, data.RecordSave.GetUpgradeLevel(number, 0, 0));
    InitBuildTime();
}

void GameBuildTime::InitBuildTime() {
    TimeManager* timers = TimeManager::Instance();
    const std::string name = BuildTimerName(m_Module);
    const Timer* timer = timers ? timers->GetTimer(name) : nullptr;
    // Without a running timer nothing is hooked up, and the widgets keep the look the prefab gave
    // them.
    if (timer == nullptr || timer->TimerTime <= 0.0f) {
        return;
    }
    timers->AddUpdate(name, TimerUpdate::Bound(this, [this](float time) { UpdateBuildTime(time); }));
    timers->UpdateTimer(name);
}

void GameBuildTime::UpdateBuildTime(float time) {
    if (m_TimeText != nullptr) {
        m_TimeText->SetText(
            GlobalData::GetGameTimeFormat(std::chrono::seconds(static_cast<std::int64_t>(time))));
    }
    // With a duration of 120 and 30 seconds left the fill is 1 - 30/120 = 0.75.
    if (m_TimeProgress != nullptr) {
        // A table without a build time for the level would divide by zero: show it as done.
        m_TimeProgress->SetFillAmount(m_MaxTime > 0 ? 1.0f - time / static_cast<float>(m_MaxTime) : 1.0f);
    }
}

void GameBuildTime::LateUpdate() {
    m_Anchor.Place(*Owner(), m_Offset);
}

void GameBuildTime::OnModuleBuildDestroy(const std::any& arg) {
    // ModuleOf gives an empty optional when the event carries no module, and that never equals
    // m_Module, so such an event leaves the display alone.
    if (construction::ModuleOf(arg) == m_Module) {
        engine::GameObject::Destroy(Owner());
    }
}
