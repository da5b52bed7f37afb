#pragma once

#include "engine/Decimal.h"
#include "engine/Json.h"

#include <cstdint>

// What the arrival sources brought and what the paying services earned, for the headless report.
// Counted for the whole run of the program (tests start them afresh with Reset).
struct ArrivalStats {
    // Arriving passengers the planes asked for when they reached their stands.
    std::int64_t ArrivedByPlane = 0;
    // Gold paid by passengers at the restaurant, supermarket and VIP lounge.
    engine::Decimal ShopIncome;
    // Gold paid by the grocery stall.
    engine::Decimal GroceryIncome;

    static ArrivalStats& Get();
    void Reset() { *this = ArrivalStats{}; }

    // {"passengers": {"arrived_by_plane"}, "income": {"shops", "grocery"}}
    engine::Json ToJson() const;
};
