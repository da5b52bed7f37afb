#pragma once

#include <cstdint>

// The airport's day in figures, as the statistics panel shows them: what it earns in a day and
// how many people a day each bottleneck can take, against what the fully grown airport reaches.
struct CapacityBar {
    double Value = 0.0;
    double Reference = 1.0;

    // Value against the reference; may exceed 1.
    double Fill() const { return Value / Reference; }
    // Below half the reference.
    bool IsShort() const { return Fill() < 0.5; }
};

struct DailyFigures {
    // Whole gold a day: the hourly subsidies, the hourly sales (x1.5 while the profit boost runs)
    // and the flights' tickets; their sum.
    std::int32_t Subsidies = 0;
    std::int32_t DealGold = 0;
    std::int32_t PlaneTicket = 0;
    std::int32_t DayProfit = 0;
    CapacityBar Visitors;
    CapacityBar TicketDesk;
    CapacityBar Check;
    CapacityBar PlaneSeats;

    // The figures of the saved airport now.
    static DailyFigures Compute();
};
