#pragma once

#include "engine/JsonReflect.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <cstddef>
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

    // Saves are far smaller than this (a grown airport writes about 20 KB); a larger file is
    // treated as damaged rather than read into memory.
    static constexpr std::size_t MaxSaveBytes = 16u << 20;

    // A save file parsed into T. None for a missing, empty or "null" file. A file that has content
    // but cannot be read (not JSON, a value that does not fit, not a regular file, too large) is
    // moved aside as NAME.unreadable-<ticks>, so that what replaces it never overwrites what the
    // player earned without a trace; then the rolling backup (NAME.backup, the last text of this
    // file that was read back whole) is taken in its place when it reads. A file that reads
    // becomes the new backup. Temporary files of interrupted saves of it are removed first.
    template <typename T>
    static std::optional<T> ReadSaveData(const std::string& path) {
        std::string problem;
        auto text = ReadSaveText(path, problem);
        if (text) {
            if (auto data = engine::FromJsonText<T>(*text, &problem)) {
                WriteText(BackupPath(path), *text);
                return data;
            }
        }
        if (problem.empty()) {
            return std::nullopt;
        }
        KeepUnreadable(path, problem);
        std::string backupProblem;
        auto backup = ReadSaveText(BackupPath(path), backupProblem);
        std::optional<T> restored;
        if (backup) {
            restored = engine::FromJsonText<T>(*backup, &backupProblem);
        }
        ReportRestore(path, restored.has_value(), backupProblem);
        return restored;
    }

    static std::string BackupPath(const std::string& path) { return path + ".backup"; }

    // Writes the JSON of `data` to `path` atomically: a crash leaves the old or the new file whole.
    template <typename T>
    static bool WriteData(const std::string& path, const T& data) {
        return WriteText(path, SerializeJson(data));
    }
    // The same, written by the background writer so the frame goes on; the text is made now.
    template <typename T>
    static void WriteDataLater(const std::string& path, const T& data) {
        WriteTextLater(path, SerializeJson(data));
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
    // the target, folder flushed), after any write of the same file still queued. An empty text
    // writes nothing. False, with a log line, when writing failed (counted in SaveHealth).
    static bool WriteText(const std::string& path, std::string_view text);
    static void WriteTextLater(const std::string& path, std::string text);

private:
    // The file's text; none, with `problem` empty, when it is missing or blank; none, with the
    // reason in `problem`, when it cannot be read.
    static std::optional<std::string> ReadSaveText(const std::string& path, std::string& problem);
    static bool IsBlank(std::string_view text);
    static void KeepUnreadable(const std::string& path, const std::string& reason);
    static void ReportRestore(const std::string& path, bool restored, const std::string& backupProblem);
};
