#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvel::ui {
class UIListView;
}
namespace engine::ui {
class Text;
}
class UITimeTablePlaneItem;

// The day's timetable: 24 hourly rows by four lines, the hours gone, boarding and to come, and a
// marker at the game's time. Tapping a slot reveals the planes without a slot; tapping one of
// them puts it there, sending the slot's plane back to that list.
class UIPlaneTimeTablePanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float RevealRise = 200.0f;

    std::int32_t SelectPlaneLine() const { return m_SelectPlaneLine; }
    std::int32_t SelectPlaneTime() const { return m_SelectPlaneTime; }
    bool IsShowNotPlane() const { return m_IsShowNotPlane; }
    const std::vector<std::int32_t>& NotSelectPlaneList() const { return m_NotSelectPlaneList; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClickedCell(std::int32_t line, std::int32_t hour, UITimeTablePlaneItem* cell);
    void OnClickedNotPlane(std::int32_t planeId);
    void OnClickedHideBtn();
    void OnClickedCloseBtn();
    // Child paths "parent" (the sliding frame), "timeTableListView", "notPlaneListView" (in a strip
    // below the frame that the frame's rise reveals), "timeLineParent", "timeLine", "closeBtn", "hideBtn" and
    // the four line headings "lineNames".
    void Configure(const engine::Json& fields);

private:
    void FillRows();
    void RefreshRows();
    void FillNotPlanes();
    void PlaceTimeLine(float deltaTime);
    float TimeLineTarget() const;

    std::string m_ParentPath, m_TimeTablePath, m_NotPlaneListPath, m_TimeLineParentPath, m_TimeLinePath,
        m_CloseBtnPath, m_HideBtnPath;
    std::vector<std::string> m_LineNamePaths;
    engine::GameObject* m_Parent = nullptr;
    corvel::ui::UIListView* m_TimeTableListView = nullptr;
    corvel::ui::UIListView* m_NotPlaneListView = nullptr;
    engine::GameObject* m_TimeLineParent = nullptr;
    engine::GameObject* m_TimeLine = nullptr;
    std::vector<engine::ui::Text*> m_LineNames;
    std::vector<std::int32_t> m_NotSelectPlaneList;
    float m_Rate = 0.0f;
    std::int32_t m_SelectPlaneLine = 0;
    std::int32_t m_SelectPlaneTime = 0;
    std::int32_t m_OldTime = 0;
    std::int32_t m_NowTime = 0;
    bool m_IsShowNotPlane = false;
    bool m_IsHiding = false;
    bool m_IsClosing = false;
    UITimeTablePlaneItem* m_SelectPlaneItem = nullptr;
};
