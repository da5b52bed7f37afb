/*
 * Replaces a whole file through a temporary sibling, and clears siblings that dead processes left.
 * The data must reach the disk before the rename, or a power loss could leave the final name on
 * incomplete contents. The process id in the temporary name is what later lets
 * RemoveStaleTemporaries decide whether the writer still runs.
 */
#include "data/AtomicFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace atomicfile {

namespace {

constexpr std::string_view TemporaryMark = ".tmp-";

// write may accept only part of the text, so the loop drops the written bytes and goes on with the
// rest; a signal that arrives before any byte is written (EINTR) just repeats the call.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    bool ok = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return ok;
}

// Signal 0 sends nothing and only checks the target. ESRCH alone proves that the process is gone;
// EPERM means it exists but belongs to another user.
bool ProcessIsGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

bool Write(const std::string& path, std::string_view text) {
    std::string temporary = path + std::string(TemporaryMark) + std::to_string(::getpid());
    auto fail = [&](const char* step) {
        // Taken first, because the logging and the removal below may overwrite errno.
        int cause = errno;
        engine::LogError(engine::Concat("cannot write ", path, " (", step, "): ", std::strerror(cause)));
        std::remove(temporary.c_str());
        return false;
    };
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return fail("create");
    }
    if (!WriteAll(descriptor, text) || ::fsync(descriptor) != 0) {
        // close may change errno, so the cause of the write failure is put back for fail to
        // report.
        int cause = errno;
        ::close(descriptor);
        errno = cause;
        return fail("write");
    }
    if (::close(descriptor) != 0) {
        return fail("close");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("rename");
    }
    if (!SyncFolder(std::filesystem::path(path).parent_path())) {
        // The new file is in place; only its survival of a power loss is in doubt.
        engine::LogWarning(engine::Concat("cannot flush the folder of ", path, ": ", std::strerror(errno)));
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& path) {
    std::filesystem::path target(path);
    std::string prefix = target.filename().string() + std::string(TemporaryMark);
    std::error_code error;
    std::filesystem::directory_iterator folder(target.parent_path().empty() ? "." : target.parent_path(),
                                               error);
    for (; !error && folder != std::filesystem::directory_iterator(); folder.increment(error)) {
        std::string name = folder->path().filename().string();
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        auto [end, parsed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // Skips names whose ending is not wholly a positive number, such as "12x"; kill would take
        // 0 or a negative id as a group of processes.
        if (parsed != std::errc() || end != digits.data() + digits.size() || pid <= 0) {
            continue;
        }
        // This process's own number counts as left over from an earlier run, so call this before
        // writing the path, not during a Write.
        if (pid == ::getpid() || ProcessIsGone(pid)) {
            std::error_code removal;
            if (std::filesystem::remove(folder->path(), removal)) {
                engine::LogInfo(
                    engine::Concat("removed ", folder->path().string(), ", left by an interrupted save"));
            }
        }
    }
}

} // namespace atomicfile
