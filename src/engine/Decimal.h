#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// An exact decimal amount (money and every other prop amount) that behaves like .NET's
// System.Decimal, which the game's rules and saves were first built on: a 96-bit mantissa, a sign
// and a scale of 0..28 decimals, value = mantissa / 10^scale, 28 to 29 significant digits.
//
// The scale is kept the .NET way: "1.50" stays 1.50, + and - take the larger scale, * adds the
// scales, / gives as many digits as fit with trailing zeros removed (an exact quotient keeps the
// natural scale: 1.00 / 1 = 1.00). Whenever a result has more digits than fit it is rounded half to
// even.
//
// Where .NET throws, this type carries on, because an exception in the middle of the game would lose
// the player's progress: a result too large for 96 bits saturates at MaxValue or MinValue, a
// division by zero gives 0, a NaN converts to 0, and each logs one line to stderr.
class Decimal {
    __extension__ typedef unsigned __int128 Mantissa;

public:
    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MaxValue; // 79228162514264337593543950335
    static const Decimal MinValue; // -79228162514264337593543950335

    constexpr Decimal() = default;

    // Any integer converts exactly, with scale 0.
    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Decimal(T value) noexcept
        : m_Mantissa(std::cmp_less(value, 0) ? Mantissa{0} - static_cast<Mantissa>(value)
                                             : static_cast<Mantissa>(value)),
          m_Negative(std::cmp_less(value, 0)) {}

    // Like .NET's (decimal) casts: rounded to 7 (float) or 15 (double) significant digits, trailing
    // zeros removed, so 0.1f becomes exactly 0.1.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    // Reads the raw text of a JSON number exactly, keeping its scale ("6508.0" has one decimal).
    // Digits beyond what fits are rounded half to even. nullopt when the text is not a number.
    static std::optional<Decimal> Parse(std::string_view text);

    // Invariant text as .NET prints it: "-1.50", "0.001", "6508"; never an exponent.
    std::string ToString() const;
    // As the JSON writer puts a decimal in a save: ToString() with ".0" added to a whole number.
    std::string ToJsonText() const;

    Decimal operator-() const { return Decimal(m_Mantissa, m_Scale, !m_Negative); }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // Compares values, not spellings: 1.0 == 1.00 (hence a weak ordering).
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // Whole numbers (scale 0): toward zero, toward minus infinity, toward plus infinity.
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    // Half to even at `decimals` places (clamped to 0..28); a value with fewer decimals is unchanged.
    Decimal Round(int decimals = 0) const;

    // Truncated toward zero; a value outside the range saturates (and logs).
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const;

    bool IsZero() const { return m_Mantissa == 0; }
    int Sign() const { return IsZero() ? 0 : (m_Negative ? -1 : 1); }

private:
    struct Arithmetic; // the algorithms, in Decimal.cpp

    // Zero is never negative, so -0 prints "0" and needs no special case anywhere else.
    constexpr Decimal(Mantissa mantissa, int scale, bool negative)
        : m_Mantissa(mantissa), m_Scale(static_cast<std::uint8_t>(scale)),
          m_Negative(negative && mantissa != 0) {}

    Mantissa m_Mantissa = 0; // below 2^96
    std::uint8_t m_Scale = 0;
    bool m_Negative = false;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MaxValue{(Mantissa{1} << 96) - 1, 0, false};
inline constexpr Decimal Decimal::MinValue{(Mantissa{1} << 96) - 1, 0, true};

} // namespace engine
