#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <any>
#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}
class UIAirportPlaneTips;

// The airport's game clock on the main screen. Once started it follows the wall clock from the
// moment the tutorial ended, one game minute per half second, and drives the hour of the airport:
// "CreatePlane" at minute 0, "RewardGoldProp" then "PlaneFly" at minute 59. It stands still during
// the fast-forward after launch.
class UIAirportTime : public engine::Component {
public:
    static constexpr std::int32_t MinutesPerDay = 1440;
    static constexpr std::int32_t SecondsPerDay = 86400;

    bool IsStart() const { return m_IsStart; }

    // The clock's minute of the day for whole seconds elapsed since StartGameTime (days dropped).
    static std::int32_t AirportTimeAfter(std::int32_t elapsedSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnReadtGameStart(const std::any& arg);
    void OnGuideStartGame(const std::any& arg);
    // Child paths: "timeText" (the clock label), "tips" (the object of the departure ticker).
    void Configure(const engine::Json& fields);

private:
    // The label and the ticker, looked up once (the ticker may be put in after the clock).
    void FindParts();
    void StartClock();
    // Shows the time and, the first time a minute is shown, sends that minute's hourly events.
    void ShowTime();

    std::string m_TimeTextPath, m_TipsPath;
    engine::ui::Text* m_TimeText = nullptr;
    UIAirportPlaneTips* m_Tips = nullptr;
    bool m_IsStart = false;
    float m_UpdateTimeDelay = 0.5f;
    float m_UpdateTimeCount = 0.0f;
    // The minute whose events went out last: a second start within the same minute (the tutorial's
    // end and the main screen both start the clock) must not pay the hour twice.
    std::int32_t m_AnnouncedTime = -1;
    bool m_PartsFound = false;
};
