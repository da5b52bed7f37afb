#include "core/GameApp.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/Settings.h"
#include "engine/HttpDate.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <memory>
#include <optional>

namespace {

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
    StartSequence(GetWebTime(false));
}

void GameApp::Update() {
    m_Http.Update();
}

void GameApp::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOfflineTime();
    } else if (NoAvail()) {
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
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    double timeout = Settings::GetNumber("NetworkTime.TimeoutSeconds", 3000.0);
    m_Http.Get(url, timeout, [response](const engine::HttpResponse& answer) { *response = answer; });
    auto answered = engine::WaitUntil([response] { return response->has_value(); });
    co_await answered;

    const engine::HttpResponse& answer = **response;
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
    if (send) {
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
    data.RecordSave.SetOfflineTime(StartTime() + sinceLaunch, false);
    data.RecordSave.Save();
    data.LocalSave.Save();
    data.AdjustSave.Save();
}
