#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Shipped assets, addressed by path without extension ("Config/Config_Plane", "Sound/get_coin").
// Whatever loads successfully is kept for the run; a missing resource yields none and the caller
// decides what to do (failures are not remembered, so a later call tries again).
class Resources {
public:
    // Where the resources folder is: SetRoot, else $SKYHUB_RESOURCES, else "resources" beside the
    // program, else the source tree's resources/.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file for a resource path with the first extension that exists; nullopt when none does.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    // A text resource (.json, .txt or .bytes).
    static std::optional<std::string> LoadText(std::string_view path);

    // A typed resource made once by `load` and kept; null when `load` gives null.
    template <typename T>
    static std::shared_ptr<const T>
    Get(std::string_view path, const std::function<std::shared_ptr<const T>(std::string_view)>& load) {
        auto& slot = Cache()[{std::type_index(typeid(T)), std::string(path)}];
        if (!slot) {
            slot = load(path);
        }
        return std::static_pointer_cast<const T>(slot);
    }

    // Forgets everything loaded (tests that swap the resources folder).
    static void Clear();
    // Back to the default folder with nothing loaded.
    static void Reset();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<const void>>& Cache();
};

// Larger files are refused by ReadFile unless the caller allows more.
inline constexpr std::size_t MaxFileBytes = 64u << 20;

// Reads a whole regular file of at most maxBytes. Nullopt when it does not exist (`refusal` left
// empty) and when it cannot be read, is not a regular file (a pipe, a device, a folder: never
// waited on) or is larger (`refusal` says why).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* refusal = nullptr,
                                    std::size_t maxBytes = MaxFileBytes);

} // namespace engine
