#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace rivo {

// A decimal number kept as its digits, of any size: typed or stored text, doubles and
// integers become one, are rounded once to the places wanted and only then turned into a
// fixed-point integer, so no binary fraction or 64-bit overflow comes in between.
class DecimalText {
public:
    constexpr DecimalText() = default;
    // "1234", "-1,234.5", "１２３", "\1,000": full-width digits, signs and points, thousands
    // separators, blanks and yen marks are allowed; nullopt when the text is no number.
    static std::optional<DecimalText> parse(const QString& text);
    // The shortest decimal that reads back as the same double, the decimal the value was
    // written as; nullopt for infinities and NaN.
    static std::optional<DecimalText> fromDouble(double value);
    // value ÷ 10^places, exactly.
    static DecimalText fromScaled(std::int64_t value, int places);

    // Rounded to `places` decimals, halves away from zero.
    DecimalText rounded(int places) const;
    // value × 10^places rounded to a whole number as rounded() does; nullopt beyond
    // ±(2^63 − 1), so the result always has a negation.
    std::optional<std::int64_t> toScaled(int places) const;

    // A zero never carries a sign.
    [[nodiscard]] bool isNegative() const { return m_negative; }
    [[nodiscard]] bool isZero() const { return m_whole.isEmpty() && m_fraction.isEmpty(); }
    // Digits before the point without leading zeros ("" for none); digits after it without
    // trailing zeros.
    const QString& whole() const { return m_whole; }
    const QString& fraction() const { return m_fraction; }
    // "1234", "-0.5": no grouping, no trailing zeros.
    QString toString() const;

private:
    DecimalText(bool negative, QString whole, QString fraction);

    bool m_negative = false;
    QString m_whole;
    QString m_fraction;
};

}  // namespace rivo
