#pragma once

#include "data/SaveFile.h"

#include <cstdint>
#include <string_view>
#include <tuple>

// What the analytics rules remember between runs ("AdjustData.json").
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
    void Save() const { m_File.SaveFileNow(); }

    void SetFirstTime(std::int64_t time) {
        m_File.Data().FirstTime = time;
        Save();
    }
    std::int64_t GetFirstTime() const { return m_File.Data().FirstTime; }

    AdjustData& Data() { return m_File.Data(); }

private:
    SaveFile<AdjustData> m_File;
};
