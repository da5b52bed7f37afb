/*
 * Reads typed values out of JSON in two layers. The Json functions turn one value into a type or
 * report failure with an empty optional; the Read functions look up a key and pass one of these
 * parsers to ReadField. ReadField alone decides between value, fallback and warning, so all field
 * types treat absent and malformed input alike.
 */
#include "engine/render/JsonValues.h"

#include "engine/Log.h"

#include <charconv>

namespace engine {

namespace {

std::optional<glm::vec4> HexColour(std::string_view text) {
    // Seven characters are # and three channels, nine add alpha; other lengths are refused,
    // including the short #RGB form.
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Starts at one so that a colour without alpha is opaque.
    glm::vec4 colour{1.0f};
    for (std::size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + channel * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "1G" parses
        // as 1; checking the end pointer catches that. "#FF8000" gives 1, about 0.502, 0 and alpha
        // 1.
        if (error != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
        colour[static_cast<glm::length_t>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return colour;
}

const Json* Field(const Json& object, std::string_view key) {
    // A value that is not an object counts as having no fields, so its readers give their
    // fallbacks without a warning.
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <typename T, typename Parse>
T ReadField(const Json& object, std::string_view key, T fallback, std::string_view context, Parse parse) {
    const Json* value = Field(object, key);
    if (value == nullptr) {
        return fallback;
    }
    // This tests whether parsing worked, not the value itself, so a parsed false or 0 is returned
    // rather than the fallback.
    if (auto parsed = parse(*value)) {
        return *parsed;
    }
    LogWarning(
        Concat(context, ": \"", key, "\" has an unusable value ", WriteJson(*value), "; using the default"));
    return fallback;
}

} // namespace

std::optional<float> JsonFloat(const Json& value) {
    auto number = NumberAsDouble(value);
    return number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt;
}

std::optional<glm::vec3> JsonVec3(const Json& value) {
    // A lone number is tried first: 2 becomes (2, 2, 2).
    if (auto single = JsonFloat(value)) {
        return glm::vec3(*single);
    }
    if (!value.is_array() || value.size() != 3) {
        return std::nullopt;
    }
    glm::vec3 result;
    for (glm::length_t i = 0; i < 3; ++i) {
        auto component = JsonFloat(value[static_cast<std::size_t>(i)]);
        if (!component) {
            // One bad component rejects the whole vector, so callers never get a half-read one.
            return std::nullopt;
        }
        result[i] = *component;
    }
    return result;
}

std::optional<glm::vec4> JsonColour(const Json& value) {
    if (value.is_string()) {
        return HexColour(value.get_ref<const std::string&>());
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return std::nullopt;
    }
    // Three components leave alpha at one. Components are taken as they are, without clamping to
    // the range 0 to 1.
    glm::vec4 colour{1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto component = JsonFloat(value[i]);
        if (!component) {
            return std::nullopt;
        }
        colour[static_cast<glm::length_t>(i)] = *component;
    }
    return colour;
}

float ReadFloat(const Json& object, std::string_view key, float fallback, std::string_view context) {
    return ReadField(object, key, fallback, context, JsonFloat);
}

bool ReadBool(const Json& object, std::string_view key, bool fallback, std::string_view context) {
    return ReadField(object, key, fallback, context, [](const Json& value) {
        // Only real booleans pass; 0, 1 and "true" count as malformed.
        return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
    });
}

std::string ReadString(const Json& object, std::string_view key, std::string fallback,
                       std::string_view context) {
    return ReadField(object, key, std::move(fallback), context, [](const Json& value) {
        return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
    });
}

glm::vec3 ReadVec3(const Json& object, std::string_view key, glm::vec3 fallback, std::string_view context) {
    return ReadField(object, key, fallback, context, JsonVec3);
}

glm::vec4 ReadColour(const Json& object, std::string_view key, glm::vec4 fallback, std::string_view context) {
    return ReadField(object, key, fallback, context, JsonColour);
}

} // namespace engine
