#pragma once

#include "engine/Json.h"
#include "ui/UIBaseListViewItem.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// A line on the assign panel's wheel: its mastery, name and ticket price.
class UIAssignItem : public corvel::ui::UIBaseListViewItem {
public:
    std::int32_t Line() const { return m_Line; }
    void Awake() override;
    void Init(std::int32_t line);
    // Child paths "masteryImg", "nameText", "ticketText".
    void Configure(const engine::Json& fields);

private:
    std::string m_MasteryPath, m_NamePath, m_TicketPath;
    engine::ui::Image* m_MasteryImg = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Text* m_TicketText = nullptr;
    std::int32_t m_Line = 0;
};

// An hour on the assign panel's wheel; the flag says another plane flies it on the chosen line.
class UIAssignTimeItem : public corvel::ui::UIBaseListViewItem {
public:
    void Awake() override;
    void Init(std::int32_t hour, bool taken);
    // Child paths "timeText", "equipFlag".
    void Configure(const engine::Json& fields);

private:
    std::string m_TimePath, m_EquipFlagPath;
    engine::ui::Text* m_TimeText = nullptr;
    engine::GameObject* m_EquipFlag = nullptr;
};
