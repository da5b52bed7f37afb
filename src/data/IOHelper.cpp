/*
 * Creates, reads and writes save files and reports what became of damaged ones. Writing goes
 * through SaveWriter, either at once or later; reading first clears stale temporaries and treats a
 * blank file as no save. Moving an unreadable file aside and reporting a restore are separate
 * steps, and the restoring itself is left to the caller.
 */
#include "data/IOHelper.h"

#include "data/AtomicFile.h"
#include "data/SaveHealth.h"
#include "data/SaveWriter.h"
#include "engine/Clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

void IOHelper::CreateFile(const std::string& path) {
    if (std::filesystem::exists(path)) {
        return;
    }
    // Append mode creates the file but would not truncate one that appeared after the check above.
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fclose(file);
    } else {
        engine::LogError(engine::Concat("cannot create ", path, ": ", std::strerror(errno)));
    }
}

void IOHelper::CreateDirAndFile(const std::string& dir, std::string_view name) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        engine::LogError(engine::Concat("cannot create folder ", dir, ": ", error.message()));
    }
    // The two are joined without a separator, so dir must end in a slash, as SavePathBase does.
    CreateFile(dir + std::string(name));
}

bool IOHelper::WriteText(const std::string& path, std::string_view text) {
    // Empty text counts as success and leaves the existing file as it was, so a save is not
    // blanked this way.
    if (text.empty()) {
        return true;
    }
    return SaveWriter::WriteNow(path, std::string(text));
}

void IOHelper::WriteTextLater(const std::string& path, std::string text) {
    if (!text.empty()) {
        SaveWriter::WriteLater(path, std::move(text));
    }
}

std::optional<std::string> IOHelper::ReadSaveText(const std::string& path, std::string& problem) {
    atomicfile::RemoveStaleTemporaries(path);
    auto text = engine::ReadFile(path, &problem, MaxSaveBytes);
    // A blank file, such as the empty one CreateFile makes, also gives nullopt, but no problem
    // text is added for it here.
    if (!text || IsBlank(*text)) {
        return std::nullopt;
    }
    return text;
}

bool IOHelper::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void IOHelper::KeepUnreadable(const std::string& path, const std::string& reason) {
    // Moved rather than copied: a pipe or a device in the save's place is never read from, and
    // the next save takes the name afresh.
    std::string aside = path + ".unreadable-" + std::to_string(engine::Clock().Now());
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        engine::LogError(engine::Concat("save file ", path, " cannot be read (", reason,
                                        ") and could not be kept aside: ", std::strerror(errno)));
        return;
    }
    engine::LogWarning(
        engine::Concat("save file ", path, " cannot be read (", reason, "); kept it as ", aside));
}

// With restored false, an empty backupProblem means that there was no backup at all; text in it
// means that one could not be read.
void IOHelper::ReportRestore(const std::string& path, bool restored, const std::string& backupProblem) {
    if (restored) {
        SaveHealth::NoteRestored();
        engine::LogWarning(
            engine::Concat("save file ", path, " restored from its backup ", BackupPath(path)));
    } else if (backupProblem.empty()) {
        engine::LogWarning(engine::Concat("save file ", path, " has no backup; starting from defaults"));
    } else {
        engine::LogWarning(engine::Concat("save file ", path, " has no readable backup (", backupProblem,
                                          "); starting from defaults"));
    }
}
