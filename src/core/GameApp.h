#pragma once

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/HttpClient.h"

// The run's clock: when the run began and the last network time, kept in step with the app
// going to the background, coming back and quitting.
class GameApp : public engine::Component {
public:
    // When the run began; replaced by the network time once the first fetch succeeds.
    static engine::Ticks StartTime();
    static void SetStartTime(engine::Ticks time);
    // The last network time read; 0 (the minimum date) until one arrives.
    static engine::Ticks NetTime();
    static void SetNetTime(engine::Ticks time);
    // When set, the next return from the background fetches nothing (the flag is cleared instead).
    static bool NoAvail();
    static void SetNoAvail(bool value);
    // A network time is taken only when it is not before this build was made and is within two
    // years of the device clock: a broken or hostile time server must not set the player's clock.
    static bool IsPlausibleNetTime(engine::Ticks netTime, engine::Ticks deviceNow);
    // The day this program was compiled (midnight); no true time is earlier.
    static engine::Ticks BuildDay();
    // Back to the launch state (tests, a fresh run).
    static void ResetState();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Losing the focus only saves: the airport keeps running, so no time away is counted.
    void OnApplicationFocus(bool focused) override;

    // Fetches the network time; on a return from the background (send) it then sends "OfflineProfit".
    engine::Sequence GetWebTime(bool send);
    // Stores the moment of leaving and writes the three saves.
    static void SaveOfflineTime();

private:
    engine::HttpClient m_Http;
};
