#pragma once

#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// Maps plain records to JSON by their public field names, in declaration order — the form the
// game's tables and saves are written in. A record lists its fields once:
//
//   struct IdCount {
//       int Id = 0;
//       int Count = 0;
//       static constexpr auto JsonFields() { return std::tuple{JSON_FIELD(IdCount, Id), JSON_FIELD(IdCount,
//       Count)}; }
//   };
//
// A derived record puts its base's fields first: std::tuple_cat(Base::JsonFields(), std::tuple{...}).
// Reading: absent keys keep their defaults, unknown keys are ignored, a value of the wrong kind
// fails the whole document. Enumerations travel as integers, 64-bit integers as JSON integers.

namespace engine {

template <typename Class, typename Member>
struct JsonField {
    std::string_view Name;
    Member Class::*Pointer;
};

template <typename Class, typename Member>
constexpr JsonField<Class, Member> MakeJsonField(std::string_view name, Member Class::*pointer) {
    return {name, pointer};
}

#define JSON_FIELD(Class, Member) ::engine::MakeJsonField(#Member, &Class::Member)

struct JsonReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Specialise for a type with its own JSON form: static Json Write(const T&); static void Read(const Json&,
// T&).
template <typename T>
struct JsonCodec;

template <typename T>
concept JsonRecord = requires {
    T::JsonFields();
};

template <typename T>
concept HasJsonCodec = requires(const T& value, const Json& json, T& out) {
    { JsonCodec<T>::Write(value) } -> std::same_as<Json>;
    JsonCodec<T>::Read(json, out);
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Writes a float the way the game's files always had it: shortest text that reads back the same,
// and ".0" on whole numbers (5 is "5.0").
template <std::floating_point F>
Json FloatToJson(F value) {
    if (value != value || value == std::numeric_limits<F>::infinity() ||
        value == -std::numeric_limits<F>::infinity()) {
        return RawNumber("0.0");
    }
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return RawNumber(text);
}

template <typename T>
Json ToJson(const T& value);
template <typename T>
void FromJson(const Json& json, T& out);

namespace detail {

[[noreturn]] inline void Fail(std::string_view what) {
    throw JsonReadError(std::string(what));
}

template <std::integral T>
void ReadInteger(const Json& json, T& out) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                Fail("integer out of range");
            }
            out = static_cast<T>(value);
            return;
        }
        auto value = json.get<std::int64_t>();
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (value > 0 &&
             static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
            Fail("integer out of range");
        }
        out = static_cast<T>(value);
        return;
    }
    // "5.0" still names a whole number.
    // The range is checked before the cast: casting a double outside the integer's range is undefined.
    if (auto number = NumberAsDouble(json); number && std::trunc(*number) == *number) {
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits); // exclusive
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (*number >= lower && *number < upper) {
            out = static_cast<T>(*number);
            return;
        }
        Fail("integer out of range");
    }
    Fail("expected an integer");
}

template <typename Record>
void ReadRecord(const Json& json, Record& out) {
    if (json.is_null()) {
        out = Record{};
        return;
    }
    if (!json.is_object()) {
        Fail("expected an object");
    }
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = json.find(field.Name);
                    if (it == json.end()) {
                        return;
                    }
                    try {
                        FromJson(*it, out.*(field.Pointer));
                    } catch (const JsonReadError& error) {
                        Fail(std::string(field.Name) + ": " + error.what());
                    }
                }(),
                ...);
        },
        Record::JsonFields());
}

template <typename Record>
Json WriteRecord(const Record& value) {
    Json json = Json::object();
    std::apply(
        [&](const auto&... field) {
            ((json[std::string(field.Name)] = ToJson(value.*(field.Pointer))), ...);
        },
        Record::JsonFields());
    return json;
}

} // namespace detail

template <typename T>
Json ToJson(const T& value) {
    if constexpr (HasJsonCodec<T>) {
        return JsonCodec<T>::Write(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatToJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(ToJson(item));
        }
        return array;
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form: give it JsonFields() or a JsonCodec");
        return detail::WriteRecord(value);
    }
}

template <typename T>
void FromJson(const Json& json, T& out) {
    if constexpr (HasJsonCodec<T>) {
        JsonCodec<T>::Read(json, out);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            detail::Fail("expected true or false");
        }
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        detail::ReadInteger(json, number);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        detail::ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        auto number = NumberAsDouble(json);
        if (!number) {
            detail::Fail("expected a number");
        }
        // A float's own shortest text ("3.4028235e+38") reads as a double a little above the
        // float's largest value; anything within half a step of it still rounds to it.
        constexpr T largest = std::numeric_limits<T>::max();
        const double roundsToLargest =
            static_cast<double>(largest) +
            std::ldexp(1.0, std::numeric_limits<T>::max_exponent - std::numeric_limits<T>::digits - 1);
        const double magnitude = std::abs(*number);
        if (!(magnitude < roundsToLargest)) {
            detail::Fail("number out of range");
        }
        if (magnitude > static_cast<double>(largest)) {
            out = *number < 0 ? -largest : largest;
        } else {
            out = static_cast<T>(*number);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            out.clear();
        } else if (json.is_string()) {
            out = json.get<std::string>();
        } else {
            detail::Fail("expected a string");
        }
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            FromJson(json, value);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            detail::Fail("expected a list");
        }
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            try {
                FromJson(json[i], item);
            } catch (const JsonReadError& error) {
                detail::Fail("[" + std::to_string(i) + "] " + error.what());
            }
            out.push_back(std::move(item));
        }
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form: give it JsonFields() or a JsonCodec");
        detail::ReadRecord(json, out);
    }
}

// A whole document: nullopt (and the reason) when the text is not JSON, is "null" or an empty
// text, or does not fit the record.
template <typename T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    auto json = ParseJson(text, error);
    if (!json || json->is_null()) {
        return std::nullopt;
    }
    try {
        T value{};
        FromJson(*json, value);
        return value;
    } catch (const JsonReadError& failure) {
        if (error != nullptr) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

template <typename T>
std::string ToJsonText(const T& value) {
    return WriteJson(ToJson(value));
}

} // namespace engine
