#pragma once

#include "data/SaveFile.h"
#include "engine/Decimal.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

// What the analytics rules remember between runs ("AdjustData.json"), and the rules that decide when
// the one-time and milestone events go out.
class AdjustAnalytics {
public:
    struct AdjustData {
        // When the game was first opened, in ticks; set once.
        std::int64_t FirstTime = 0;
        bool IsDay = false;
        bool IsPay = false;

        static constexpr auto JsonFields() {
            return std::tuple{JSON_FIELD(AdjustData, FirstTime), JSON_FIELD(AdjustData, IsDay),
                              JSON_FIELD(AdjustData, IsPay)};
        }
    };

    void Read(std::string_view fileName) { m_File.ReadFile(fileName); }
    bool Save() const { return m_File.SaveFileNow(); }
    void SaveSoon() const { m_File.SaveFileSoon(); }

    void SetFirstTime(std::int64_t time) {
        m_File.Data().FirstTime = time;
        Save();
    }
    std::int64_t GetFirstTime() const { return m_File.Data().FirstTime; }

    AdjustData& Data() { return m_File.Data(); }

    // Retention: the first opening, and openings 1, 3 and 7 days later; at most one event a day.
    // Saves the file.
    void OpenDay();
    // The first successful purchase; later ones send nothing.
    void Pay();
    // Sends the event `key` (an AdjustKey constant) every time.
    void RepeatData(std::string_view key);
    // The first construction of the smoking room, restaurant, supermarket, VIP lounge or toilets.
    void BuildingData(std::int32_t module);
    // Every airport grade milestone (10, 20, ... 100, 200, ... 600) that `grade` has passed and that
    // was not reported yet.
    void AirportData(const engine::Decimal& grade);

    // Where the events go: the platform layer installs its analytics service at start-up. Without
    // one, events are dropped with a log line.
    using EventSender = std::function<void(std::string_view token)>;
    static void SetEventSender(EventSender sender);

private:
    SaveFile<AdjustData> m_File;
};
