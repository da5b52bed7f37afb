/*
 * Keeps one process-wide set of income counters, created on first use.
 */
#include "fleet/FlightStats.h"

FlightStats& FlightStats::Get() {
    static FlightStats stats;
    return stats;
}
