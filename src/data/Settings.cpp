/*
 * Loads a JSON object on the first lookup or change and answers dotted paths from that copy in
 * memory. The typed getters go through Get and use the caller's fallback, while Set edits the same
 * copy, so later lookups see the change until Reload drops it.
 */
#include "data/Settings.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

engine::Json& Loaded() {
    static engine::Json settings;
    return settings;
}

bool& IsLoaded() {
    static bool loaded = false;
    return loaded;
}

const engine::Json& Document() {
    if (!IsLoaded()) {
        // Set even when loading fails, so a bad resource is read and warned about once, not at
        // every lookup.
        IsLoaded() = true;
        auto text = engine::Resources::LoadText("Settings");
        std::string error;
        auto parsed = text ? engine::ParseJson(*text, &error) : std::nullopt;
        if (parsed && parsed->is_object()) {
            Loaded() = std::move(*parsed);
        } else {
            engine::LogWarning(engine::Concat("resource Settings is ",
                                              text ? "malformed: " + error : "missing",
                                              "; using built-in defaults"));
            Loaded() = engine::Json::object();
        }
    }
    return Loaded();
}

} // namespace

// The result refers into the loaded document or to a shared null, so don't hold it across Set or
// Reload.
const engine::Json& Settings::Get(std::string_view path) {
    static const engine::Json none;
    const engine::Json* node = &Document();
    while (!path.empty()) {
        auto dot = path.find('.');
        std::string key(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        if (!node->is_object()) {
            return none;
        }
        auto it = node->find(key);
        if (it == node->end()) {
            return none;
        }
        node = &*it;
    }
    return *node;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
    const engine::Json& value = Get(path);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

double Settings::GetNumber(std::string_view path, double fallback) {
    return engine::NumberAsDouble(Get(path)).value_or(fallback);
}

void Settings::Set(std::string_view path, engine::Json value) {
    // Loads first; otherwise the next lookup would load the resource over the value set here.
    Document();
    engine::Json* node = &Loaded();
    while (true) {
        auto dot = path.find('.');
        std::string key(path.substr(0, dot));
        // A key just created is null, and a plain value may stand in the way; both become objects.
        // Setting "A.B" to 1 where A is 5 leaves A holding only B.
        if (!node->is_object()) {
            *node = engine::Json::object();
        }
        if (dot == std::string_view::npos) {
            (*node)[key] = std::move(value);
            return;
        }
        node = &(*node)[key];
        path = path.substr(dot + 1);
    }
}

void Settings::Reload() {
    IsLoaded() = false;
    Loaded() = engine::Json();
}
