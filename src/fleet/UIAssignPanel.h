#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace corvel::ui {
class UIListView;
}
namespace engine::ui {
class Button;
}
class UIPlaneFigures;

// Moves one plane to a line and an hour picked on two wheels, comparing its figures where it
// flies now (column A) with the chosen slot (column B). Confirm works only on a free slot.
class UIAssignPanel : public corvel::ui::manager::UIBasePanel {
public:
    std::int32_t LineSelectIndex() const { return m_LineSelectIndex; }
    std::int32_t TimeSelectIndex() const { return m_TimeSelectIndex; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPlaneLineChange(const std::any& arg);
    void OnClickedOKBtn();
    void OnClickedCloseBtn();
    // Child paths "parent" (the body that pops), "figuresA", "figuresB", "assignListView",
    // "assignTimeListView", "okBtn", "closeBtn".
    void Configure(const engine::Json& fields);

private:
    // A wheel is being dragged: nothing is chosen until it settles.
    void DisableConfirm();
    void OnLineSettled(std::int32_t line);
    void OnHourSettled(std::int32_t hour);
    // After either wheel settles: confirm on a free slot only, the hours redrawn, the columns too.
    void Settled();
    void ShowFigures();
    void Close();

    std::string m_ParentPath, m_FiguresAPath, m_FiguresBPath, m_AssignListPath, m_AssignTimeListPath,
        m_OKBtnPath, m_CloseBtnPath;
    engine::GameObject* m_Parent = nullptr;
    UIPlaneFigures* m_FiguresA = nullptr;
    UIPlaneFigures* m_FiguresB = nullptr;
    corvel::ui::UIListView* m_AssignListView = nullptr;
    corvel::ui::UIListView* m_AssignTimeListView = nullptr;
    engine::ui::Button* m_OKBtn = nullptr;
    std::vector<std::int32_t> m_UnlockLineList;
    std::int32_t m_PlaneId = 0;
    std::int32_t m_LineSelectIndex = 0;
    std::int32_t m_TimeSelectIndex = 0;
    bool m_IsInit = false;
    bool m_IsClosing = false;
};
