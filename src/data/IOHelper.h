#pragma once

#include "engine/JsonReflect.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <optional>
#include <string>
#include <string_view>

// File and JSON helpers through which every table and save is read and written.
class IOHelper {
public:
    // Creates an empty file when none exists at `path`.
    static void CreateFile(const std::string& path);
    // Creates `dir` when missing, then CreateFile(dir + name).
    static void CreateDirAndFile(const std::string& dir, std::string_view name);

    // A table resource ("Config/Config_Plane") parsed into T; none when missing or malformed.
    template <typename T>
    static std::optional<T> ReadConfigData(std::string_view path) {
        auto text = engine::Resources::LoadText(path);
        if (!text) {
            engine::LogError(engine::Concat("missing table resource ", path));
            return std::nullopt;
        }
        std::string error;
        auto data = engine::FromJsonText<T>(*text, &error);
        if (!data && !error.empty()) {
            engine::LogError(engine::Concat("table resource ", path, " is malformed: ", error));
        }
        return data;
    }

    // A save file parsed into T. None for a missing, empty or "null" file. A file that has content
    // but cannot be read is first copied aside as NAME.unreadable-<ticks>, so that the defaults
    // that replace it never overwrite what the player earned without a trace.
    template <typename T>
    static std::optional<T> ReadSaveData(const std::string& path) {
        auto text = engine::ReadFile(path);
        if (!text || IsBlank(*text)) {
            return std::nullopt;
        }
        std::string error;
        auto data = engine::FromJsonText<T>(*text, &error);
        if (!data && !error.empty()) {
            KeepUnreadable(path, error);
        }
        return data;
    }

    // Writes the JSON of `data` to `path` atomically: a crash leaves the old or the new file whole.
    template <typename T>
    static bool WriteData(const std::string& path, const T& data) {
        return WriteText(path, SerializeJson(data));
    }

    template <typename T>
    static std::optional<T> DeserializeObjectFromJson(std::string_view text) {
        return engine::FromJsonText<T>(text);
    }

    template <typename T>
    static std::string SerializeJson(const T& data) {
        return engine::ToJsonText(data);
    }

    // Writes text atomically (temporary file in the same folder, flushed to disk, renamed over
    // the target). An empty text writes nothing. False, with a log line, when writing failed.
    static bool WriteText(const std::string& path, std::string_view text);

private:
    static bool IsBlank(std::string_view text);
    static void KeepUnreadable(const std::string& path, const std::string& reason);
};
