/*
 * Keeps one shared set of passenger counters and turns it into a JSON report. CountShown and
 * CountReturned must be called in pairs, or the current number drifts.
 */
#include "passengers/PassengerStats.h"

#include <algorithm>

PassengerStats& PassengerStats::Get() {
    static PassengerStats stats;
    return stats;
}

void PassengerStats::CountShown() {
    ++Spawned;
    ++Now;
    // Peak follows Now upwards only: after 5 shown and 2 returned, Now is 3 and Peak stays 5.
    Peak = std::max(Peak, Now);
}

void PassengerStats::CountReturned() {
    --Now;
}

engine::Json PassengerStats::ToJson() const {
    engine::Json json = engine::Json::object();
    json["passengers"] =
        engine::Json{{"spawned", Spawned}, {"boarded", Boarded}, {"arrived_by_plane", ArrivedByPlane},
                     {"gave_up", GaveUp},  {"peak", Peak},       {"now", Now}};
    json["served"] = engine::Json{{"ticket", Served.Ticket},
                                  {"check", Served.Check},
                                  {"toilet", Served.Toilet},
                                  {"restaurant", Served.Restaurant},
                                  {"supermarket", Served.Supermarket},
                                  {"smoking", Served.Smoking},
                                  {"vip", Served.Vip}};
    // This key holds the counts by place; the total sits under the same name inside "passengers"
    // and comes from its own counter.
    json["gave_up"] =
        engine::Json{{"ticket", GaveUpAt.Ticket}, {"check", GaveUpAt.Check}, {"hall", GaveUpAt.Hall}};
    return json;
}
