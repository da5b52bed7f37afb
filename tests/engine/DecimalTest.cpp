/*
 * Checks Decimal, a number kept as a mantissa of up to 96 bits with 0 to 28 decimals, against
 * tables of inputs and expected text. Typically a case parses its inputs with D(), applies one
 * operation and compares the printed result, because the text shows the scale that == ignores.
 * Three rules run through the tables: digits that do not fit are rounded half to even, values out
 * of range stop at the largest or smallest Decimal, and zero has no sign. The last test checks
 * that fallbacks are logged.
 */
#include "engine/Decimal.h"

#include <compare>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {
// Failure messages show amounts as text rather than bytes.
void PrintTo(const Decimal& value, std::ostream* out) {
    *out << value.ToString();
}
} // namespace engine

namespace {

using engine::Decimal;

// 2^96 - 1, the largest mantissa. It has 29 digits, so 29-digit numbers fit only up to this one:
// 7.9228162514264337593543950335 keeps its 28 decimals, while 9.9999999999999999999999999999 has
// to be rounded.
constexpr const char* Max = "79228162514264337593543950335";
constexpr const char* Min = "-79228162514264337593543950335";

// Text that does not parse fails the test and then counts as zero, so the remaining cases still
// run. ASSERT cannot be used here, as it needs a function that returns void.
Decimal D(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    EXPECT_TRUE(value.has_value()) << "does not parse: " << text;
    return value.value_or(Decimal::Zero);
}

std::string Text(const Decimal& value) {
    return value.ToString();
}

// ---- text ----

TEST(DecimalText, ParsesAndPrintsWithTheScaleOfTheText) {
    struct Case {
        const char* text;
        const char* printed;
        const char* json;
    };
    // The scale is the number of decimals written minus the exponent, and at least 0. 1.50E+2 has
    // 2 - 2 = 0 decimals and prints 150; 0.0e-3 has 1 + 3 = 4 and prints 0.0000; 0.00e5 would have
    // -3 and prints 0. JSON text gets a .0 when there are no decimals.
    const Case cases[] = {
        {"0", "0", "0.0"},
        {"6508", "6508", "6508.0"},
        {"6508.0", "6508.0", "6508.0"},
        {"1.50", "1.50", "1.50"},
        {"-1.50", "-1.50", "-1.50"},
        {"0.001", "0.001", "0.001"},
        {"-3", "-3", "-3.0"},
        {"-0", "0", "0.0"},
        {"-0.00", "0.00", "0.00"},
        {"0.00e5", "0", "0.0"},
        {"0.0e-3", "0.0000", "0.0000"},
        {"1.5e-3", "0.0015", "0.0015"},
        {"1.5E-3", "0.0015", "0.0015"},
        {"1.50E+2", "150", "150.0"},
        {"1.5e2", "150", "150.0"},
        {"15e-1", "1.5", "1.5"},
        {"150E-2", "1.50", "1.50"},
        {"007.50", "7.50", "7.50"},
        {Max, Max, "79228162514264337593543950335.0"},
        {Min, Min, "-79228162514264337593543950335.0"},
        {"7.9228162514264337593543950335", "7.9228162514264337593543950335",
         "7.9228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001",
         "0.0000000000000000000000000001"},
        {"18446744073709551616", "18446744073709551616", "18446744073709551616.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal value = D(c.text);
        EXPECT_EQ(value.ToString(), c.printed);
        EXPECT_EQ(value.ToJsonText(), c.json);
        // Going through JSON may change the scale once, from 6508 to 6508.0, but writing it again
        // must give the same text.
        EXPECT_EQ(D(value.ToJsonText()).ToJsonText(), c.json) << "JSON text does not read back the same";
    }
}

TEST(DecimalText, RoundsDigitsBeyondWhatFitsHalfToEven) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // A tie goes to the even last digit: ...334.5 stays at 334 and ...333.5 goes up to 334, while
    // one nonzero digit far to the right makes it more than a tie. In
    // 7.92281625142643375935439503355 rounding to 28 decimals would give a mantissa of 2^96, so
    // one more decimal is dropped, leaving 27. 15e-29 and 25e-29 are 1.5 and 2.5 units of the last
    // decimal, and both become 2. The huge exponents must not overflow while being read, and zero
    // stays zero with any of them.
    const Case cases[] = {
        {"79228162514264337593543950334.5", "79228162514264337593543950334"},
        {"79228162514264337593543950333.5", "79228162514264337593543950334"},
        {"79228162514264337593543950335.4", Max},
        {"79228162514264337593543950334."
         "500000000000000000000000000000000000000000000000000000000000000000001",
         "79228162514264337593543950335"}, // the tie is broken far beyond the digits held exactly
        {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
        {"0.12345678901234567890123456775", "0.1234567890123456789012345678"},
        {"0.1234567890123456789012345678901", "0.1234567890123456789012345679"},
        {"9.9999999999999999999999999999", "10.000000000000000000000000000"},
        {"7.92281625142643375935439503355", "7.922816251426433759354395034"}, // rounding carries past 2^96
        {"6e-29", "0.0000000000000000000000000001"},
        {"5e-29", "0.0000000000000000000000000000"},
        {"15e-29", "0.0000000000000000000000000002"},
        {"25e-29", "0.0000000000000000000000000002"},
        {"1e-40", "0.0000000000000000000000000000"},
        {"-1e-999999999999", "0.0000000000000000000000000000"},
        {"0e999999999999", "0"},
        {"0." + std::string(200, '1'), "0.1111111111111111111111111111"},
        {"0." + std::string(200, '0') + "7", "0.0000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(D(c.text)), c.expected);
    }
}

TEST(DecimalText, RejectsTextThatIsNotANumber) {
    // The whole text has to match: an optional minus, digits, optionally a point with digits on
    // both sides, then optionally an exponent with digits. Spaces, a leading plus, commas and
    // hexadecimal are refused. Unlike a number that is too large, which saturates, these give no
    // value at all.
    const char* texts[] = {"",    "-",        "+1",    ".5",   "5.",    "-.5", "1e",   "1e+",
                           "e5",  "abc",      " 1",    "1 ",   "1.2.3", "--1", "0x1A", "1,5",
                           "NaN", "Infinity", "1e5.5", "1.5f", "1-",    "1e-", "1ee5"};
    for (const char* text : texts) {
        EXPECT_EQ(Decimal::Parse(text), std::nullopt) << text;
    }
}

TEST(DecimalText, SaturatesNumbersTooLargeForNinetySixBits) {
    struct Case {
        std::string text;
        Decimal expected;
    };
    // ...335.4 in the rounding table comes down to the maximum, but ...335.5 is a tie whose even
    // neighbour is 2^96, one past it, so it saturates. Negative text stops at MinValue instead.
    const Case cases[] = {
        {"1E+30", Decimal::MaxValue},
        {"-1e30", Decimal::MinValue},
        {"79228162514264337593543950336", Decimal::MaxValue},
        {"79228162514264337593543950335.5", Decimal::MaxValue},
        {"1e999999999999", Decimal::MaxValue},
        {std::string(63, '9'), Decimal::MaxValue},
        {"-" + std::string(200, '1') + ".5", Decimal::MinValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text(D(c.text)), Text(c.expected));
    }
}

TEST(DecimalText, PrintsConstantsAndIntegers) {
    EXPECT_EQ(Text(Decimal::Zero), "0");
    EXPECT_EQ(Text(Decimal::One), "1");
    EXPECT_EQ(Text(Decimal::MaxValue), Max);
    EXPECT_EQ(Text(Decimal::MinValue), Min);
    EXPECT_EQ(Text(Decimal()), "0");
    // The smallest signed value has no positive counterpart in its own type, so its magnitude
    // 2147483648 cannot be had by plain negation.
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::int32_t>::min())), "-2147483648");
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::int64_t>::max())), "9223372036854775807");
    EXPECT_EQ(Text(Decimal(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
    EXPECT_EQ(Text(Decimal(-42)), "-42");
}

// ---- arithmetic ----

TEST(DecimalArithmetic, AddAndSubtractTakeTheLargerScale) {
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
        const char* difference;
    };
    // Trailing zeros of the larger scale stay: -1.25 + 0.250 is -1.000. 10 with 28 decimals would
    // need a mantissa of 10^29, above the limit of about 7.9 * 10^28, hence 27 decimals in that
    // case. In the last case the second operand becomes 79228162514264337593543950340 at scale 1,
    // past the limit, yet the difference is just 5 tenths; so rounding must wait until after the
    // operation.
    const Case cases[] = {
        {"1.50", "1", "2.50", "0.50"},
        {"1.5", "1.5", "3.0", "0.0"},
        {"0.1", "0.2", "0.3", "-0.1"},
        {"-1.25", "0.250", "-1.000", "-1.500"},
        {"-2", "-3.5", "-5.5", "1.5"},
        {"18446744073709551615", "1", "18446744073709551616", "18446744073709551614"},
        {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001",
         "0.9999999999999999999999999999"},
        // 29 digits after the point do not fit: rounded to 27 decimals.
        {"10", "0.0000000000000000000000000001", "10.000000000000000000000000000",
         "10.000000000000000000000000000"},
        // Halves at the end of the range round to the even neighbour.
        {"79228162514264337593543950334", "0.5", "79228162514264337593543950334",
         "79228162514264337593543950334"},
        {"79228162514264337593543950333", "0.5", "79228162514264337593543950334",
         "79228162514264337593543950332"},
        // Aligning the scales needs more than 96 bits, yet the difference is small and exact.
        {"7922816251426433759354395033.5", "7922816251426433759354395034", "15845632502852867518708790068",
         "-0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " and " + c.b);
        EXPECT_EQ(Text(D(c.a) + D(c.b)), c.sum);
        EXPECT_EQ(Text(D(c.b) + D(c.a)), c.sum);
        EXPECT_EQ(Text(D(c.a) - D(c.b)), c.difference);
    }
}

TEST(DecimalArithmetic, MultiplicationAddsScalesAndRoundsWhenTooLong) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // Scales add up, so 1.50 * 2 has 2 decimals and 0.00 * 1.5 has 3. 4294967296 is 2^32, and its
    // square 2^64 is the first value that needs a third 32-bit word. Max * 0.5 is exactly
    // ...167.5, a tie that goes to the even ...168. The product of 0.0000000000000000000000000015
    // and 0.1 is 1.5 units of the 28th decimal and becomes 2.
    const Case cases[] = {
        {"1.50", "2", "3.00"},
        {"0.1", "0.1", "0.01"},
        {"-1.5", "2.0", "-3.00"},
        {"1.1", "-1.1", "-1.21"},
        {"0.00", "1.5", "0.000"},
        {"-5", "0", "0"},
        // Exact products that carry across every 32- and 64-bit boundary of the mantissa.
        {"98765432109876", "12345678901234", "1219326311370155158039986984"},
        {"4294967296", "4294967296", "18446744073709551616"},
        {"18446744073709551616", "4294967295", "79228162495817593519834398720"},
        {"18446744073709551615", "4294967295", "79228162495817593515539431425"},
        // Too many digits: rounded back into 96 bits.
        {"12345678901234.56789", "98765432109876.54321", "1219326311370217952237463801.1"},
        {Max, "1.0", Max},
        {Max, "0.5", "39614081257132168796771975168"},
        {"3.3333333333333333333333333333", "3", "10.000000000000000000000000000"},
        // Scale above 28: rounded to 28 decimals, half to even.
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001",
         "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000015", "0.1", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000025", "0.1", "0.0000000000000000000000000002"},
        {"-7922816251426433759.3543950335", "0.0000000000000000000000000001",
         "-0.0000000007922816251426433759"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " * " + c.b);
        EXPECT_EQ(Text(D(c.a) * D(c.b)), c.product);
        EXPECT_EQ(Text(D(c.b) * D(c.a)), c.product);
    }
}

TEST(DecimalArithmetic, DivisionKeepsAsManyDigitsAsFit) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // An exact quotient keeps the scale of a minus the scale of b, at least 0, and gets more
    // decimals only as needed: 6.0 / 2 is 3.0, 0.000 / 0.1 is 0.00, 10 / 4 is 2.5. Otherwise
    // digits are added until the mantissa or the 28 decimals are full. 2 divided by 3 * 10^-28
    // stops at one decimal, since a second would need a mantissa of about 6.7 * 10^29.
    const Case cases[] = {
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"4", "3", "1.3333333333333333333333333333"}, // 29 digits when they fit
        {"1", "-3", "-0.3333333333333333333333333333"},
        {"9", "7", "1.2857142857142857142857142857"},
        {"1", "0.3", "3.3333333333333333333333333333"},
        // Exact quotients: trailing zeros of the extension removed, the natural scale kept.
        {"10", "4", "2.5"},
        {"100", "8", "12.5"},
        {"-7", "2", "-3.5"},
        {"1.00", "1", "1.00"},
        {"6.0", "2", "3.0"},
        {"0.00", "3", "0.00"},
        {"0.000", "0.1", "0.00"},
        {"0", "5", "0"},
        {"1", "0.5", "2"},
        {"10", "0.1", "100"},
        {"3", "0.0000000000000000000000000001", "30000000000000000000000000000"},
        {Max, "7.9228162514264337593543950335", "10000000000000000000000000000"},
        {Max, Max, "1"},
        {"12345678901234567890", "0.987654321", "12499999887343749990.033203125"},
        // A divisor wider than 64 bits.
        {Max, "18446744073709551617", "4294967295.9999999997671693563"},
        {"0.9999999999999999999999999999", "0.9999999999999999999999999998",
         "1.0000000000000000000000000001"},
        {"2", "0.0000000000000000000000000003", "6666666666666666666666666666.7"},
        // Below the finest scale: rounded half to even to 28 decimals, and zeros removed.
        {"1", Max, "0"},
        {"0.0000000000000000000000000001", "3", "0"},
        {"0.0000000000000000000000000001", "2", "0"},
        {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Text(D(c.a) / D(c.b)), c.quotient);
    }
}

// Lets the table below name its operation by a character; any character but + - and * divides.
Decimal Apply(const Decimal& a, char operation, const Decimal& b) {
    switch (operation) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

TEST(DecimalArithmetic, SaturatesWhenTheResultDoesNotFit) {
    struct Case {
        const char* a;
        char operation;
        const char* b;
        const char* expected;
    };
    // The sign of the true result picks the end: Max * -1.1 gives Min. 8 divided by 10^-28 is 8 *
    // 10^28, just above the limit of about 7.9 * 10^28, and saturates, while 3 over the same
    // divisor fits in the division table.
    const Case cases[] = {
        {Max, '+', "1", Max},
        {Max, '+', "0.5", Max}, // rounds up to 2^96
        {Min, '-', "1", Min},
        {Max, '-', Min, Max},
        {Max, '*', "2", Max},
        {Max, '*', "-1.1", Min},
        {"18446744073709551616", '*', "18446744073709551616", Max},
        {Max, '/', "0.5", Max},
        {Min, '/', "0.1", Min},
        {"8", '/', "0.0000000000000000000000000001", Max},
        {"-8", '/', "0.0000000000000000000000000001", Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.operation + " " + c.b);
        EXPECT_EQ(Text(Apply(D(c.a), c.operation, D(c.b))), c.expected);
    }
}

TEST(DecimalArithmetic, DivisionByZeroGivesZero) {
    EXPECT_EQ(Text(D("5") / Decimal::Zero), "0");
    // The zero returned is plain 0, without decimals from either operand.
    EXPECT_EQ(Text(D("-5.5") / D("0.00")), "0");
    EXPECT_EQ(Text(Decimal::Zero / Decimal::Zero), "0");
}

TEST(DecimalArithmetic, TenthsAddUpExactly) {
    Decimal fromText;
    Decimal fromFloat;
    // Summing 0.1f as binary floats would carry its error along. FromFloat rounds 0.1f, about
    // 0.1000000015, to 7 digits and so gets exactly 0.1 each time; ten of them make 1.0, with the
    // scale of the addends.
    for (int i = 0; i < 10; ++i) {
        fromText += D("0.1");
        fromFloat += Decimal::FromFloat(0.1f);
    }
    EXPECT_EQ(Text(fromText), "1.0");
    EXPECT_EQ(Text(fromFloat), "1.0");
    EXPECT_EQ(fromText, Decimal::One);
}

TEST(DecimalArithmetic, CompoundAssignmentMatchesOperators) {
    Decimal value = D("10.5");
    value += D("0.25");
    EXPECT_EQ(Text(value), "10.75");
    // Integers convert to Decimal by themselves here: 10.75 - 11 is -0.25. The scales then add up
    // in -0.25 * -4.0 to give 1.000, and 1.000 / 8 is 0.125.
    value -= 11;
    EXPECT_EQ(Text(value), "-0.25");
    value *= D("-4.0");
    EXPECT_EQ(Text(value), "1.000");
    value /= 8;
    EXPECT_EQ(Text(value), "0.125");
    EXPECT_EQ(Text(-value), "-0.125");
}

// ---- comparison ----

TEST(DecimalCompare, OrdersValuesAcrossScales) {
    struct Case {
        const char* a;
        const char* b;
        std::weak_ordering expected;
    };
    // Equivalent rather than equal, since 1.0 and 1.00 compare the same but print differently. In
    // the last case the second number at scale 1 would exceed 96 bits, so the comparison must not
    // round or overflow while it aligns the scales.
    const Case cases[] = {
        {"1.0", "1.00", std::weak_ordering::equivalent},
        {"0", "-0.000", std::weak_ordering::equivalent},
        {"6508", "6508.0", std::weak_ordering::equivalent},
        {"-1", "0.5", std::weak_ordering::less},
        {"0.0000000000000000000000000001", "0", std::weak_ordering::greater},
        {"-0.0000000000000000000000000001", "0", std::weak_ordering::less},
        {"-2.5", "-2.49", std::weak_ordering::less},
        {"2", "10", std::weak_ordering::less},
        {"1.999999999999999999999999999", "2", std::weak_ordering::less},
        {Max, "7.9228162514264337593543950335", std::weak_ordering::greater},
        {Min, "-79228162514264337593543950334", std::weak_ordering::less},
        {"7922816251426433759354395033.5", "7922816251426433759354395034", std::weak_ordering::less},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const Decimal a = D(c.a);
        const Decimal b = D(c.b);
        EXPECT_EQ(a <=> b, c.expected);
        // 0 <=> less is greater and the reverse, so this expects the opposite order for swapped
        // operands; equivalent stays as it is.
        EXPECT_EQ(b <=> a, 0 <=> c.expected);
        EXPECT_EQ(a == b, c.expected == std::weak_ordering::equivalent);
        EXPECT_EQ(a < b, c.expected == std::weak_ordering::less);
    }
}

TEST(DecimalCompare, ZeroHasNoSign) {
    // The larger scale stays, so this is 0.00 rather than 0, but without a minus.
    const Decimal cancelled = D("-1.50") + D("1.5");
    EXPECT_EQ(Text(cancelled), "0.00");
    EXPECT_EQ(Text(-Decimal::Zero), "0");
    EXPECT_EQ(Text(D("2") * D("-0")), "0");
    EXPECT_EQ(Text(D("-0.4").Round()), "0");
    // Zeros reached by adding, by negating and by parsing, each of which could leave a sign
    // behind.
    for (const Decimal& zero : {cancelled, -Decimal::Zero, D("-0.000")}) {
        EXPECT_TRUE(zero.IsZero());
        EXPECT_EQ(zero.Sign(), 0);
        EXPECT_EQ(zero, Decimal::Zero);
    }
    EXPECT_EQ(D("-0.1").Sign(), -1);
    EXPECT_EQ(D("0.1").Sign(), 1);
    EXPECT_FALSE(D("0.1").IsZero());
}

// ---- rounding ----

TEST(DecimalRounding, ToWholeNumbers) {
    struct Case {
        const char* value;
        const char* truncated;
        const char* floor;
        const char* ceiling;
        const char* rounded;
    };
    // -2.5 shows the directions: Truncate goes towards zero to -2, Floor down to -3, Ceiling up to
    // -2, and Round to the even neighbour -2, whereas -3.5 rounds to -4. Results have no decimals,
    // so 7.00 becomes 7, and -0.5 truncates to 0 with no minus. The smallest positive value still
    // has a ceiling of 1.
    const Case cases[] = {
        {"2.5", "2", "2", "3", "2"},
        {"3.5", "3", "3", "4", "4"},
        {"2.51", "2", "2", "3", "3"},
        {"-2.5", "-2", "-3", "-2", "-2"},
        {"-3.5", "-3", "-4", "-3", "-4"},
        {"-0.5", "0", "-1", "0", "0"},
        {"1.99", "1", "1", "2", "2"},
        {"7", "7", "7", "7", "7"},
        {"7.00", "7", "7", "7", "7"},
        {"0.0000000000000000000000000001", "0", "0", "1", "0"},
        {"7.9228162514264337593543950335", "7", "7", "8", "8"},
        {Max, Max, Max, Max, Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Decimal value = D(c.value);
        EXPECT_EQ(Text(value.Truncate()), c.truncated);
        EXPECT_EQ(Text(value.Floor()), c.floor);
        EXPECT_EQ(Text(value.Ceiling()), c.ceiling);
        EXPECT_EQ(Text(value.Round()), c.rounded);
    }
}

TEST(DecimalRounding, ToDecimalsHalfToEven) {
    struct Case {
        const char* value;
        int decimals;
        const char* rounded;
    };
    // 1.25 and 1.35 are ties that go to the even 1.2 and 1.4; 1.2501 is past the tie and goes to
    // 1.3. Asking for more decimals than there are adds none, so 1.5 to 3 stays 1.5. A count of -1
    // acts as 0, and 99 leaves the value as it is. In the last case the tie carries through all
    // the nines.
    const Case cases[] = {
        {"1.25", 1, "1.2"},
        {"1.35", 1, "1.4"},
        {"1.2501", 1, "1.3"},
        {"-1.25", 1, "-1.2"},
        {"2.50", 1, "2.5"},
        {"1.005", 2, "1.00"},
        {"1.5", 3, "1.5"},
        {"0.12345", 28, "0.12345"},
        {"1.5", -1, "2"},
        {"0.12345", 99, "0.12345"},
        {"0.9999999999999999999999999995", 27, "1.000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(Text(D(c.value).Round(c.decimals)), c.rounded);
    }
}

// ---- conversions ----

TEST(DecimalConversion, FromFloatKeepsSevenSignificantDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // The float is rounded to 7 significant digits: 12.345678f becomes 12.34568, and 16777216
    // becomes 16777220 although the float holds it exactly. A value below half of the 28th decimal
    // becomes 0; infinity and values that are too large saturate, and NaN gives 0.
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1"},
        {0.5f, "0.5"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {12.345678f, "12.34568"},
        {1e-8f, "0.00000001"},
        {16777216.0f, "16777220"},
        {123456789.0f, "123456800"},
        {1e-28f, "0.0000000000000000000000000001"},
        {1.5e-30f, "0"},
        {-0.0f, "0"},
        {7.9e28f, "79000000000000000000000000000"},
        {3.4e38f, Max},
        {-std::numeric_limits<float>::infinity(), Min},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Text(Decimal::FromFloat(c.value)), c.expected);
    }
}

TEST(DecimalConversion, FromDoubleKeepsFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    // 0.1 + 0.2 is about 0.30000000000000004 as a double; 15 digits cut that tail off and leave
    // 0.3. 1234567890123456789 keeps 123456789012346 and fills up with zeros.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123.456, "123.456"},
        {-1.5, "-1.5"},
        {1e15, "1000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {1e-28, "0.0000000000000000000000000001"},
        {1e-30, "0"},
        {7.9e28, "79000000000000000000000000000"},
        {1e29, Max},
        {-1e300, Min},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Text(Decimal::FromDouble(c.value)), c.expected);
    }
}

TEST(DecimalConversion, ToIntegersTruncateAndSaturate) {
    constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* value;
        std::int64_t int32;
        std::int64_t int64;
    };
    // Fractions are dropped towards zero, and each width saturates by itself: 2147483648 stops at
    // the 32-bit maximum yet passes unchanged to 64 bits.
    const Case cases[] = {
        {"2.9", 2, 2},
        {"-2.9", -2, -2},
        {"0.999", 0, 0},
        {"2147483647.9", Int32Max, 2147483647},
        {"2147483648", Int32Max, 2147483648},
        {"-2147483648.5", Int32Min, -2147483648},
        {"-2147483649", Int32Min, -2147483649},
        {"9223372036854775807.99", Int32Max, Int64Max},
        {"9223372036854775808", Int32Max, Int64Max},
        {"-9223372036854775808", Int32Min, Int64Min},
        {"-9223372036854775809", Int32Min, Int64Min},
        {Max, Int32Max, Int64Max},
        {Min, Int32Min, Int64Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(D(c.value).ToInt32(), c.int32);
        EXPECT_EQ(D(c.value).ToInt64(), c.int64);
    }
}

TEST(DecimalConversion, ToDoubleAndFloat) {
    struct Case {
        const char* value;
        double expected;
    };
    const Case cases[] = {
        {"0.1", 0.1},
        {"1.50", 1.5},
        {"-2.5", -2.5},
        {"123456789.123456789", 123456789.123456789},
        {"0.0000000000000000000000000001", 1e-28},
        {Max, 79228162514264337593543950335.0},
        {"-18446744073709551616", -18446744073709551616.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Allows 4 units in the last place, since a double cannot hold 28 or 29 decimal digits
        // exactly.
        EXPECT_DOUBLE_EQ(D(c.value).ToDouble(), c.expected);
        EXPECT_FLOAT_EQ(D(c.value).ToFloat(), static_cast<float>(c.expected));
    }
    // Compared exactly: 0.1f becomes 0.1, and the nearest float to that is 0.1f again.
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToFloat(), 0.1f);
}

// ---- log ----

TEST(DecimalLog, ReportsEveryFallbackOnStderr) {
    // Capture has to start before the operation and ends when the text is fetched, so each step
    // opens its own. The operations run for their log text, and their results are dropped.
    testing::internal::CaptureStderr();
    (void)(Decimal::MaxValue + Decimal::One);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Decimal overflow in addition"), std::string::npos);

    testing::internal::CaptureStderr();
    (void)(Decimal::One / Decimal::Zero);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Decimal division by zero"), std::string::npos);

    testing::internal::CaptureStderr();
    (void)Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NaN"), std::string::npos);

    testing::internal::CaptureStderr();
    (void)Decimal::MaxValue.ToInt32();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Decimal overflow converting"), std::string::npos);

    testing::internal::CaptureStderr();
    (void)(D("1.5") + D("2.25"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an ordinary sum logs nothing";
}

} // namespace
