// The decimal parser reads every amount of money in a save. Whatever it accepts must print and
// read back as the same value, and no arithmetic on what it accepts may crash or overflow.
#include "FuzzCheck.h"
#include "engine/Decimal.h"

#include <optional>
#include <string_view>

namespace {

using engine::Decimal;

void CheckRoundTrip(const Decimal& value) {
    const std::optional<Decimal> again = Decimal::Parse(value.ToString());
    fuzz::Check(again && *again == value && again->ToString() == value.ToString(),
                "a parsed decimal reads back from its text");
    const std::optional<Decimal> fromSave = Decimal::Parse(value.ToJsonText());
    fuzz::Check(fromSave && *fromSave == value, "a parsed decimal reads back from its save text");
}

void Combine(const Decimal& a, const Decimal& b) {
    CheckRoundTrip(a + b);
    CheckRoundTrip(a - b);
    CheckRoundTrip(a * b);
    CheckRoundTrip(a / b);
    fuzz::Check(((a <=> b) == 0) == (a - b).IsZero() || (a - b) == Decimal::MaxValue ||
                    (a - b) == Decimal::MinValue,
                "equal values differ by zero");
}

void Exercise(const Decimal& value) {
    CheckRoundTrip(value);
    fuzz::Check((value - value).IsZero(), "a value minus itself is zero");
    fuzz::Check(value + Decimal::Zero == value, "adding zero keeps the value");
    CheckRoundTrip(value.Truncate());
    CheckRoundTrip(value.Floor());
    CheckRoundTrip(value.Ceiling());
    for (int decimals : {-1, 0, 2, 28, 29}) {
        CheckRoundTrip(value.Round(decimals));
    }
    (void)value.ToInt32();
    (void)value.ToInt64();
    (void)value.ToDouble();
    (void)value.ToFloat();
}

} // namespace

// The input is one number, or two separated by a space (then they are also combined).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    if (std::optional<Decimal> whole = Decimal::Parse(text)) {
        Exercise(*whole);
    }
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return 0;
    }
    const std::optional<Decimal> a = Decimal::Parse(text.substr(0, space));
    const std::optional<Decimal> b = Decimal::Parse(text.substr(space + 1));
    if (a && b) {
        Exercise(*a);
        Exercise(*b);
        Combine(*a, *b);
        Combine(*b, *a);
    }
    return 0;
}
