#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

namespace rivo {

class DecimalText;

// An exact currency amount: a 64-bit count of ten-thousandths of a yen, as the ledger's
// fixed-point money fields hold it. Sums and balances never pass through a double. Line
// quantities are kept in it too, to the same four places.
//
// Limits: an amount lies within ±max(), ±(2^63 − 1) ten-thousandths, so every amount has a
// negation. What can refuse (parse, fromVariant, fromDecimal) refuses a value beyond that;
// every other conversion and all arithmetic saturate at the nearest limit and never wrap.
// A shop's amounts stay many orders of magnitude below, and the limit checks of the
// screens and of RoundAmount treat a saturated value as over their own, smaller limits.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;
    static constexpr std::int64_t kMaxRaw = INT64_MAX;

    constexpr Money() = default;
    static constexpr Money max() { return Money(kMaxRaw); }
    static constexpr Money fromRaw(std::int64_t raw) { return saturated(raw); }
    static constexpr Money fromYen(std::int64_t yen) { return saturated(Wide(yen) * kScale); }
    // The value rounded to ten-thousandths, halves away from zero.
    static std::optional<Money> fromDecimal(const DecimalText& value);
    // Exact parse of "1234", "-1,234.5", "１２３" (full-width digits); nullopt when not a number.
    static std::optional<Money> parse(const QString& text);
    // Reads a stored value; Null and unreadable values give nullopt. A REAL is taken as the
    // decimal it was written as and rounded once to the nearest ten-thousandth, halves away
    // from zero.
    static std::optional<Money> fromVariant(const QVariant& value);

    constexpr std::int64_t raw() const { return m_raw; }
    [[nodiscard]] bool isZero() const { return m_raw == 0; }
    [[nodiscard]] bool isWhole() const { return m_raw % kScale == 0; }
    // Whole yen, truncated toward zero.
    std::int64_t wholeYen() const { return m_raw / kScale; }
    // The bound value for a NUMERIC column: an integer when whole, else the REAL the column
    // would store the decimal as (it reads back as the same decimal).
    QVariant toVariant() const;
    // "1234" or "1234.5" (no grouping, no trailing zeros).
    QString toPlainString() const;

    constexpr Money operator-() const { return Money(-m_raw); }
    constexpr Money& operator+=(Money o) { return *this = *this + o; }
    constexpr Money& operator-=(Money o) { return *this = *this - o; }
    friend constexpr Money operator+(Money a, Money b) {
        return saturated(Wide(a.m_raw) + b.m_raw);
    }
    friend constexpr Money operator-(Money a, Money b) {
        return saturated(Wide(a.m_raw) - b.m_raw);
    }
    friend constexpr Money operator*(Money a, std::int64_t n) {
        return saturated(Wide(a.m_raw) * n);
    }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    using Wide = __int128;

    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    static constexpr Money saturated(Wide raw) {
        return Money(raw > kMaxRaw ? kMaxRaw : raw < -kMaxRaw ? -kMaxRaw : std::int64_t(raw));
    }

    std::int64_t m_raw = 0;
};

}  // namespace rivo
