#pragma once

#include "construction/UIPartLoadingTime.h"
#include "core/ServiceTimeDisplay.h"
#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <string>
#include <vector>

class PartTimePointController;

// The service bars of the airport, one per service spot, made on first use on a screen canvas and
// reused. During the speed-up the ticket desks and the check serve in SpeedUpWaitTime. Prefab
// fields: "m_PartTimePointController" (object path of the spots' target points) and, optional,
// "m_Canvas" (object path of the canvas object the bars go under; by default the controller's own
// object when it is on a canvas, else a canvas of its own), "m_MainCamera" (object path; the main
// camera by default) and "m_PartLoadingTimeTemplate" (prefab resource of one bar, carrying a
// UIPartLoadingTime; a built-in one by default).
class UIPartLoadingTimeController : public engine::Component, public ServiceTimeDisplay {
public:
    static constexpr float SpeedUpWaitTime = 0.35f;

    struct PartLoadingTime {
        AirportPartTime PartTimeData;
        UIPartLoadingTime* PartTime = nullptr;
    };

    void Configure(const engine::Json& fields);
    void Awake() override;
    void OnDestroy() override;

    void Show(const AirportPartTime& part, PeoplePlayer* player, int index, DoneCall callback) override;
    void Hide(GameDefine::AirportModule module) override;

    bool IsAddSpeed() const { return m_IsAddSpeed; }
    const std::vector<PartLoadingTime>& Bars() const { return m_PartLoadingTimeList; }
    // The bar of a spot, or null when it has not been shown yet.
    UIPartLoadingTime* FindBar(const AirportPartTime& part) const;

    void OnAddSpeedTime(const std::any& arg);

private:
    static bool IsSpeedUpModule(GameDefine::AirportModule module);
    UIPartLoadingTime* CreateBar(const AirportPartTime& part);

    std::string m_CanvasPath;
    std::string m_MainCameraPath;
    std::string m_PartTimePointControllerPath;
    std::string m_PartLoadingTimeTemplate;
    PartTimePointController* m_PartTimePointController = nullptr;
    std::vector<PartLoadingTime> m_PartLoadingTimeList;
    int m_Index = 0;
    bool m_IsAddSpeed = false;
};
