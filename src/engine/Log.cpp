/*
 * Hands each message to the one installed sink, or formats it to stderr when there is none; the
 * minimum level filters stderr alone, so a sink gets every level.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
LogSink s_Sink;
LogLevel s_MinimumLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log(LogLevel level, std::string_view message) {
    if (s_Sink) {
        s_Sink(level, message);
        return;
    }
    if (level < s_MinimumLevel) {
        return;
    }
    // A string_view need not end in a null byte, so the length goes in as the %.* precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(s_Sink);
    s_Sink = std::move(sink);
    return previous;
}

void SetMinimumLogLevel(LogLevel level) {
    s_MinimumLevel = level;
}

} // namespace engine
