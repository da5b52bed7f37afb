#pragma once

#include <string>
#include <string_view>

// The desktop stand-in for the phone's analytics service: every event is appended as one JSON line
// {"event": token, "time": ticks} to analytics.log in the save folder.
class AnalyticsLog {
public:
    static void AdjustEvent(std::string_view token);
    // The file the events go to.
    static std::string FilePath();
};
