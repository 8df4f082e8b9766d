/*
 * Turns text, doubles and scaled integers into plain digit strings and, at the end, into 64-bit
 * fixed-point integers. New digits pass through the private constructor, which strips redundant
 * zeros, so equal numbers hold equal strings. toScaled rounds in decimal first and converts last.
 */
#include "platform/types/decimaltext.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

namespace rivo {

DecimalText::DecimalText(bool negative, QString whole, QString fraction)
    : m_whole(std::move(whole)), m_fraction(std::move(fraction)) {
    // "007.50" ends up as "7" and "5", and zero as two empty strings, which is what isZero tests.
    qsizetype lead = 0;
    while (lead < m_whole.size() && m_whole[lead] == u'0') ++lead;
    m_whole.remove(0, lead);
    while (m_fraction.endsWith(u'0')) m_fraction.chop(1);
    // Decided after the stripping, since isZero reads the stripped digits: "-0.00" loses its sign
    // here.
    m_negative = negative && !isZero();
}

std::optional<DecimalText> DecimalText::parse(const QString& text) {
    QString s;
    s.reserve(text.size());
    // Separators and yen marks are dropped wherever they stand, so grouping is not checked:
    // "1,2,3" reads as 123.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            s.append(QChar(u - u'０' + u'0'));
        else if (u == u'－' || u == u'−')
            s.append(u'-');
        else if (u == u'．')
            s.append(u'.');
        else if (u == u',' || u == u'，' || u == u' ' || u == u'\\' || u == u'¥' || u == u'￥')
            continue;
        else
            s.append(c);
    }
    s = s.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool negative = false;
    qsizetype i = 0;
    if (s[0] == u'-' || s[0] == u'+') {
        negative = s[0] == u'-';
        i = 1;
    }
    QString whole;
    QString fraction;
    bool inFraction = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        // A second point also lands here and is refused. ".5" and "5." pass, while a lone "."
        // fails the check below.
        if (c < u'0' || c > u'9') return std::nullopt;
        (inFraction ? fraction : whole).append(c);
    }
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    return DecimalText(negative, whole, fraction);
}

std::optional<DecimalText> DecimalText::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // The 'f' format avoids exponents, whose "e" parse would refuse.
    return parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

DecimalText DecimalText::fromScaled(std::int64_t value, int places) {
    // Negating in unsigned arithmetic keeps the most negative value exact.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    // Padding leaves at least one whole digit: 5 at 4 places becomes "00005", split into "0" and
    // "0005".
    const QString digits = QString::number(qulonglong(magnitude)).rightJustified(places + 1, u'0');
    const qsizetype wholeLength = digits.size() - places;
    return DecimalText(value < 0, digits.left(wholeLength), digits.mid(wholeLength));
}

DecimalText DecimalText::rounded(int places) const {
    places = std::max(places, 0);
    if (m_fraction.size() <= places) return *this;
    QString digits = m_whole + m_fraction.left(places);
    // The first dropped digit alone decides and the sign plays no part, so -1.25 at one place
    // gives -1.3.
    if (m_fraction[places] >= u'5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9') digits[i--] = u'0';
        // The carry ran off the front, or there were no digits: 9.99 at one place turns "99" into
        // "100", and 0.5 at none turns "" into "1".
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    // Measured after the carry, which may have added a digit.
    const qsizetype wholeLength = digits.size() - places;
    return DecimalText(m_negative, digits.left(wholeLength), digits.mid(wholeLength));
}

std::optional<std::int64_t> DecimalText::toScaled(int places) const {
    const DecimalText r = rounded(places);
    // Padding the fraction does the scaling: 1.5 at 4 places becomes "15000".
    QString digits = r.m_whole + r.m_fraction.leftJustified(std::max(places, 0), u'0');
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == u'0') ++lead;
    digits.remove(0, lead);
    if (digits.isEmpty()) return 0;
    if (digits.size() > 19) return std::nullopt;  // 19 digits always fit in 64 unsigned bits
    const qulonglong magnitude = digits.toULongLong();
    // The most negative 64-bit value is refused too, although fromScaled accepts it.
    if (magnitude > qulonglong(INT64_MAX)) return std::nullopt;
    const auto v = static_cast<std::int64_t>(magnitude);
    return r.m_negative ? -v : v;
}

QString DecimalText::toString() const {
    QString s = m_whole.isEmpty() ? QStringLiteral("0") : m_whole;
    if (!m_fraction.isEmpty()) s += u'.' + m_fraction;
    return m_negative ? u'-' + s : s;
}

}  // namespace rivo
