#pragma once

#include "engine/Json.h"
#include "ui/UIBaseListViewItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// Where a flight of the day stands against the game clock.
enum class FlightState { Departed, Boarding, Future };
FlightState FlightStateAt(std::int32_t hour, std::int32_t nowHour);

class UITimeTablePlaneItem;
// A cell was tapped: its line, its hour and the cell.
using TimeTableCellClick = std::function<void(std::int32_t, std::int32_t, UITimeTablePlaneItem*)>;

// One cell of the timetable: the plane flying a line at an hour, an empty slot to fill, or a
// locked line. Its state text says whether the hour's flights have gone, are boarding or are to come.
class UITimeTablePlaneItem : public engine::Component {
public:
    std::int32_t LineValue() const { return m_LineValue; }
    std::int32_t SelectTime() const { return m_SelectTime; }

    void Awake() override;
    void OnDestroy() override;
    // onCleared runs after the clear button emptied the slot.
    void Init(std::int32_t hour, TimeTableCellClick onClicked, std::function<void()> onCleared);
    // Redraws the slot from the save.
    void Refresh();
    void ShowState(FlightState state);
    // The red highlight that pulses while the cell is chosen.
    void SetSelected(bool selected);
    void OnClickedBarBtn();
    void OnClickedClearBtn();
    // "lineValue" (1 to 4) and child paths "barImg" (with the button), "stateImg", "addSprite",
    // "content", "iconImg", "gradeImg", "stateText", "fadeImg", "clearBtn".
    void Configure(const engine::Json& fields);

private:
    std::string m_BarPath, m_StatePath, m_AddSpritePath, m_ContentPath, m_IconPath, m_GradePath,
        m_StateTextPath, m_FadePath, m_ClearBtnPath;
    std::int32_t m_LineValue = 0;
    engine::ui::Image* m_BarImg = nullptr;
    engine::ui::Button* m_BarBtn = nullptr;
    engine::ui::Image* m_StateImg = nullptr;
    engine::GameObject* m_AddSprite = nullptr;
    engine::GameObject* m_Content = nullptr;
    engine::ui::Image* m_IconImg = nullptr;
    engine::ui::Image* m_GradeImg = nullptr;
    engine::ui::Text* m_PlaneStateText = nullptr;
    engine::ui::Image* m_FadeImg = nullptr;
    engine::ui::Button* m_ClearBtn = nullptr;
    TimeTableCellClick m_OnClicked;
    std::function<void()> m_OnCleared;
    std::int32_t m_SelectTime = 0;
};

// One hour of the timetable: its time and a cell per line.
class UITimeTableItem : public corvel::ui::UIBaseListViewItem {
public:
    static constexpr std::size_t Lines = 4;

    void Awake() override;
    void Init(std::int32_t hour, std::int32_t nowHour, const TimeTableCellClick& onClicked,
              const std::function<void()>& onCleared);
    void ShowStates(std::int32_t nowHour);
    // The cell of a line (1 to 4), or null.
    UITimeTablePlaneItem* Cell(std::int32_t line) const;
    // Child path "timeText" and the four cells "planeList".
    void Configure(const engine::Json& fields);

private:
    std::string m_TimeTextPath;
    std::vector<std::string> m_CellPaths;
    engine::ui::Text* m_TimeText = nullptr;
    std::array<UITimeTablePlaneItem*, Lines> m_PlaneList{};
    std::int32_t m_Hour = 0;
};
