/*
 * Keeps one program-wide set of arrival and income counters, created on first use, and writes them
 * as two nested JSON groups.
 */
#include "passengers/ArrivalStats.h"

#include "engine/DecimalJson.h"

ArrivalStats& ArrivalStats::Get() {
    static ArrivalStats stats;
    return stats;
}

engine::Json ArrivalStats::ToJson() const {
    engine::Json json = engine::Json::object();
    json["passengers"] = engine::Json{{"arrived_by_plane", ArrivedByPlane}};
    json["income"] =
        engine::Json{{"shops", engine::ToJson(ShopIncome)}, {"grocery", engine::ToJson(GroceryIncome)}};
    return json;
}
