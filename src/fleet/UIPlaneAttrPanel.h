#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class UIPlaneFigures;

// One plane in detail, over its turning 3D model: its figures and profit where it flies (stars
// included), its mastery and stars, the star-up with its price in copies, and where and when it
// flies. Leads to the assign panel and the perk change; redraws itself on the plane's events.
class UIPlaneAttrPanel : public corvel::ui::manager::UIBasePanel {
public:
    std::int32_t PlaneId() const { return m_PlaneId; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPlaneChange(const std::any& arg);
    void OnClickedCloseBtn();
    void OnClickedAssignBtn();
    void OnClickedPerkBtn();
    void OnClickedUpgradeBtn();
    // Child paths "parent" (the body that pops), "nameText", "describeText", "figures",
    // "profitText", "inService", "notInService", "lineMastery", "lineName", "lineTime",
    // "planeMastery", "planeMasteryName", "starParent", "upgrade", "upgradeBtn", "planeIcon",
    // "planeGrade", "plameCount", "closeBtn", "assignBtn", "perkBtn".
    void Configure(const engine::Json& fields);

private:
    void Refresh();
    void ShowStarUp();
    void ShowService();

    std::string m_ParentPath, m_NamePath, m_DescribePath, m_FiguresPath, m_ProfitPath, m_InServicePath,
        m_NotInServicePath, m_LineMasteryPath, m_LineNamePath, m_LineTimePath, m_PlaneMasteryPath,
        m_PlaneMasteryNamePath, m_StarPath, m_UpgradePath, m_UpgradeBtnPath, m_PlaneIconPath,
        m_PlaneGradePath, m_PlameCountPath, m_CloseBtnPath, m_AssignBtnPath, m_PerkBtnPath;
    engine::GameObject* m_Parent = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Text* m_DescribeText = nullptr;
    UIPlaneFigures* m_Figures = nullptr;
    engine::ui::Text* m_ProfitText = nullptr;
    engine::GameObject* m_InService = nullptr;
    engine::GameObject* m_NotInService = nullptr;
    engine::ui::Image* m_LineMastery = nullptr;
    engine::ui::Text* m_LineName = nullptr;
    engine::ui::Text* m_LineTime = nullptr;
    engine::ui::Image* m_PlaneMastery = nullptr;
    engine::ui::Text* m_PlaneMasteryName = nullptr;
    engine::GameObject* m_StarParent = nullptr;
    engine::GameObject* m_Upgrade = nullptr;
    engine::ui::Button* m_UpgradeBtn = nullptr;
    engine::ui::Image* m_PlaneIcon = nullptr;
    engine::ui::Image* m_PlaneGrade = nullptr;
    engine::ui::Text* m_PlameCount = nullptr;
    std::int32_t m_PlaneId = 0;
    // The star-up price in copies.
    std::int32_t m_Count = 0;
    bool m_IsClosing = false;
};
