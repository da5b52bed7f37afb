#pragma once

#include "engine/Json.h"
#include "ui/UIBaseListViewItem.h"

#include <any>
#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// One cell of the fleet grid: a plane the player holds with its name, grade, stars, mastery and
// the flags for a possible star-up and for flying a slot; an empty face for no plane (or a record
// without a copy). Redraws itself when its plane's stars, mastery or slot change.
class UIPlaneListItem : public corvel::ui::UIBaseListViewItem {
public:
    std::int32_t PlaneId() const { return m_PlaneId; }
    void Awake() override;
    void OnDestroy() override;
    void Init(std::int32_t planeId);
    void OnPlaneChange(const std::any& arg);
    // Child paths "content", "notNull" (the two faces), "itemBtn" (the cell's own button when
    // absent), "nameText", "iconImg",
    // "masteryFlag", "upgradeFlag", "gradeImg", "operateFlag", "starParent".
    void Configure(const engine::Json& fields);

private:
    void Refresh();

    std::string m_ContentPath, m_NotNullPath, m_ItemBtnPath, m_NamePath, m_IconPath, m_MasteryPath,
        m_UpgradePath, m_GradePath, m_OperatePath, m_StarPath;
    engine::GameObject* m_Content = nullptr;
    engine::GameObject* m_NotNull = nullptr;
    engine::ui::Button* m_ItemBtn = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Image* m_IconImg = nullptr;
    engine::ui::Image* m_MasteryFlag = nullptr;
    engine::GameObject* m_UpgradeFlag = nullptr;
    engine::ui::Image* m_GradeImg = nullptr;
    engine::GameObject* m_OperateFlag = nullptr;
    engine::GameObject* m_StarParent = nullptr;
    std::int32_t m_PlaneId = 0;
};
