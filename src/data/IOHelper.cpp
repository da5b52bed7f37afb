#include "data/IOHelper.h"

#include "engine/Clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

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

} // namespace

void IOHelper::CreateFile(const std::string& path) {
    if (std::filesystem::exists(path)) {
        return;
    }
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
    CreateFile(dir + std::string(name));
}

bool IOHelper::WriteText(const std::string& path, std::string_view text) {
    if (text.empty()) {
        return true;
    }
    std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        engine::LogError(engine::Concat("cannot write ", path, ": ", std::strerror(errno)));
        return false;
    }
    bool ok = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    int savedErrno = errno;
    ok = (::close(descriptor) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    engine::LogError(engine::Concat("cannot write ", path, ": ", std::strerror(ok ? errno : savedErrno)));
    std::remove(temporary.c_str());
    return false;
}

bool IOHelper::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void IOHelper::KeepUnreadable(const std::string& path, const std::string& reason) {
    std::string aside = path + ".unreadable-" + std::to_string(engine::Clock().Now());
    std::error_code error;
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        engine::LogError(engine::Concat("save file ", path, " cannot be read (", reason,
                                        ") and could not be kept aside: ", error.message()));
        return;
    }
    engine::LogWarning(engine::Concat("save file ", path, " cannot be read (", reason, "); kept it as ",
                                      aside, " and starting from defaults"));
}
