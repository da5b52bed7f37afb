#pragma once

#include "engine/Json.h"
#include "engine/ui/Color.h"

#include <glm/vec2.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readers for the fields of UI components written in prefabs. An absent field keeps the value
// already there; a field of the wrong kind is reported in the log and also keeps it.
namespace engine::ui::fields {

void Read(const Json& fields, std::string_view key, float& out);
void Read(const Json& fields, std::string_view key, int& out);
void Read(const Json& fields, std::string_view key, bool& out);
void Read(const Json& fields, std::string_view key, std::string& out);
// A list of strings (object paths); entries that are not strings are left out.
void Read(const Json& fields, std::string_view key, std::vector<std::string>& out);
// [x, y]
void Read(const Json& fields, std::string_view key, glm::vec2& out);
// "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b] / [r, g, b, a] with channels 0..1.
void Read(const Json& fields, std::string_view key, Color& out);

void ReportBadField(std::string_view key, std::string_view expected);

// An enumeration written by name (or by its number).
template <typename E>
void ReadEnum(const Json& fields, std::string_view key, E& out,
              std::initializer_list<std::pair<std::string_view, E>> names) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    if (it->is_number_integer()) {
        out = static_cast<E>(it->template get<int>());
        return;
    }
    if (it->is_string()) {
        const auto& text = it->template get_ref<const std::string&>();
        for (const auto& [name, value] : names) {
            if (name == text) {
                out = value;
                return;
            }
        }
    }
    ReportBadField(key, "one of the known names");
}

} // namespace engine::ui::fields
