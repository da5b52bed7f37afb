#pragma once

#include "engine/Json.h"
#include "fleet/FleetActions.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A player inside the running game, for balance runs: every few game seconds it takes what a
// greedy player would, through the same player actions the panels call. Free things first (claim
// achieved tasks, the day's free chests, fly every plane on the best-paying open route with the
// departures spread evenly), then the purchase that pays for itself soonest (the wait for its gold
// at the present income, then its price over what it adds), saving up for it, or for the next
// route, when it is not affordable yet. Income is judged from the running airport over the last
// game day: what the shops take per passenger, how many each service serves, what the flights
// earn, and whether passengers give up or arrive faster than the planes take them away.
class AutoPlayer {
public:
    // How often it looks at the airport, in game seconds.
    static constexpr double ThinkEverySeconds = 5.0;

    // Called every frame with the seconds simulated so far; acts every ThinkEverySeconds.
    void Step(double seconds);

    // How often the airport's counters are sampled for the report, in game seconds.
    static constexpr double SampleEverySeconds = 600.0;

    // {"timeline": [{"seconds", "action", "grade", "gold"}...], "samples": [...]}: each purchase,
    // chest and claim with the grade and gold right after it, and every SampleEverySeconds the
    // running totals {"seconds", "spawned", "gave_up", "income": {"hourly", "shops", "grocery",
    // "flights"}, "lines_open"} from which the balance checks work out each stage.
    engine::Json Report() const;

    // A game day in real seconds: every plane on the timetable flies once in it.
    static constexpr double GameDaySeconds = 720.0;

    // The airport's running totals at one look.
    struct Counts {
        double Seconds = 0.0;
        std::int64_t Spawned = 0;
        // Passengers who came to fly out (not those off a plane).
        std::int64_t Departing = 0;
        std::int64_t Boarded = 0;
        double ShopGold = 0.0;
        double FlightGold = 0.0;
        double Income = 0.0;
    };

    // The free slot this player would give a plane: the open line where it earns most a
    // passenger, then the hour farthest from the line's flown ones. None when no open line has a
    // free hour.
    static std::optional<AssignPlaneAction> BestSlotFor(std::int32_t plane);

    // What a passenger of `plane` pays on `line`: the ticket, twice where the line favours the
    // plane's mastery.
    static std::int64_t TicketValue(std::int32_t plane, std::int32_t line);

private:
    struct Entry {
        double Seconds = 0.0;
        std::string Action;
        double Grade = 0.0;
        double Gold = 0.0;
    };

    void Think(double seconds);
    void TakeFreeThings(double seconds);
    void AssignIdlePlanes(double seconds);
    void MovePlanesToBetterLines(double seconds);
    void SpreadDepartures(double seconds);
    void OpenNextLine(double seconds);
    void BuyBestPart(double seconds);
    void Record(double seconds, std::string action);
    static Counts CountsNow(double seconds);
    void Sample(double seconds);

    double m_NextThink = 0.0;
    double m_NextSample = SampleEverySeconds;
    // The give-ups counted at the last look, per service, to see where they happen now.
    std::int64_t m_GaveUpAtTicket = 0;
    std::int64_t m_GaveUpAtCheck = 0;
    std::int64_t m_GaveUpInHall = 0;
    bool m_TicketShort = false;
    bool m_CheckShort = false;
    bool m_HallShort = false;
    // The totals at each look over the last game day, oldest first.
    std::deque<Counts> m_LastDay;
    std::vector<Entry> m_Timeline;
    engine::Json m_Samples = engine::Json::array();
};
