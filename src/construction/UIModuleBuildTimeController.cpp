#include "construction/UIModuleBuildTimeController.h"

#include "construction/GameBuildTime.h"
#include "construction/SceneCamera.h"
#include "core/EventManager.h"
#include "data/SharedRecords.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"

void UIModuleBuildTimeController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_MainCamera", m_MainCameraPath);
    engine::ui::fields::Read(fields, "m_BuildTimeTemplate", m_BuildTimeTemplate);
}

void UIModuleBuildTimeController::Awake() {
    EventManager::Add(GameDefine::ModuleBuildStartEvent, this,
                      &UIModuleBuildTimeController::OnModuleBuildStart);
}

void UIModuleBuildTimeController::OnDestroy() {
    EventManager::Remove(GameDefine::ModuleBuildStartEvent, this,
                         &UIModuleBuildTimeController::OnModuleBuildStart);
}

void UIModuleBuildTimeController::OnModuleBuildStart(const std::any& arg) {
    const auto* data = std::any_cast<BuildTimeData>(&arg);
    if (data == nullptr) {
        return;
    }
    engine::GameObject* display = engine::Prefab::Instantiate(m_BuildTimeTemplate, Owner());
    auto* buildTime = display ? display->GetComponent<GameBuildTime>() : nullptr;
    if (buildTime == nullptr) {
        engine::LogWarning(engine::Concat("UIModuleBuildTimeController: the countdown template \"",
                                          m_BuildTimeTemplate, "\" is missing or has no GameBuildTime"));
        if (display != nullptr) {
            engine::GameObject::Destroy(display);
        }
        return;
    }
    buildTime->Init(construction::FindSceneCamera(*Owner(), m_MainCameraPath, "UIModuleBuildTimeController"),
                    data->Target, data->Module);
}
