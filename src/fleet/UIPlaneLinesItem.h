#pragma once

#include "engine/Json.h"
#include "engine/Prefab.h"
#include "ui/UIBaseListViewItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// A small plane icon with its grade frame, as the route rows and the timetable show it.
class UIPlaneTimeItem : public engine::Component {
public:
    void Awake() override;
    void Init(std::int32_t planeId);
    // Child paths "iconImg", "gradeImg0", "gradeImg1".
    void Configure(const engine::Json& fields);

private:
    std::string m_IconPath, m_GradeImg0Path, m_GradeImg1Path;
    engine::ui::Image* m_IconImg = nullptr;
    engine::ui::Image* m_GradeImg0 = nullptr;
    engine::ui::Image* m_GradeImg1 = nullptr;
};

// One row of the routes panel: an open line shows its profit and its planes, a locked line its
// price, the grade it waits for and the unlock button. A cover lies over a locked line that is
// not the first locked one.
class UIPlaneLinesItem : public corvel::ui::UIBaseListViewItem {
public:
    static constexpr float PlaneIconSpacing = 20.0f;

    std::int32_t LineIndex() const { return m_LineIndex; }
    void Awake() override;
    // Fills the row for a line; covered when an earlier row is a locked line.
    void Refresh(std::int32_t line, bool covered, std::function<void(std::int32_t)> onUnlock);
    void OnClickedLockBtn();
    // Child paths "unlock", "lock" (the two faces), "bgBar0", "bgBar1", "masteryImg", "nameText",
    // "ticketText", "lockLevelText", "lockBtn", "lockBtnImg", "profitText", "planeParent",
    // "lockGoldText", "disOpen"; "planeItem" names the icon resource.
    void Configure(const engine::Json& fields);

private:
    void ShowPlanes(std::int32_t line);

    std::string m_UnlockPath, m_LockPath, m_BgBar0Path, m_BgBar1Path, m_MasteryImgPath, m_NameTextPath,
        m_TicketTextPath, m_LockLevelTextPath, m_LockBtnPath, m_LockBtnImgPath, m_ProfitTextPath,
        m_PlaneParentPath, m_LockGoldTextPath, m_DisOpenPath, m_PlaneItemPath;
    engine::GameObject* m_Unlock = nullptr;
    engine::GameObject* m_Lock = nullptr;
    engine::ui::Image* m_BgBar0 = nullptr;
    engine::ui::Image* m_BgBar1 = nullptr;
    engine::ui::Image* m_MasteryImg = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Text* m_TicketText = nullptr;
    engine::ui::Text* m_LockLevelText = nullptr;
    engine::ui::Button* m_LockBrn = nullptr;
    engine::ui::Image* m_LockBtnImg = nullptr;
    engine::ui::Text* m_ProfitText = nullptr;
    engine::GameObject* m_PlaneParent = nullptr;
    engine::ui::Text* m_LockGoldText = nullptr;
    engine::GameObject* m_DisOpen = nullptr;
    std::shared_ptr<const engine::Prefab> m_PlaneItem;
    std::int32_t m_LineIndex = 0;
    std::function<void(std::int32_t)> m_OnUnlock;
};
