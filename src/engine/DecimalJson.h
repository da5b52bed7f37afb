#pragma once

#include "engine/Decimal.h"
#include "engine/JsonReflect.h"

namespace engine {

// Decimal amounts are JSON numbers written with their exact digits ("6508.0", "0.25") and read
// from the raw text of the number, never through a double.
template <>
struct JsonCodec<Decimal> {
    static Json Write(const Decimal& value) { return RawNumber(value.ToJsonText()); }
    static void Read(const Json& json, Decimal& out) {
        if (json.is_number_unsigned()) {
            out = Decimal(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            out = Decimal(json.get<std::int64_t>());
        } else if (auto parsed = Decimal::Parse(RawNumberText(json)); IsRawNumber(json) && parsed) {
            out = *parsed;
        } else {
            throw JsonReadError("expected a decimal number");
        }
    }
};

} // namespace engine
