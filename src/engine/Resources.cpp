/*
 * Maps extensionless resource paths to files under one root folder and caches what the loaders
 * make of them. A loader passed to Get calls Find, which tries extensions in order under the root,
 * and then reads the file; LoadText does so through ReadFile. The root and the cache are
 * function-local statics, built on first use. Cache keys hold a type and a path but not the root,
 * so changing the root has to empty the cache too.
 */
#include "engine/Resources.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path DefaultRoot() {
    // A variable that is set but empty counts as unset, and the search goes on to the next folder.
    if (const char* fromEnvironment = std::getenv("SKYHUB_RESOURCES"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    if (auto beside = ProgramFolder() / "resources"; std::filesystem::is_directory(beside)) {
        return beside;
    }
    return std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources";
}

std::filesystem::path& RootSlot() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootSlot() = std::move(root);
    // Only the cache's own references go; an asset still held elsewhere through its shared_ptr
    // lives on.
    Clear();
}

const std::filesystem::path& Resources::Root() {
    return RootSlot();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) {
        // The extension is appended as text rather than with replace_extension, so a dot in the
        // name survives: "a.b" with ".png" gives "a.b.png".
        std::filesystem::path candidate = Root() / (std::string(path) + std::string(extension));
        if (std::filesystem::is_regular_file(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = Get<std::string>(path, [](std::string_view resource) -> std::shared_ptr<const std::string> {
        auto file = Find(resource, {".json", ".txt", ".bytes"});
        if (!file) {
            return nullptr;
        }
        std::string refusal;
        auto content = ReadFile(*file, &refusal);
        // An empty refusal means the file vanished after Find saw it, which counts as missing and
        // is not logged.
        if (!content && !refusal.empty()) {
            LogError(Concat("resource ", file->string(), " cannot be read: ", refusal));
        }
        return content ? std::make_shared<const std::string>(std::move(*content)) : nullptr;
    });
    if (!text) {
        return std::nullopt;
    }
    return *text;
}

void Resources::Clear() {
    Cache().clear();
}

void Resources::Reset() {
    // DefaultRoot runs again here, so a changed environment variable takes effect.
    SetRoot(DefaultRoot());
}

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<const void>> cache;
    return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* refusal,
                                    std::size_t maxBytes) {
    auto refuse = [&](std::string reason) -> std::optional<std::string> {
        if (refusal != nullptr) {
            *refusal = std::move(reason);
        }
        return std::nullopt;
    };
    // Non-blocking, so that opening a named pipe does not wait for a writer.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT ? std::nullopt : refuse(std::strerror(errno));
    }
    // Closes the descriptor on every return below, refusals included.
    struct Closer {
        int Descriptor;
        ~Closer() { ::close(Descriptor); }
    } closer{descriptor};
    struct stat status {};
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0) {
        return refuse(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse("not a regular file");
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        return refuse("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        // One read may deliver less than asked, so each round continues after the bytes already
        // filled.
        ssize_t got = ::read(descriptor, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(std::strerror(errno));
        }
        if (got == 0) {
            break; // shrank while being read
        }
        filled += static_cast<std::size_t>(got);
    }
    // Cuts off the zero bytes left over when the file ended early.
    content.resize(filled);
    return content;
}

} // namespace engine
