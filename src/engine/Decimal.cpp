#include "engine/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

constexpr int MaxScale = 28;
constexpr UInt128 MaxMantissa = (UInt128{1} << 96) - 1;
// Significant digits of a parsed text held exactly; later ones only decide a tie in the rounding. 58
// held digits always lose at least 29 on the way into 96 bits, so the rounding digit is held, and
// 10^58 still fits in a Wide.
constexpr int MaxHeldDigits = 58;

constexpr std::array<UInt128, MaxScale + 1> PowersOfTen = [] {
    std::array<UInt128, MaxScale + 1> powers{};
    UInt128 power = 1;
    for (UInt128& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Exact binary values of the decimal literals, as .NET's conversions from float and double use them.
constexpr std::array<double, MaxScale + 1> DoublePowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14,
    1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

UInt128 Pow10(int exponent) {
    return PowersOfTen[static_cast<std::size_t>(exponent)];
}

// An unsigned 256-bit integer: room for the product of two mantissas and for a mantissa moved to a
// scale 28 places finer, before the result is rounded back into 96 bits.
class Wide {
public:
    Wide() = default;
    explicit Wide(UInt128 value) : m_Limbs{Low(value), High(value), 0, 0} {}

    static Wide Product(UInt128 a, UInt128 b) {
        const std::array<std::uint64_t, 2> x{Low(a), High(a)};
        const std::array<std::uint64_t, 2> y{Low(b), High(b)};
        Wide product;
        for (std::size_t i = 0; i < 2; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < 2; ++j) {
                const UInt128 sum = UInt128{x[i]} * y[j] + product.m_Limbs[i + j] + carry;
                product.m_Limbs[i + j] = Low(sum);
                carry = High(sum);
            }
            product.m_Limbs[i + 2] = carry;
        }
        return product;
    }

    // *this = *this * factor + addend; the caller keeps the result below 2^256.
    void MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
        std::uint64_t carry = addend;
        for (std::uint64_t& limb : m_Limbs) {
            const UInt128 sum = UInt128{limb} * factor + carry;
            limb = Low(sum);
            carry = High(sum);
        }
    }

    // Divides in place and returns the remainder.
    std::uint64_t DivideBy(std::uint64_t divisor) {
        std::uint64_t remainder = 0;
        for (auto limb = m_Limbs.rbegin(); limb != m_Limbs.rend(); ++limb) {
            const UInt128 part = (UInt128{remainder} << 64) | *limb;
            *limb = static_cast<std::uint64_t>(part / divisor);
            remainder = static_cast<std::uint64_t>(part % divisor);
        }
        return remainder;
    }

    int BitLength() const {
        for (std::size_t i = m_Limbs.size(); i-- > 0;) {
            if (m_Limbs[i] != 0) {
                return static_cast<int>(64 * i) + std::bit_width(m_Limbs[i]);
            }
        }
        return 0;
    }

    bool IsZero() const { return BitLength() == 0; }
    bool FitsInMantissa() const { return BitLength() <= 96; }
    UInt128 Low128() const { return (UInt128{m_Limbs[1]} << 64) | m_Limbs[0]; }

    friend Wide operator+(const Wide& a, const Wide& b) {
        Wide sum;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < sum.m_Limbs.size(); ++i) {
            const UInt128 part = UInt128{a.m_Limbs[i]} + b.m_Limbs[i] + carry;
            sum.m_Limbs[i] = Low(part);
            carry = High(part);
        }
        return sum;
    }

    // Requires a >= b.
    friend Wide operator-(const Wide& a, const Wide& b) {
        Wide difference;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < difference.m_Limbs.size(); ++i) {
            const UInt128 part = UInt128{a.m_Limbs[i]} - b.m_Limbs[i] - borrow;
            difference.m_Limbs[i] = Low(part);
            borrow = High(part) != 0 ? 1 : 0;
        }
        return difference;
    }

    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        return std::lexicographical_compare_three_way(a.m_Limbs.rbegin(), a.m_Limbs.rend(),
                                                      b.m_Limbs.rbegin(), b.m_Limbs.rend());
    }

private:
    static std::uint64_t Low(UInt128 value) { return static_cast<std::uint64_t>(value); }
    static std::uint64_t High(UInt128 value) { return static_cast<std::uint64_t>(value >> 64); }

    std::array<std::uint64_t, 4> m_Limbs{}; // least significant first
};

// Cuts decimal digits off a number and remembers enough of them to round the rest half to even.
class DigitDropper {
public:
    explicit DigitDropper(bool nonZeroBelow) : m_NonZeroBelow(nonZeroBelow) {}

    void Drop(Wide& value, int count) {
        while (count > 0) {
            const int chunk = std::min(count, 19); // 10^19 still fits in 64 bits
            m_NonZeroBelow = m_NonZeroBelow || m_LastRemainder != 0;
            m_LastDivisor = static_cast<std::uint64_t>(Pow10(chunk));
            m_LastRemainder = value.DivideBy(m_LastDivisor);
            count -= chunk;
        }
    }

    bool ShouldRoundUp(bool keptIsOdd) const {
        if (m_LastDivisor == 1) {
            return false; // nothing was dropped
        }
        const std::uint64_t half = m_LastDivisor / 2;
        if (m_LastRemainder != half) {
            return m_LastRemainder > half;
        }
        return m_NonZeroBelow || keptIsOdd;
    }

private:
    std::uint64_t m_LastRemainder = 0;
    std::uint64_t m_LastDivisor = 1;
    bool m_NonZeroBelow;
};

// The quotient of two mantissas, extended digit group by digit group.
struct LongDivision {
    UInt128 quotient;
    UInt128 remainder;
    UInt128 divisor;
    int scale;

    // Appends `count` (at most 9, which keeps both products below 2^126) more decimal digits to the
    // quotient when they fit in 96 bits.
    bool TryAppendDigits(int count) {
        const UInt128 factor = Pow10(count);
        const UInt128 widened = remainder * factor;
        const UInt128 extended = quotient * factor + widened / divisor;
        if (extended > MaxMantissa) {
            return false;
        }
        quotient = extended;
        remainder = widened % divisor;
        scale += count;
        return true;
    }
};

// The pieces of a JSON number: -?digits(.digits)?([eE][+-]?digits)?
struct NumberText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

std::string_view TakeDigits(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        ++position;
    }
    return text.substr(start, position - start);
}

bool TakeChar(std::string_view text, std::size_t& position, std::string_view choices) {
    if (position < text.size() && choices.find(text[position]) != std::string_view::npos) {
        ++position;
        return true;
    }
    return false;
}

std::optional<NumberText> SplitNumberText(std::string_view text) {
    NumberText number;
    std::size_t position = 0;
    number.negative = TakeChar(text, position, "-");
    number.integerDigits = TakeDigits(text, position);
    if (number.integerDigits.empty()) {
        return std::nullopt;
    }
    if (TakeChar(text, position, ".")) {
        number.fractionDigits = TakeDigits(text, position);
        if (number.fractionDigits.empty()) {
            return std::nullopt;
        }
    }
    if (TakeChar(text, position, "eE")) {
        const bool negativeExponent = TakeChar(text, position, "-");
        if (!negativeExponent) {
            TakeChar(text, position, "+");
        }
        const std::string_view exponentDigits = TakeDigits(text, position);
        if (exponentDigits.empty()) {
            return std::nullopt;
        }
        // Any exponent past a billion means the same (zero or overflow), so stop counting there.
        constexpr std::int64_t ExponentLimit = 1'000'000'000;
        for (char digit : exponentDigits) {
            number.exponent = std::min(number.exponent * 10 + (digit - '0'), ExponentLimit);
        }
        if (negativeExponent) {
            number.exponent = -number.exponent;
        }
    }
    if (position != text.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

struct Decimal::Arithmetic {
    enum class Rounding { TowardZero, HalfEven, Floor, Ceiling };

    static Decimal Saturated(bool negative, const char* operation) {
        std::fprintf(stderr, "Decimal overflow in %s: result saturated to %s\n", operation,
                     (negative ? MinValue : MaxValue).ToString().c_str());
        return negative ? MinValue : MaxValue;
    }

    // The nearest decimal to magnitude / 10^scale (scale >= 0) with the largest scale that fits:
    // digits are dropped only while the scale is above 28 or the mantissa needs more than 96 bits.
    // `nonZeroBelow` tells that digits below `magnitude` were already cut off and were not all zero.
    static Decimal RoundToFit(Wide magnitude, int scale, bool negative, bool nonZeroBelow,
                              const char* operation) {
        int drop = std::max(scale - MaxScale, 0);
        if (const int bits = magnitude.BitLength(); bits > 96) {
            // A lower bound for the digits above 96 bits (77/256 is just under log10(2)).
            drop = std::max(drop, (bits - 97) * 77 / 256);
        }
        if (drop > scale) {
            return Saturated(negative, operation);
        }
        DigitDropper dropper(nonZeroBelow);
        dropper.Drop(magnitude, drop);
        scale -= drop;
        while (!magnitude.FitsInMantissa()) {
            if (scale == 0) {
                return Saturated(negative, operation);
            }
            dropper.Drop(magnitude, 1);
            --scale;
        }
        UInt128 mantissa = magnitude.Low128();
        if (dropper.ShouldRoundUp((mantissa & 1) != 0)) {
            ++mantissa;
        }
        if (mantissa > MaxMantissa) {
            // Rounding carried to exactly 2^96, so one more digit has to go; 2^96 / 10 ends in .6.
            if (scale == 0) {
                return Saturated(negative, operation);
            }
            mantissa = mantissa / 10 + 1;
            --scale;
        }
        return Decimal(mantissa, scale, negative);
    }

    static Decimal WithoutTrailingZeros(UInt128 mantissa, int scale, bool negative) {
        while (scale > 0 && mantissa % 10 == 0) {
            mantissa /= 10;
            --scale;
        }
        return Decimal(mantissa, scale, negative);
    }

    static Decimal Add(const Decimal& a, const Decimal& b, bool subtract) {
        const char* operation = subtract ? "subtraction" : "addition";
        const int scale = std::max(a.m_Scale, b.m_Scale);
        const Wide x = Wide::Product(a.m_Mantissa, Pow10(scale - a.m_Scale));
        const Wide y = Wide::Product(b.m_Mantissa, Pow10(scale - b.m_Scale));
        const bool bNegative = b.m_Negative != subtract;
        if (a.m_Negative == bNegative) {
            return RoundToFit(x + y, scale, a.m_Negative, false, operation);
        }
        if (x >= y) {
            return RoundToFit(x - y, scale, a.m_Negative, false, operation);
        }
        return RoundToFit(y - x, scale, bNegative, false, operation);
    }

    static Decimal Divide(const Decimal& a, const Decimal& b) {
        const bool negative = a.m_Negative != b.m_Negative;
        if (b.IsZero()) {
            std::fprintf(stderr, "Decimal division by zero (%s / 0): result set to 0\n",
                         a.ToString().c_str());
            return Zero;
        }
        LongDivision division{a.m_Mantissa / b.m_Mantissa, a.m_Mantissa % b.m_Mantissa, b.m_Mantissa,
                              a.m_Scale - b.m_Scale};
        // A divisor with more decimals than the dividend: the quotient needs at least scale 0.
        while (division.scale < 0) {
            if (!division.TryAppendDigits(std::min(9, -division.scale))) {
                return Saturated(negative, "division");
            }
        }
        if (division.remainder == 0) {
            return Decimal(division.quotient, division.scale, negative);
        }
        while (division.remainder != 0 && division.scale < MaxScale) {
            const int wanted = std::min(9, MaxScale - division.scale);
            int step = wanted;
            while (step > 0 && !division.TryAppendDigits(step)) {
                --step;
            }
            if (step < wanted) {
                break; // the quotient is full
            }
        }
        // The quotient is as long as it can be; hand its next digit, and whether anything follows that,
        // to the common rounding, which drops exactly that digit.
        const UInt128 widened = division.remainder * 10;
        Wide extended(division.quotient);
        extended.MultiplyAdd(10, static_cast<std::uint64_t>(widened / division.divisor));
        const Decimal rounded =
            RoundToFit(extended, division.scale + 1, negative, widened % division.divisor != 0, "division");
        return WithoutTrailingZeros(rounded.m_Mantissa, rounded.m_Scale, rounded.m_Negative);
    }

    static std::optional<Decimal> Parse(std::string_view text) {
        const std::optional<NumberText> number = SplitNumberText(text);
        if (!number) {
            return std::nullopt;
        }
        Wide magnitude;
        int heldDigits = 0; // counted from the first non-zero digit
        std::int64_t droppedDigits = 0;
        bool nonZeroDropped = false;
        const auto takeDigit = [&](char character) {
            const auto digit = static_cast<std::uint64_t>(character - '0');
            if (heldDigits < MaxHeldDigits) {
                magnitude.MultiplyAdd(10, digit);
                heldDigits += (heldDigits > 0 || digit != 0) ? 1 : 0;
            } else {
                ++droppedDigits;
                nonZeroDropped = nonZeroDropped || digit != 0;
            }
        };
        std::ranges::for_each(number->integerDigits, takeDigit);
        std::ranges::for_each(number->fractionDigits, takeDigit);

        std::int64_t scale =
            static_cast<std::int64_t>(number->fractionDigits.size()) - number->exponent - droppedDigits;
        if (magnitude.IsZero()) {
            return Decimal(0, static_cast<int>(std::clamp<std::int64_t>(scale, 0, MaxScale)), false);
        }
        if (scale > MaxScale + MaxHeldDigits) {
            return Decimal(0, MaxScale, false); // rounds to zero even at the finest scale
        }
        while (scale < 0 && magnitude.FitsInMantissa()) {
            const int step = static_cast<int>(std::min<std::int64_t>(-scale, 19));
            magnitude.MultiplyAdd(static_cast<std::uint64_t>(Pow10(step)), 0);
            scale += step;
        }
        if (scale < 0) {
            return Saturated(number->negative, "parsing");
        }
        return RoundToFit(magnitude, static_cast<int>(scale), number->negative, nonZeroDropped, "parsing");
    }

    // .NET's conversion from float and double, step by step, so that amounts computed from float
    // attributes come out digit for digit as in the original game.
    static Decimal FromBinary(double value, int binaryExponent, int digits, const char* operation) {
        if (std::isnan(value)) {
            std::fprintf(stderr, "Decimal NaN in %s: result set to 0\n", operation);
            return Zero;
        }
        const bool negative = std::signbit(value);
        if (binaryExponent > 96) {
            return Saturated(negative, operation); // at least 2^96, or infinite
        }
        if (binaryExponent < -94) {
            return Zero; // below 2^-95: rounds to zero even at scale 28
        }
        // Scale to an integer of `digits` digits; the power of ten is estimated from the binary
        // exponent (19728 / 65536 is about log10(2)) and corrected once.
        double scaled = std::fabs(value);
        int power = (digits - 1) - ((binaryExponent * 19728) >> 16);
        if (power >= 0) {
            power = std::min(power, MaxScale);
            scaled *= DoublePowersOfTen[static_cast<std::size_t>(power)];
        } else if (power != -1 || scaled >= DoublePowersOfTen[static_cast<std::size_t>(digits)]) {
            scaled /= DoublePowersOfTen[static_cast<std::size_t>(-power)];
        } else {
            power = 0;
        }
        if (scaled < DoublePowersOfTen[static_cast<std::size_t>(digits - 1)] && power < MaxScale) {
            scaled *= 10;
            ++power;
        }
        const auto rounded = static_cast<std::uint64_t>(std::nearbyint(scaled)); // half to even
        if (power < 0) {
            // The value is below 2^96, so its rounded digits times 10^-power stay within 96 bits.
            return Decimal(UInt128{rounded} * Pow10(-power), 0, negative);
        }
        return WithoutTrailingZeros(rounded, power, negative);
    }

    static Decimal Rescale(const Decimal& value, int scale, Rounding rounding) {
        if (scale >= value.m_Scale) {
            return value;
        }
        const UInt128 divisor = Pow10(value.m_Scale - scale);
        UInt128 mantissa = value.m_Mantissa / divisor;
        const UInt128 remainder = value.m_Mantissa % divisor;
        if (remainder != 0 && AwayFromZero(rounding, value.m_Negative, remainder, divisor, mantissa)) {
            ++mantissa;
        }
        return Decimal(mantissa, scale, value.m_Negative);
    }

    static bool AwayFromZero(Rounding rounding, bool negative, UInt128 remainder, UInt128 divisor,
                             UInt128 kept) {
        switch (rounding) {
        case Rounding::TowardZero:
            return false;
        case Rounding::HalfEven:
            return remainder * 2 > divisor || (remainder * 2 == divisor && (kept & 1) != 0);
        case Rounding::Floor:
            return negative;
        case Rounding::Ceiling:
            return !negative;
        }
        return false;
    }

    static std::int64_t ToInteger(const Decimal& value, std::int64_t lowest, std::int64_t highest,
                                  const char* typeName) {
        const UInt128 magnitude = value.m_Mantissa / Pow10(value.m_Scale);
        const UInt128 limit = value.m_Negative ? static_cast<UInt128>(-static_cast<Int128>(lowest))
                                               : static_cast<UInt128>(highest);
        if (magnitude > limit) {
            std::fprintf(stderr, "Decimal overflow converting %s to %s: result saturated\n",
                         value.ToString().c_str(), typeName);
            return value.m_Negative ? lowest : highest;
        }
        const Int128 magnitudeSigned = static_cast<Int128>(magnitude);
        return static_cast<std::int64_t>(value.m_Negative ? -magnitudeSigned : magnitudeSigned);
    }
};

Decimal Decimal::FromFloat(float value) {
    const auto biasedExponent = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF);
    return Arithmetic::FromBinary(value, biasedExponent - 126, 7, "conversion from float");
}

Decimal Decimal::FromDouble(double value) {
    const auto biasedExponent = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7FF);
    return Arithmetic::FromBinary(value, biasedExponent - 1022, 15, "conversion from double");
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    return Arithmetic::Parse(text);
}

std::string Decimal::ToString() const {
    std::array<char, 32> digits{}; // least significant first; 29 digits at most
    std::size_t count = 0;
    Mantissa rest = m_Mantissa;
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    while (count <= m_Scale) {
        digits[count++] = '0'; // the "0.00" in front of a small fraction
    }
    std::string text = m_Negative ? "-" : "";
    for (std::size_t i = count; i-- > 0;) {
        text += digits[i];
        if (i == m_Scale && i > 0) {
            text += '.';
        }
    }
    return text;
}

std::string Decimal::ToJsonText() const {
    std::string text = ToString();
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    return Decimal::Arithmetic::Add(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return Decimal::Arithmetic::Add(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return Decimal::Arithmetic::RoundToFit(Wide::Product(a.m_Mantissa, b.m_Mantissa), a.m_Scale + b.m_Scale,
                                           a.m_Negative != b.m_Negative, false, "multiplication");
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    return Decimal::Arithmetic::Divide(a, b);
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.m_Negative != b.m_Negative) {
        return a.m_Negative ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    const int scale = std::max(a.m_Scale, b.m_Scale);
    const std::strong_ordering magnitude = Wide::Product(a.m_Mantissa, Pow10(scale - a.m_Scale)) <=>
                                           Wide::Product(b.m_Mantissa, Pow10(scale - b.m_Scale));
    return a.m_Negative ? 0 <=> magnitude : magnitude;
}

Decimal Decimal::Truncate() const {
    return Arithmetic::Rescale(*this, 0, Arithmetic::Rounding::TowardZero);
}

Decimal Decimal::Floor() const {
    return Arithmetic::Rescale(*this, 0, Arithmetic::Rounding::Floor);
}

Decimal Decimal::Ceiling() const {
    return Arithmetic::Rescale(*this, 0, Arithmetic::Rounding::Ceiling);
}

Decimal Decimal::Round(int decimals) const {
    return Arithmetic::Rescale(*this, std::clamp(decimals, 0, MaxScale), Arithmetic::Rounding::HalfEven);
}

std::int32_t Decimal::ToInt32() const {
    return static_cast<std::int32_t>(Arithmetic::ToInteger(
        *this, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "int32"));
}

std::int64_t Decimal::ToInt64() const {
    return Arithmetic::ToInteger(*this, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(), "int64");
}

// Computed as .NET does (the 64-bit halves summed in double), so converted amounts match its values.
double Decimal::ToDouble() const {
    const double mantissa = static_cast<double>(static_cast<std::uint64_t>(m_Mantissa)) +
                            static_cast<double>(static_cast<std::uint64_t>(m_Mantissa >> 64)) * 0x1p64;
    const double magnitude = mantissa / DoublePowersOfTen[m_Scale];
    return m_Negative ? -magnitude : magnitude;
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

} // namespace engine
