#pragma once

#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

namespace rivo {

// An exact currency amount: a 64-bit count of ten-thousandths of a yen, as the ledger's
// fixed-point money fields hold it. Sums and balances never pass through a double.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t raw) { return Money(raw); }
    static constexpr Money fromYen(std::int64_t yen) { return Money(yen * kScale); }
    // Nearest ten-thousandth, halves away from zero; for values that arrive as doubles
    // (a REAL column, a SUM over mixed column values).
    static Money fromDouble(double value);
    // Exact parse of "1234", "-1,234.5", "１２３" (full-width digits); nullopt when not a number.
    static std::optional<Money> parse(const QString& text);
    // Reads a stored value; Null and unreadable values give nullopt.
    static std::optional<Money> fromVariant(const QVariant& value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / kScale; }
    bool isZero() const { return m_raw == 0; }
    bool isWhole() const { return m_raw % kScale == 0; }
    // Whole yen, truncated toward zero.
    std::int64_t wholeYen() const { return m_raw / kScale; }
    // The bound value for a NUMERIC column: an integer when whole, else a double to 4 places.
    QVariant toVariant() const;
    // "1234" or "1234.5" (no grouping, no trailing zeros).
    QString toPlainString() const;

    constexpr Money operator-() const { return Money(-m_raw); }
    constexpr Money& operator+=(Money o) { m_raw += o.m_raw; return *this; }
    constexpr Money& operator-=(Money o) { m_raw -= o.m_raw; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.m_raw + b.m_raw); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.m_raw - b.m_raw); }
    friend constexpr Money operator*(Money a, std::int64_t n) { return Money(a.m_raw * n); }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

}  // namespace rivo
