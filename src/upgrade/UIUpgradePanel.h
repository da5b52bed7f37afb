#pragma once

#include "data/SharedRecords.h"
#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <array>
#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}
class UIUpgradePage;

// The panel that builds and upgrades a facility. It slides up from the bottom when the camera has
// reached a module and shows the page for the module's build state: build, construction or upgrade.
// A banner above the page names a requirement still to meet, with a button that goes there.
class UIUpgradePanel : public corvel::ui::manager::UIBasePanel {
public:
    // Page resources by build state (GameDefine::AirportModuleState).
    static constexpr std::array<std::string_view, 3> PagePaths{"UIPrefabs/UIUpgrade/UINoCreatePage",
                                                               "UIPrefabs/UIUpgrade/UICreatePage",
                                                               "UIPrefabs/UIUpgrade/UIUpgradePage"};
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float BannerSeconds = 0.125f;
    // The tutorial hint offered after closing: when route 2 is still locked and the player has
    // gathered this much.
    static constexpr std::int32_t HintGold = 21000;
    static constexpr std::int32_t HintGrade = 80;
    static constexpr std::int32_t HintSparePower = 5;
    static constexpr std::int32_t HintStepBeforeAirportLevel2 = 56;
    static constexpr std::int32_t HintStep = 61;

    const AirportPartData& PartData() const { return m_PartData; }
    UIUpgradePage* Page() const { return m_Page; }
    engine::GameObject* Demand() const { return m_Demand; }
    bool IsClosing() const { return m_IsClosing; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnModuleBuildChange(const std::any& arg);
    void OnUpgradeUISelectChange(const std::any& arg);
    void OnCloseUpgradeTips(const std::any& arg);
    void OnUpgradeGoToDemand(const std::any& arg);
    void OnClickedCloseBtn();
    void OnClickedGoNowBtn();
    // Child paths "parent" (the frame that slides), "titleText", "demand" (the banner),
    // "demandGrade" (its text), "goNowBtn" and "closeBtn".
    void Configure(const engine::Json& fields);

private:
    void FillPanel();
    // Shows the banner when the part's requirement is unmet; true when it is shown.
    bool SetupDemand(const AirportPartData& part);
    void ClosePanelMotion();
    static void AfterClose(bool goNow);
    float HalfScreenHeight() const;

    std::string m_ParentPath, m_TitleTextPath, m_DemandPath, m_DemandGradePath, m_GoNowBtnPath,
        m_CloseBtnPath;
    engine::GameObject* m_Parent = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    engine::GameObject* m_Demand = nullptr;
    engine::ui::Text* m_DemandGrade = nullptr;
    engine::GameObject* m_PageObject = nullptr;
    UIUpgradePage* m_Page = nullptr;
    AirportPartData m_PartData;
    glm::vec3 m_ParentPosition{0.0f};
    bool m_ClickedGONow = false;
    bool m_IsClosing = false;
};
