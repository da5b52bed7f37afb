#pragma once

#include "engine/Json.h"
#include "ui/UIBaseListViewItem.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
}

// A plane without a slot in the timetable's list: its icon in its grade frame. Tapping it puts it
// into the chosen slot.
class UINotPlaneItem : public corvel::ui::UIBaseListViewItem {
public:
    std::int32_t SelectPlaneId() const { return m_SelectPlaneId; }
    void Awake() override;
    // A spare item kept hidden by the list takes back the list's name, so only shown items are numbered.
    void OnDisable() override;
    void Init(std::int32_t planeId);
    // Child paths "iconImg", "gradeImg".
    void Configure(const engine::Json& fields);

private:
    std::string m_IconPath, m_GradePath;
    engine::ui::Image* m_IconImg = nullptr;
    engine::ui::Image* m_GradeImg = nullptr;
    std::int32_t m_SelectPlaneId = 0;
};
