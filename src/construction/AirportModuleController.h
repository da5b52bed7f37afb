#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/LifeToken.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

class AirportModule;
class AirportTarget;
class PartRender;

// One facility module in the airport scene: shows the module's model for its build state and
// level with its part models, makes them tappable, lets the selected part blink while the upgrade
// panel is open, and runs the module's construction countdown and its finish.
//
// Prefab fields: "m_ResPath" and "m_PartName" (the module's resources are under their
// concatenation P: P/Module/TargetPoint, P/Module/<level>, P/Module/BuildFlag,
// P/Part/<id>/<level>, P/Part/<id>/LoadEffect) and "m_Module" (number or name).
class AirportModuleController : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnDestroy() override;

    // Called once at scene start by the walkable map: the construction countdown, then the part
    // models, then the module model.
    void Init();

    GameDefine::AirportModule Module() const { return m_Module; }
    // The level whose model is shown (0 while under construction).
    std::int32_t CurrentLevel() const { return m_CurLevel; }
    engine::GameObject* ModuleModel() const { return m_ModuleModel; }
    AirportModule* LoadedModule() const { return m_AirportModule; }
    AirportTarget* LoadedTarget() const { return m_AirportTarget; }
    engine::GameObject* BuildFlag() const { return m_BuildFlageLife.IsAlive() ? m_BuildFlage : nullptr; }
    const std::vector<PartRender*>& BlinkingRenders() const { return m_PartRenderList; }

    void OnAirportPartUpgrade(const std::any& arg);
    void OnClickRoomPart(const std::any& arg);
    void OnOpenUpGradeUi(const std::any& arg);
    void OnCloseUpgradeUI(const std::any& arg);
    void OnModuleBuild(const std::any& arg);

private:
    std::string ResourcePrefix() const { return m_ResPath + m_PartName; }
    void LoadModule();
    void LoadTargetPoint();
    void CreateModuleBuildTimer();
    void OnBuildTimeFinish();
    void CreateBuildFlag();
    void DestroyBuildFlag();
    void StartBlink(const AirportPartData& data);
    void StopBlink();
    void OnBlinkUpdateCall(const AirportPartData& data, bool clear);

    std::string m_ResPath;
    std::string m_PartName;
    GameDefine::AirportModule m_Module = GameDefine::AirportModule::NullModule;
    std::int32_t m_CurLevel = 0;
    engine::GameObject* m_ModuleModel = nullptr;
    AirportModule* m_AirportModule = nullptr;
    engine::GameObject* m_TargetPoint = nullptr;
    AirportTarget* m_AirportTarget = nullptr;
    std::vector<PartRender*> m_PartRenderList;
    std::vector<engine::LifeToken> m_PartRenderLives;
    engine::GameObject* m_BuildFlage = nullptr;
    engine::LifeToken m_BuildFlageLife;
};
