/*
 * Turns real time into the airport's minute of the day and fires the events that happen within
 * each hour. StartClock computes the time once from the saved start moment; from then on Update
 * advances it by accumulated frame time. Both end in ShowTime, which refreshes the label and
 * announces a minute when it differs from the last one announced. The current minute lives in the
 * global data, where the ticker and the assign panel read it too.
 */
#include "fleet/UIAirportTime.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ToolHelper.h"
#include "data/ZstringHelper.h"
#include "engine/Clock.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FlightStats.h"
#include "fleet/UIAirportPlaneTips.h"

#include <algorithm>

std::int32_t UIAirportTime::AirportTimeAfter(std::int32_t elapsedSeconds) {
    const std::int64_t secondsOfDay = elapsedSeconds % SecondsPerDay;
    // At half a second per game minute, 1000 seconds make 2000 minutes, which wrap to 560, or
    // 9:20. A real day then holds exactly 120 game days, so dropping whole days does not shift the
    // time.
    const auto minutes = static_cast<std::int64_t>(secondsOfDay / GameDefine::GameTimeRatio);
    return static_cast<std::int32_t>(minutes % MinutesPerDay);
}

void UIAirportTime::Awake() {
    // One clock per airport scene: its flight counters start with it.
    FlightStats::Get().Reset();
    EventManager::Add(GameDefine::ReadtGameStart, this, &UIAirportTime::OnReadtGameStart);
    EventManager::Add(GameDefine::GuideStartGameEvent, this, &UIAirportTime::OnGuideStartGame);
}

void UIAirportTime::OnDestroy() {
    EventManager::Remove(GameDefine::ReadtGameStart, this, &UIAirportTime::OnReadtGameStart);
    EventManager::Remove(GameDefine::GuideStartGameEvent, this, &UIAirportTime::OnGuideStartGame);
}

void UIAirportTime::Start() {
    FindParts();
}

void UIAirportTime::FindParts() {
    if (m_PartsFound) {
        return;
    }
    // Set before the lookups, so a missing part is not searched for again.
    m_PartsFound = true;
    m_TimeText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TimeTextPath, "UIAirportTime");
    m_Tips = engine::ComponentAt<UIAirportPlaneTips>(*Owner(), m_TipsPath, "UIAirportTime");
}

void UIAirportTime::OnReadtGameStart(const std::any&) {
    StartClock();
}

void UIAirportTime::OnGuideStartGame(const std::any&) {
    // The start moment has to be saved first, because StartClock measures the elapsed time from
    // it.
    GlobalData::Instance().RecordSave.SetStartGameTime(engine::Clock().Now());
    StartClock();
}

void UIAirportTime::StartClock() {
    FindParts();
    GlobalData& data = GlobalData::Instance();
    // The clock stays stopped while the guide state is zero or below.
    if (data.RecordSave.GetGuideState() <= 0) {
        return;
    }
    const std::int32_t elapsed =
        ToolHelper::GetTimeDifference(engine::Clock().Now(), data.RecordSave.GetStartGameTime());
    data.AirportTime = AirportTimeAfter(elapsed);
    // On a first start the running flag is still off here, so a start on a full hour leaves
    // building the ticker to the call below instead of doing it twice.
    ShowTime();
    m_IsStart = true;
    if (m_Tips != nullptr) {
        m_Tips->CreateTips();
    }
}

void UIAirportTime::Update() {
    GlobalData& data = GlobalData::Instance();
    // No frame time is collected during the fast-forward, so the clock does not jump when it ends.
    if (!m_IsStart || data.GameAddSpeedState) {
        return;
    }
    m_UpdateTimeCount += engine::Time::DeltaTime();
    // A frame of three seconds leaves at most half a second in the counter, so the next frame
    // advances one more minute and the rest of the delay is dropped.
    if (m_UpdateTimeCount < m_UpdateTimeDelay) {
        return;
    }
    // The remainder carries over, so frames that do not divide half a second still give one game
    // minute per half second; at most one minute advances per frame.
    m_UpdateTimeCount = std::min(m_UpdateTimeCount - m_UpdateTimeDelay, m_UpdateTimeDelay);
    // Minute 1439 is followed by 0.
    data.AirportTime = (data.AirportTime + 1) % MinutesPerDay;
    ShowTime();
}

void UIAirportTime::ShowTime() {
    const std::int32_t time = GlobalData::Instance().AirportTime;
    const std::int32_t hour = time / 60;
    const std::int32_t minute = time % 60;
    if (m_TimeText != nullptr) {
        m_TimeText->SetText(ZstringHelper::FormatTime(hour, minute));
    }
    // The label is already refreshed at this point; only the events are held back.
    if (time == m_AnnouncedTime) {
        return;
    }
    m_AnnouncedTime = time;
    // Only the minute shown is announced. A clock started at 10:20 sends nothing for the hours
    // that passed before, and its first events go out at 10:59.
    if (minute == 0) {
        EventManager::Send(GameDefine::CreatePlaneEvent, std::any(hour));
        if (m_Tips != nullptr && m_IsStart) {
            m_Tips->CreateTips();
        }
    } else if (minute == 59) {
        EventManager::Send(GameDefine::RewardGoldPropEvent);
        EventManager::Send(GameDefine::PlaneFlyEvent, std::any(hour));
    }
}

// Must run before the first FindParts, which looks the parts up only once.
void UIAirportTime::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "timeText", m_TimeTextPath);
    engine::ui::fields::Read(json, "tips", m_TipsPath);
}
