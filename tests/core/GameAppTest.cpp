/*
 * Checks how the game takes the time from the Date header of a server's answer, and what it stores
 * when the app is paused, resumed or loses the focus. A test points the url setting at a local
 * server, launches the app and steps frames in real time until the fetch has ended. An accepted
 * date at launch becomes both the network time and the start time and sends the offline-profit
 * event. A missing, late or implausible date leaves the run on the device clock. Server date and
 * device clock are both derived from the build day, so the results do not depend on the day of the
 * test run.
 */
#include "core/GameApp.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "data/Settings.h"
#include "engine/HttpDate.h"
#include "engine/Time.h"
#include "support/GameTest.h"
#include "support/LocalHttpServer.h"

#include <any>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

int g_OfflineProfitEvents = 0;
void CountOfflineProfit(const std::any&) {
    ++g_OfflineProfitEvents;
}

// An HTTP date (RFC 1123) of the moment, read as UTC.
std::string HttpDate(engine::Ticks ticks) {
    constexpr const char* Days[] = {"Mon", "Tue", "Wed", "Thu",
                                    "Fri", "Sat", "Sun"}; // 0001-01-01 was a Monday
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    engine::CivilTime time = engine::ToCivil(ticks);
    char text[64];
    // Whole days since tick zero, modulo 7, pick the weekday: day 0 gives "Mon" and day 8 gives
    // "Tue". The text takes 29 characters, so the buffer leaves ample room.
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  Days[(ticks / (86400 * engine::TicksPerSecond)) % 7], time.Day, Months[time.Month - 1],
                  time.Year, time.Hour, time.Minute, time.Second);
    return text;
}

// A week after this build was made, so the game takes it as the time.
const std::string ServerDate = HttpDate(GameApp::BuildDay() + (7 * 86400 + 9987) * engine::TicksPerSecond);

class NetworkTime : public testsupport::GameTest {
protected:
    // The device clock is put an hour ahead of the server's date, so a start time equal to that
    // date can only have come from the answer.
    NetworkTime() {
        // The device clock near the server's, as on a real device.
        m_Clock.Set(*engine::ParseHttpDate(ServerDate) + 3600 * engine::TicksPerSecond);
        g_OfflineProfitEvents = 0;
        EventManager::Add(GameDefine::OfflineProfitEvent, EventHandler::Of(&CountOfflineProfit));
        // Shorter than both the 1.2 s delay of the slow server and the 1.5 s limit of
        // WaitForAnswers, so a timeout is over before the waiting ends.
        Settings::Set("NetworkTime.TimeoutSeconds", 0.5);
    }
    ~NetworkTime() override {
        // No component owns this handler, so the bus would not drop it by itself and it would go
        // on counting.
        EventManager::Remove(GameDefine::OfflineProfitEvent, EventHandler::Of(&CountOfflineProfit));
    }

    void UseServer(const std::string& url) { Settings::Set("NetworkTime.Url", url); }

    // Steps frames in real time until the fetches are over (or 1.5 s have passed).
    void WaitForAnswers(const testsupport::LocalHttpServer* server, int requests) {
        // Uses the real steady clock, as the local server answers in real time whatever m_Clock
        // says.
        auto deadline = std::chrono::steady_clock::now() + 1500ms;
        while (std::chrono::steady_clock::now() < deadline) {
            m_Engine.Step(0.01);
            std::this_thread::sleep_for(5ms);
            // Idle sequences alone could also mean that the fetch has not begun, so a given server
            // must have seen its requests too. With a null server, idle sequences are enough.
            if (m_Engine.RunningSequenceCount() == 0 &&
                (server == nullptr || server->RequestCount() >= requests)) {
                break;
            }
        }
        m_Engine.Step(0.01);
    }

    engine::Ticks Expected() const { return *engine::ParseHttpDate(ServerDate); }
};

} // namespace

TEST_F(NetworkTime, LaunchFetchSetsStartAndNetworkTimeAndAsksForTheOfflineCheck) {
    testsupport::LocalHttpServer server;
    // Lower case here and "Date" in the other tests: HTTP header names do not depend on case.
    server.SetHeaders({{"date", ServerDate}});
    UseServer(server.Url());
    StartUp();
    WaitForAnswers(&server, 1);
    EXPECT_EQ(GameApp::StartTime(), Expected());
    EXPECT_EQ(GameApp::NetTime(), Expected());
    // The first network time of the run lets a pending offline check run.
    EXPECT_EQ(g_OfflineProfitEvents, 1);
}

TEST_F(NetworkTime, FailedFetchesChangeNothing) {
    testsupport::LocalHttpServer noDate;
    noDate.SetHeaders({{"Server", "test"}});
    testsupport::LocalHttpServer slow;
    slow.SetHeaders({{"Date", ServerDate}});
    slow.SetDelay(1200ms);
    testsupport::ClosedLocalPort refused;
    // The last is no server at all, as a repeatable headless run sets.
    for (const std::string& url : {noDate.Url(), slow.Url(), refused.Url(), std::string()}) {
        SCOPED_TRACE(url);
        // GameApp keeps its times and its flag statically, so a new App object alone would carry
        // over the state of the previous url.
        GameApp::ResetState();
        UseServer(url);
        auto* app = engine::GameObject::Create("App")->AddComponent<GameApp>();
        m_Engine.Step(0.01);
        engine::Ticks launch = m_Clock.Now();
        EXPECT_EQ(GameApp::StartTime(), launch);
        WaitForAnswers(nullptr, 0);
        EXPECT_EQ(GameApp::StartTime(), launch);
        EXPECT_EQ(GameApp::NetTime(), 0);
        // With the flag already cleared, the return below goes on to fetch instead of being used
        // up by clearing it.
        GameApp::SetNoAvail(false);
        app->OnApplicationPause(false);
        WaitForAnswers(nullptr, 0);
        EXPECT_EQ(GameApp::NetTime(), 0);
        // The counter is not reset between rounds, so zero here covers every url tried so far.
        EXPECT_EQ(g_OfflineProfitEvents, 0);
        engine::GameObject::Destroy(app->Owner());
    }
}

TEST_F(NetworkTime, FirstReturnOnlyClearsTheFlagAndTheNextOneFetches) {
    testsupport::LocalHttpServer server;
    server.SetHeaders({{"Date", ServerDate}});
    UseServer(server.Url());
    StartUp();
    WaitForAnswers(&server, 1);
    // Wiped, so that a network time seen later can only come from a new fetch.
    GameApp::SetNetTime(0);

    m_Engine.NotifyApplicationPause(false);
    WaitForAnswers(nullptr, 0);
    EXPECT_FALSE(GameApp::NoAvail());
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_EQ(GameApp::NetTime(), 0);

    m_Engine.NotifyApplicationPause(false);
    WaitForAnswers(&server, 2);
    EXPECT_EQ(GameApp::NetTime(), Expected());
    EXPECT_EQ(g_OfflineProfitEvents, 2) << "one at launch, one on the return that fetched";
}

TEST_F(NetworkTime, GoingToTheBackgroundStoresTheMomentAndWritesEverySave) {
    StartUp();
    m_Engine.Step(0.01);
    engine::Ticks start = GameApp::StartTime();
    Play(10.0, 0.5);
    // The device clock jumping does not change the recorded moment of leaving.
    m_Clock.AdvanceSeconds(3600);
    // Deleted, so that the file read below can only have been written by the pause.
    std::filesystem::remove(SaveFolder() / "RecordData.json");
    m_Engine.NotifyApplicationPause(true);
    // The launch moment plus the real time since startup. The 3600 s added to the device clock
    // above are not part of it.
    auto expected =
        start + static_cast<engine::Ticks>(engine::Time::RealtimeSinceStartup() * engine::TicksPerSecond);
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetOfflineTime(), expected);
    EXPECT_NE(ReadSave("RecordData.json").find("\"OfflineTime\":" + std::to_string(expected)),
              std::string::npos);
    EXPECT_NE(ReadSave("LocalData.json"), "");
    EXPECT_NE(ReadSave("AdjustData.json"), "");
}

// A window that only lost the focus keeps playing: its saves are written, but no time away is
// counted, which the offline offer would otherwise pay on top of the time the airport ran.
TEST_F(NetworkTime, LosingTheFocusSavesWithoutCountingTimeAway) {
    StartUp();
    Play(2.0, 0.5);
    // Starting from zero makes a recorded moment of leaving visible, in memory as well as in the
    // file.
    GlobalData::Instance().RecordSave.SetOfflineTime(0, false);
    std::filesystem::remove(SaveFolder() / "RecordData.json");
    m_Engine.NotifyApplicationFocus(false);
    EXPECT_EQ(GlobalData::Instance().RecordSave.GetOfflineTime(), 0);
    EXPECT_NE(ReadSave("RecordData.json").find("\"OfflineTime\":0"), std::string::npos);
}

TEST_F(NetworkTime, ImplausibleServerDatesAreIgnoredWithALogLine) {
    const engine::Ticks year = 365 * 86400 * engine::TicksPerSecond;
    // Little more than a week after the build day, so the dates three years to either side below
    // are far from both.
    const engine::Ticks device = m_Clock.Now();
    // Each of the five is a well-formed date, so it is turned down for its value and not for its
    // format.
    for (const std::string& date :
         {std::string("Fri, 31 Dec 9999 23:59:59 GMT"), std::string("Thu, 01 Jan 1970 00:00:00 GMT"),
          HttpDate(GameApp::BuildDay() - 3 * 86400 * engine::TicksPerSecond), HttpDate(device + 3 * year),
          HttpDate(device - 3 * year)}) {
        SCOPED_TRACE(date);
        GameApp::ResetState();
        testsupport::LocalHttpServer server;
        server.SetHeaders({{"Date", date}});
        UseServer(server.Url());
        // Created before the app, so it is already listening when the ignored date is logged.
        testsupport::LogCapture log;
        auto* app = engine::GameObject::Create("App")->AddComponent<GameApp>();
        WaitForAnswers(&server, 1);
        EXPECT_EQ(GameApp::NetTime(), 0);
        EXPECT_EQ(GameApp::StartTime(), device) << "the device clock stays the run's clock";
        EXPECT_TRUE(log.Contains("network time: ignored"));
        engine::GameObject::Destroy(app->Owner());
    }
}
