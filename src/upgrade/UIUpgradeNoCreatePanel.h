#pragma once

#include "engine/Json.h"
#include "upgrade/UIUpgradePage.h"
#include "upgrade/UpgradeModuleHeading.h"

#include <string>

namespace engine::ui {
class Text;
} // namespace engine::ui

// The build page of a module not built yet: what it is, what it needs, what it costs in gold and
// power, how long it takes, and the build button.
class UIUpgradeNoCreatePanel : public UIUpgradePage {
public:
    void Init(const AirportPartData& part) override;
    // True when the part can be built now; otherwise says why (shortage dialog, or the requirement
    // tips panel in place of the upgrade panel).
    bool IsBuild();
    void OnClickedBuildBtn();

    void Awake() override;
    // Child paths "moduleIcon", "describeText", "demandModuleNameText", "demandModuleLevelText",
    // "powerSubText", "goldCount", "timeText" and "buildBtn".
    void Configure(const engine::Json& fields);

private:
    upgrade::ModuleHeading m_Heading;
    std::string m_DemandModuleNameTextPath, m_DemandModuleLevelTextPath, m_PowerSubTextPath, m_GoldCountPath,
        m_TimeTextPath, m_BuildBtnPath;
    engine::ui::Text* m_DemandModuleNameText = nullptr;
    engine::ui::Text* m_DemandModuleLevelText = nullptr;
    engine::ui::Text* m_PowerSubText = nullptr;
    engine::ui::Text* m_GoldCount = nullptr;
    engine::ui::Text* m_TimeText = nullptr;
    AirportPartData m_PartData;
};
