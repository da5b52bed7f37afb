#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: lines go to stderr (and to any sink a test or tool installs).
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

// Builds a message from streamable parts: LogInfo(Concat("loaded ", count, " rows")).
template <typename... Parts>
std::string Concat(const Parts&... parts) {
    std::ostringstream stream;
    (stream << ... << parts);
    return stream.str();
}

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces where log lines go; an empty sink restores stderr. Returns the previous sink.
LogSink SetLogSink(LogSink sink);
// Lines below this level are dropped (the headless simulation keeps only warnings and errors).
void SetMinimumLogLevel(LogLevel level);

} // namespace engine
