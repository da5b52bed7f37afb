#pragma once

#include <cstdint>
#include <optional>

// What one take-off pays. Unlike the profit estimate of the fleet screens, the passengers are counted
// in whole people first, so a flight can pay slightly less than the estimate.
struct FlightIncome {
    std::int32_t People = 0;
    std::int64_t Gold = 0;

    // For the plane's current line and hour; nothing for a plane the table does not know.
    static std::optional<FlightIncome> Of(std::int32_t planeId);
    // Pays a take-off: the gold always, the transported people only outside the fast-forward after
    // launch. Announces both amounts and counts the flight.
    static std::optional<FlightIncome> Pay(std::int32_t planeId);

    // The hourly facility income due now: the accumulated hourly amount, whole.
    static std::int64_t HourlyAmount();
    // Pays it and announces the gold; returns what was paid.
    static std::int64_t PayHourly();
};
