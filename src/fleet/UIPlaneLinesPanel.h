#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <cstdint>
#include <string>

namespace corvel::ui {
class UIListView;
class UIBaseListViewItem;
} // namespace corvel::ui

// The routes panel: one row per line, the open lines and the next two (at most four). A row's
// unlock button runs the unlock action and shows the first refusal as a shortage dialog.
class UIPlaneLinesPanel : public corvel::ui::manager::UIBasePanel {
public:
    std::int32_t UnLockCount() const { return m_UnLockCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnUpdateLines(const std::any& arg);
    void OnClickedUnlock(std::int32_t line);
    void OnClickedCloseBtn();
    // Closes this panel and opens the timetable.
    void OnClickedApplyBtn();
    // Child paths "parent" (the sliding frame), "linesListView", "closeBtn", "applyBtn".
    void Configure(const engine::Json& fields);

private:
    void FillRows();
    void RefreshRow(corvel::ui::UIBaseListViewItem* item);
    void Close(bool openTimetable);

    std::string m_ParentPath, m_LinesListViewPath, m_CloseBtnPath, m_ApplyBtnPath;
    engine::GameObject* m_Parent = nullptr;
    corvel::ui::UIListView* m_LinesListView = nullptr;
    std::int32_t m_UnLockCount = 0;
    // The first row of a locked line; the rows after it wear the cover.
    std::int32_t m_FirstLockedRow = 0;
    bool m_IsClosing = false;
};
