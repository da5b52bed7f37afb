#pragma once

#include <cstdint>

// What the offline-profit offers of a run came to, for the headless report and balance checks.
struct OfflineStats {
    // Gold offered for time away, before any raise.
    std::int64_t OfferedGold = 0;
    // Gold paid out, raises included.
    std::int64_t PaidGold = 0;

    static OfflineStats& Get();
    void Reset() { *this = OfflineStats{}; }
};
