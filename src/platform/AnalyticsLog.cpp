/*
 * Appends each event to a log file in the save folder, opening and closing the file per call so
 * that no state is kept between events.
 */
#include "platform/AnalyticsLog.h"

#include "data/DataFilePath.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

std::string AnalyticsLog::FilePath() {
    return DataFilePath::SavePathBase() + "analytics.log";
}

void AnalyticsLog::AdjustEvent(std::string_view token) {
    engine::Json line = engine::Json::object();
    line["event"] = std::string(token);
    line["time"] = engine::Clock().Now();
    std::error_code ignored;
    std::filesystem::create_directories(DataFilePath::SavePathBase(), ignored);
    std::ofstream file(FilePath(), std::ios::app);
    file << engine::WriteJson(line) << '\n';
    // Also catches a file that could not be opened, which is how a folder that could not be
    // created shows up, its own error being ignored above.
    if (!file) {
        engine::LogError(engine::Concat("cannot append analytics event ", token, " to ", FilePath(), ": ",
                                        std::strerror(errno)));
    }
}
