#include "platform/types/money.h"

#include <cmath>

namespace rivo {

Money Money::fromDouble(double value) {
    return Money(static_cast<std::int64_t>(std::llround(value * kScale)));
}

std::optional<Money> Money::parse(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９') s.append(QChar(u - u'０' + u'0'));
        else if (u == u'－' || u == u'−') s.append(u'-');
        else if (u == u'．') s.append(u'.');
        else if (u == u',' || u == u'，' || u == u' ' || u == u'\\' || u == u'¥' || u == u'￥') continue;
        else s.append(c);
    }
    s = s.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool negative = false;
    int i = 0;
    if (s[0] == u'-' || s[0] == u'+') {
        negative = s[0] == u'-';
        i = 1;
    }
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
        anyDigit = true;
        const int d = c.unicode() - u'0';
        if (!inFraction) {
            if (whole > (INT64_MAX / kScale - d) / 10) return std::nullopt;
            whole = whole * 10 + d;
        } else if (fracDigits < 4) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (fracDigits == 4) {
            // Fifth decimal decides rounding of the fourth, halves away from zero.
            if (d >= 5) ++frac;
            ++fracDigits;
        }
    }
    if (!anyDigit) return std::nullopt;
    for (int k = std::min(fracDigits, 4); k < 4; ++k) frac *= 10;
    // The largest whole part still fits; its fraction (or the rounding up) may not.
    std::int64_t raw = 0;
    if (__builtin_add_overflow(whole * kScale, frac, &raw)) return std::nullopt;
    return Money(negative ? -raw : raw);
}

std::optional<Money> Money::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromYen(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        return parse(value.toString());
    }
}

QVariant Money::toVariant() const {
    if (isWhole()) return QVariant(static_cast<qlonglong>(m_raw / kScale));
    return QVariant(toDouble());
}

QString Money::toPlainString() const {
    const std::int64_t a = m_raw < 0 ? -m_raw : m_raw;
    QString s = QString::number(a / kScale);
    std::int64_t frac = a % kScale;
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, u'0');
        while (f.endsWith(u'0')) f.chop(1);
        s += u'.' + f;
    }
    return m_raw < 0 ? u'-' + s : s;
}

}  // namespace rivo
