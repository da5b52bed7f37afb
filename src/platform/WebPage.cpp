/*
 * Checks addresses and hands the accepted ones to a replaceable launcher, by default a spawned
 * desktop opener. Web pages, shipped pages and mails each have their own check, and all three end
 * at CurrentLauncher. OpenSetting picks between the first two by looking at the configured text. A
 * refused address is logged by the opening functions and never reaches the launcher.
 */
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
    // The length test must come first: std::equal reads as many characters of the text as the
    // prefix has, which would run past the end of a shorter text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast matters because std::tolower is undefined for negative values, which a
               // plain char above 0x7F may have.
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
    // Returns the error number directly rather than through errno, hence the strerror on the
    // result. Success means that the opener was started, not that a page appeared.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::LogWarning(engine::Concat("cannot start xdg-open for ", url, ": ", std::strerror(error)));
        return false;
    }
    // The opener hands the page to the browser and exits; collect it so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // Waiting on a detached thread keeps the game from blocking until the opener exits. A wait
        // interrupted by a signal is retried.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

// Everything but the unreserved characters as %XX, so the subject cannot add fields to the address.
std::string PercentEscaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20. A multi-byte character is escaped byte by byte, so 0xC3 0xA9 becomes
            // %C3%A9.
            out += Hex[byte >> 4];
            out += Hex[byte & 0x0F];
        }
    }
    return out;
}

bool IsMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Leaves out '?', '&' and '%', so the address cannot start or add fields in the mailto
        // text built from it.
        return std::isalnum(byte) != 0 || std::string_view("@.-_+").find(c) != std::string_view::npos;
    });
    // Exactly one '@' with something on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" do
    // not.
    return plain && at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos;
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
        // Covers the control characters, the space and DEL. Bytes above 0x7F pass.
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
    // A path that leaves the folder has ".." as its first relative part: "Pages/../../x.html"
    // normalises to a file beside the root, seen from it as "../x.html". The empty test must
    // precede the look at the first part.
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
    // Goes straight to the launcher, because Open would refuse a file address.
    return CurrentLauncher()(*page);
}

bool OpenMail(std::string_view address, std::string_view subject) {
    if (!IsMailAddress(address)) {
        engine::LogWarning(engine::Concat("not a mail address, no mail opened: ", address));
        return false;
    }
    return CurrentLauncher()(engine::Concat("mailto:", address, "?subject=", PercentEscaped(subject)));
}

void SetLauncher(Launcher launcher) {
    // An empty function is replaced by the default, so CurrentLauncher can be called without a
    // test.
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(OpenWithDesktop);
}

} // namespace WebPage
