/*
 * Keeps the run's clock and stamps the moment of leaving into the progress save. Start takes the
 * device clock and launches a fetch of a web server's Date header; a plausible answer replaces
 * that start time, while a fetch on a return from the background refreshes only the network time.
 * Either way the offline-profit event follows. Pausing and quitting build on the start time, so it
 * must be set before them.
 */
#include "core/GameApp.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/Settings.h"
#include "engine/HttpDate.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Held statically, so the values outlive a GameApp component; ResetState puts these defaults back.
struct RunClock {
    engine::Ticks StartTime = 0;
    engine::Ticks NetTime = 0;
    bool NoAvail = true;
};

RunClock& State() {
    static RunClock state;
    return state;
}

} // namespace

engine::Ticks GameApp::BuildDay() {
    // The compiler's "Mmm dd yyyy" (the day with a leading space below 10).
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    constexpr std::string_view Date = __DATE__;
    // Month names are three letters wide, so the position divided by 3 counts the months before:
    // "Mar" is found at 6, and 6 / 3 + 1 = 3.
    const int month = static_cast<int>(Months.find(Date.substr(0, 3)) / 3) + 1;
    // atoi skips the padding space, so " 5" gives 5.
    const int day = std::atoi(std::string(Date.substr(4, 2)).c_str());
    const int year = std::atoi(std::string(Date.substr(7, 4)).c_str());
    return engine::FromCivil({year, month, day, 0, 0, 0});
}

bool GameApp::IsPlausibleNetTime(engine::Ticks netTime, engine::Ticks deviceNow) {
    // A clock a little off is normal; one years off is a broken or hostile server.
    constexpr engine::Ticks MostOff = 2 * 365 * 86400 * engine::TicksPerSecond;
    // A day of slack for the time zone between the build machine and the player.
    constexpr engine::Ticks Day = 86400 * engine::TicksPerSecond;
    const engine::Ticks off = engine::SubtractTicks(netTime, deviceNow);
    return netTime >= BuildDay() - Day && off <= MostOff && off >= -MostOff;
}

engine::Ticks GameApp::StartTime() {
    return State().StartTime;
}
void GameApp::SetStartTime(engine::Ticks time) {
    State().StartTime = time;
}
engine::Ticks GameApp::NetTime() {
    return State().NetTime;
}
void GameApp::SetNetTime(engine::Ticks time) {
    State().NetTime = time;
}
bool GameApp::NoAvail() {
    return State().NoAvail;
}
void GameApp::SetNoAvail(bool value) {
    State().NoAvail = value;
}
void GameApp::ResetState() {
    State() = RunClock{};
}

void GameApp::Start() {
    SetStartTime(engine::Clock().Now());
    // The device time set above stands until the fetch succeeds, and for the whole run if it never
    // does.
    StartSequence(GetWebTime(false));
}

void GameApp::Update() {
    m_Http.Update();
}

void GameApp::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOfflineTime();
    } else if (NoAvail()) {
        // The flag starts out true, so the first return after launch only clears it and the next
        // one fetches, unless the flag is set again.
        SetNoAvail(false);
    } else {
        StartSequence(GetWebTime(true));
    }
    engine::LogInfo(engine::Concat("Pause Event=>", paused ? "True" : "False"));
}

void GameApp::OnApplicationFocus(bool focused) {
    if (!focused) {
        GlobalData& data = GlobalData::Instance();
        data.RecordSave.Save();
        data.LocalSave.Save();
        data.AdjustSave.Save();
    }
}

void GameApp::OnApplicationQuit() {
    SaveOfflineTime();
    engine::LogInfo("OnApplicationQuit");
}

engine::Sequence GameApp::GetWebTime(bool send) {
    std::string url = Settings::GetString("NetworkTime.Url", "https://www.debian.org/");
    if (url.empty()) {
        co_return; // no time server: the run keeps to the device clock
    }
    // Owned by both the callback and this sequence, so a late answer still has a place to go if
    // the sequence has been dropped.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    double timeout = Settings::GetNumber("NetworkTime.TimeoutSeconds", 3000.0);
    m_Http.Get(url, timeout, [response](const engine::HttpResponse& answer) { *response = answer; });
    auto answered = engine::WaitUntil([response] { return response->has_value(); });
    co_await answered;

    const engine::HttpResponse& answer = **response;
    // Each early exit from here on leaves both times as they were and sends no event.
    if (!answer.Done || !answer.Error.empty()) {
        co_return;
    }
    const std::string* date = answer.FindHeader("DATE");
    if (date == nullptr) {
        co_return;
    }
    std::optional<engine::Ticks> parsed = engine::ParseHttpDate(*date);
    if (!parsed) {
        engine::LogWarning(engine::Concat("network time: unreadable Date header \"", *date, "\""));
        co_return;
    }
    if (!IsPlausibleNetTime(*parsed, engine::Clock().Now())) {
        engine::LogWarning(engine::Concat("network time: ignored ", engine::FormatTicks(*parsed),
                                          ", before this build or years away from the device clock (",
                                          engine::FormatTicks(engine::Clock().Now()), ")"));
        co_return;
    }
    if (send) {
        // Stored before the event goes out, because Send runs the handlers at once and they would
        // otherwise read the old time.
        SetNetTime(*parsed);
        EventManager::Send(GameDefine::OfflineProfitEvent);
    } else {
        SetStartTime(*parsed);
        SetNetTime(*parsed);
        // The first network time of the run: a time away measured against it can be paid now.
        EventManager::Send(GameDefine::OfflineProfitEvent);
    }
    engine::LogInfo(engine::FormatTicks(*parsed));
}

void GameApp::SaveOfflineTime() {
    GlobalData& data = GlobalData::Instance();
    auto sinceLaunch =
        static_cast<engine::Ticks>(engine::Time::RealtimeSinceStartup() * engine::TicksPerSecond);
    // Counted from the start time, not read from the device clock: a start at 10:00:00 and 600
    // seconds of running give 10:10:00. It comes before the saves so that the progress file
    // includes it.
    data.RecordSave.SetOfflineTime(engine::AddTicks(StartTime(), sinceLaunch), false);
    data.RecordSave.Save();
    data.LocalSave.Save();
    data.AdjustSave.Save();
}
