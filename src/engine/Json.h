#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON documents keep their keys in the order they were written, and decimal numbers keep the
// exact text they were written with (money must not pass through a double).
using Json = nlohmann::ordered_json;

// Deeper nesting than this is refused as malformed; our own files nest a few levels deep.
inline constexpr std::size_t MaxJsonDepth = 256;

// Parses JSON text. Numbers with a fraction or exponent stay as their raw text (see RawNumber);
// whole numbers become integers. Returns nullopt (and the reason in `error`) for bad text.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// The JSON document of a text resource; nullopt when the resource is missing (silently) or is not
// JSON (logged, naming the kind of resource: "model", "prefab"...).
std::optional<Json> LoadJsonResource(std::string_view path, std::string_view kind);

// Writes compact JSON: no indentation, keys in their order, raw numbers verbatim, UTF-8 kept.
std::string WriteJson(const Json& value);

// A number held as its exact text, e.g. "6508.0" or "0.1".
Json RawNumber(std::string_view text);
bool IsRawNumber(const Json& value);
// The raw text of a raw number, or empty when the value is not one.
std::string_view RawNumberText(const Json& value);
// Any JSON number (integer, float or raw) as a double; nullopt for other values.
std::optional<double> NumberAsDouble(const Json& value);

} // namespace engine
