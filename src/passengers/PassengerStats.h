#pragma once

#include "engine/Json.h"

#include <cstdint>

// Counters of the passenger simulation for the headless report and the benchmarks. The passenger
// factory starts them afresh with each airport scene; the service points count what they serve.
struct PassengerStats {
    struct ServedCounts {
        std::int64_t Ticket = 0;
        std::int64_t Check = 0;
        std::int64_t Toilet = 0;
        std::int64_t Restaurant = 0;
        std::int64_t Supermarket = 0;
        std::int64_t Smoking = 0;
        std::int64_t Vip = 0;
    };

    // Where passengers gave up waiting: in the ticket or security queue, or in the hall before
    // their boarding call.
    struct GaveUpCounts {
        std::int64_t Ticket = 0;
        std::int64_t Check = 0;
        std::int64_t Hall = 0;
    };

    std::int64_t Spawned = 0;
    std::int64_t Boarded = 0;
    std::int64_t ArrivedByPlane = 0;
    std::int64_t GaveUp = 0;
    // Most passengers on screen at once, and how many are on screen now.
    std::int64_t Peak = 0;
    std::int64_t Now = 0;
    ServedCounts Served;
    GaveUpCounts GaveUpAt;

    // The counters of the running airport.
    static PassengerStats& Get();
    void Reset() { *this = PassengerStats{}; }

    void CountShown();
    void CountReturned();

    // {"passengers": {"spawned", "boarded", "arrived_by_plane", "gave_up", "peak", "now"},
    //  "served": {"ticket", "check", "toilet", "restaurant", "supermarket", "smoking", "vip"},
    //  "gave_up": {"ticket", "check", "hall"}}
    engine::Json ToJson() const;
};
