#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}
class UIPlaneFigures;

// One of the four masteries on the perk panel. Chosen, it shows its flag and cannot be pressed.
class UIModifyPerkItem : public engine::Component {
public:
    std::int32_t SelectValue() const { return m_SelectValue; }
    void Awake() override;
    void SetState(bool selected);
    engine::ui::Button* ItemBtn() const { return m_ItemBtn; }
    // "selectValue" (the mastery) and child paths "selectFlag", "notSelectFlag", "itemBtn".
    void Configure(const engine::Json& fields);

private:
    std::string m_SelectFlagPath, m_NotSelectFlagPath, m_ItemBtnPath;
    std::int32_t m_SelectValue = 0;
    engine::GameObject* m_SelectFlag = nullptr;
    engine::GameObject* m_NotSelectFlag = nullptr;
    engine::ui::Button* m_ItemBtn = nullptr;
};

// Changes a plane's mastery for ten gems, showing its figures now beside those with the chosen
// mastery (the perk bonus in green or red).
class UIModifyPerkPanel : public corvel::ui::manager::UIBasePanel {
public:
    std::int32_t SelectMastery() const { return m_SelectMastery; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPlaneMasteryChange(const std::any& arg);
    void OnClickedMastery(std::int32_t mastery);
    void OnClickedOkBtn();
    void OnClickedCloseBtn();
    // Child paths "parent" (the body that pops), "figuresA", "figuresB", "okBtn", "closeBtn" and
    // the items "masteryList".
    void Configure(const engine::Json& fields);

private:
    void ShowCurrent();
    void ShowNew();

    std::string m_ParentPath, m_FiguresAPath, m_FiguresBPath, m_OkBtnPath, m_CloseBtnPath;
    std::vector<std::string> m_MasteryPaths;
    engine::GameObject* m_Parent = nullptr;
    UIPlaneFigures* m_FiguresA = nullptr;
    UIPlaneFigures* m_FiguresB = nullptr;
    engine::ui::Button* m_OkBtn = nullptr;
    std::vector<UIModifyPerkItem*> m_MasteryList;
    std::int32_t m_PlaneId = 0;
    std::int32_t m_SelectMastery = 0;
    bool m_IsClosing = false;
};
