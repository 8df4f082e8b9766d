/*
 * Converts Money to and from decimals, text and variants. Text and floating-point values go
 * through DecimalText, which rounds them once; integer variants are checked against the limit and
 * scaled directly.
 */
#include "platform/types/money.h"

#include "platform/types/decimaltext.h"

namespace rivo {

std::optional<Money> Money::fromDecimal(const DecimalText& value) {
    // Four places match kScale: 12.34565 becomes 123457.
    const auto raw = value.toScaled(4);
    if (!raw) return std::nullopt;
    return Money(*raw);
}

std::optional<Money> Money::parse(const QString& text) {
    const auto decimal = DecimalText::parse(text);
    if (!decimal) return std::nullopt;
    return fromDecimal(*decimal);
}

std::optional<Money> Money::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            const auto decimal = DecimalText::fromDouble(value.toDouble());
            return decimal ? fromDecimal(*decimal) : std::nullopt;
        }
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            // A yen count beyond the limit is refused, as its text would be.
            constexpr qulonglong limit = qulonglong(kMaxRaw / kScale);
            // An unsigned 64-bit value is exempt from the sign test, because a large one would
            // turn negative in toLongLong.
            const bool negative = value.typeId() != QMetaType::ULongLong && value.toLongLong() < 0;
            const qulonglong magnitude =
                negative ? 0 - qulonglong(value.toLongLong()) : value.toULongLong();
            // Past this check the magnitude fits a signed integer and fromYen cannot saturate.
            if (magnitude > limit) return std::nullopt;
            return fromYen(negative ? -qlonglong(magnitude) : qlonglong(magnitude));
        }
        default:
            return parse(value.toString());
    }
}

QVariant Money::toVariant() const {
    // A raw 12340000 is bound as the integer 1234, a raw 12345000 as the double 1234.5.
    if (isWhole()) return QVariant(static_cast<qlonglong>(m_raw / kScale));
    return QVariant(double(m_raw) / kScale);
}

QString Money::toPlainString() const { return DecimalText::fromScaled(m_raw, 4).toString(); }

}  // namespace rivo
