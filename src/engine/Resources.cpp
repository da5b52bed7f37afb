#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path DefaultRoot() {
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
    Clear();
}

const std::filesystem::path& Resources::Root() {
    return RootSlot();
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) {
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
        auto content = ReadFile(*file);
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

std::map<Resources::Key, std::shared_ptr<const void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<const void>> cache;
    return cache;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace engine
