/*
 * Copies JSON values into typed C++ variables, checking the kind before writing. The Read
 * overloads share one path: Find looks up the key, a missing key returns silently, and a value of
 * the wrong kind goes to ReportBadField. Callers therefore set their defaults first and then read
 * over them. Pairs and colours are assembled completely before the output is touched.
 */
#include "engine/ui/JsonFields.h"

#include "engine/Log.h"

#include <cmath>

namespace engine::ui::fields {

namespace {
// The pointer refers into `fields` and is valid only as long as that object is. If `fields` is not
// an object, each key counts as absent, so no warning appears. A key holding JSON null is found,
// and the readers then report it.
const Json* Find(const Json& fields, std::string_view key) {
    if (!fields.is_object()) {
        return nullptr;
    }
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}
} // namespace

void ReportBadField(std::string_view key, std::string_view expected) {
    LogWarning(Concat("ui prefab: field \"", key, "\" is not ", expected, "; the default is kept"));
}

void Read(const Json& fields, std::string_view key, float& out) {
    if (const Json* value = Find(fields, key)) {
        if (auto number = NumberAsDouble(*value)) {
            out = static_cast<float>(*number);
        } else {
            ReportBadField(key, "a number");
        }
    }
}

void Read(const Json& fields, std::string_view key, int& out) {
    if (const Json* value = Find(fields, key)) {
        // Whole numbers are recognised by value, not by notation: 3.0 is accepted as 3, while 3.5
        // is reported.
        if (auto number = NumberAsDouble(*value); number && std::trunc(*number) == *number) {
            out = static_cast<int>(*number);
        } else {
            ReportBadField(key, "a whole number");
        }
    }
}

void Read(const Json& fields, std::string_view key, bool& out) {
    if (const Json* value = Find(fields, key)) {
        if (value->is_boolean()) {
            out = value->get<bool>();
        } else {
            ReportBadField(key, "true or false");
        }
    }
}

void Read(const Json& fields, std::string_view key, std::string& out) {
    if (const Json* value = Find(fields, key)) {
        if (value->is_string()) {
            out = value->get<std::string>();
        } else {
            ReportBadField(key, "a string");
        }
    }
}

void Read(const Json& fields, std::string_view key, std::vector<std::string>& out) {
    const Json* value = Find(fields, key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array()) {
        ReportBadField(key, "a list of strings");
        return;
    }
    // Cleared only once the value is known to be a list, so the list replaces the default instead
    // of extending it. An empty list gives an empty result.
    out.clear();
    for (const Json& entry : *value) {
        if (entry.is_string()) {
            out.push_back(entry.get<std::string>());
        } else {
            ReportBadField(key, "a list of strings (an entry is not a string)");
        }
    }
}

void Read(const Json& fields, std::string_view key, glm::vec2& out) {
    const Json* value = Find(fields, key);
    if (value == nullptr) {
        return;
    }
    if (value->is_array() && value->size() == 2) {
        auto x = NumberAsDouble((*value)[0]);
        auto y = NumberAsDouble((*value)[1]);
        // Both numbers must be valid before anything is written, so [5, "a"] doesn't change x
        // alone.
        if (x && y) {
            out = {static_cast<float>(*x), static_cast<float>(*y)};
            return;
        }
    }
    ReportBadField(key, "[x, y]");
}

void Read(const Json& fields, std::string_view key, Color& out) {
    const Json* value = Find(fields, key);
    if (value == nullptr) {
        return;
    }
    if (value->is_string()) {
        // A string that ParseColor rejects falls through to the report at the end.
        if (auto color = ParseColor(value->get_ref<const std::string&>())) {
            out = *color;
            return;
        }
    } else if (value->is_array() && (value->size() == 3 || value->size() == 4)) {
        // Starting from 1 makes the alpha opaque when only three channels are given: [0.2, 0.4,
        // 0.6] ends with alpha 1.
        Color color{1.0f};
        bool valid = true;
        for (std::size_t i = 0; i < value->size(); ++i) {
            auto channel = NumberAsDouble((*value)[i]);
            valid = valid && channel.has_value();
            // The 0 is only a filler for a bad channel; `valid` is false by then, so this colour
            // is never handed out.
            color[static_cast<int>(i)] = channel ? static_cast<float>(*channel) : 0.0f;
        }
        if (valid) {
            out = color;
            return;
        }
    }
    ReportBadField(key, "a colour (\"#RRGGBB\", a name or [r, g, b, a])");
}

} // namespace engine::ui::fields
