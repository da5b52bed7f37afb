#pragma once

#include <cstdint>

// Counters of the airport's flight income for the headless report and balance checks.
struct FlightStats {
    // Take-offs whose flight income was paid.
    std::int64_t Flights = 0;
    std::int64_t FlightGold = 0;
    // Gold paid by the hourly facility income.
    std::int64_t HourlyGold = 0;

    // The counters of the running game.
    static FlightStats& Get();
    void Reset() { *this = FlightStats{}; }
};
