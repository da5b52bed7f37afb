#include "platform/WebPage.h"

#include "data/Settings.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace WebPage {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Runs the desktop's opener with the address as its only argument. No shell sees the address, so
// nothing in it can run as a command.
bool OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::LogWarning(engine::Concat("cannot start xdg-open for ", url, ": ", std::strerror(error)));
        return false;
    }
    // The opener hands the page to the browser and exits; collect it so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

Launcher& CurrentLauncher() {
    static Launcher launcher = OpenWithDesktop;
    return launcher;
}

} // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return clean && !host.empty();
}

bool Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::LogWarning(
            engine::Concat("not opening \"", url, "\": only http and https addresses are opened"));
        return false;
    }
    return CurrentLauncher()(std::string(url));
}

std::optional<std::string> ShippedPageAddress(std::string_view page) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Spelled out without following links (the resources may be a tree of links), so ".." or an
    // absolute path cannot lead out of the folder.
    const fs::path root = fs::absolute(engine::Resources::Root(), error).lexically_normal();
    const fs::path file = (root / fs::path(page)).lexically_normal();
    const fs::path inside = file.lexically_relative(root);
    if (error || inside.empty() || *inside.begin() == ".." || file.extension() != ".html" ||
        !fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return "file://" + file.string();
}

bool OpenSetting(std::string_view key) {
    std::string url = Settings::GetString(key, "");
    if (url.empty()) {
        engine::LogWarning(engine::Concat("no web address is configured under ", key));
        return false;
    }
    if (IsWebAddress(url)) {
        return Open(url);
    }
    const std::optional<std::string> page = ShippedPageAddress(url);
    if (!page) {
        engine::LogWarning(engine::Concat("not opening \"", url, "\" (", key,
                                          "): neither a web address nor a page shipped in the resources"));
        return false;
    }
    return CurrentLauncher()(*page);
}

void SetLauncher(Launcher launcher) {
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(OpenWithDesktop);
}

} // namespace WebPage
