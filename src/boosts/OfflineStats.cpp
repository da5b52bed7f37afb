/*
 * Holds the single tally, built on the first call to Get.
 */
#include "boosts/OfflineStats.h"

OfflineStats& OfflineStats::Get() {
    static OfflineStats stats;
    return stats;
}
