#include "platform/text/numberformat.h"

#include <cstdlib>

namespace rivo::text {

namespace {

struct Pattern {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minInteger = 0;   // "0" places before the point
    int minDecimals = 0;  // "0" places after it
    int maxDecimals = 0;  // all places after it
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

Pattern parsePattern(const QString& text) {
    const QString p = text.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("#,##0.00")
                          : text;
    Pattern out;
    qsizetype first = 0;
    while (first < p.size() && !isPlaceholder(p[first]) && p[first] != u'.') ++first;
    qsizetype last = p.size();
    while (last > first && !isPlaceholder(p[last - 1]) && p[last - 1] != u'.') --last;
    out.prefix = p.left(first);
    out.suffix = p.mid(last);
    bool afterPoint = false;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = p[i];
        if (c == u'.')
            afterPoint = true;
        else if (c == u',' && !afterPoint)
            out.grouping = true;
        else if (isPlaceholder(c) && afterPoint) {
            ++out.maxDecimals;
            if (c == u'0') out.minDecimals = out.maxDecimals;
        } else if (c == u'0')
            ++out.minInteger;
    }
    return out;
}

QString grouped(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

}  // namespace

QString formatNumber(Money value, const QString& pattern) {
    if (pattern.isEmpty()) return value.toPlainString();
    const Pattern p = parsePattern(pattern);
    // Round the ten-thousandths to the pattern's places, halves away from zero.
    std::int64_t unit = Money::kScale;
    for (int i = 0; i < p.maxDecimals && i < 4; ++i) unit /= 10;
    const std::int64_t raw = value.raw();
    const std::int64_t magnitude =
        (std::llabs(raw) + unit / 2) / unit;  // in units of the last place
    std::int64_t scale = 1;
    for (int i = 0; i < p.maxDecimals && i < 4; ++i) scale *= 10;
    const std::int64_t whole = magnitude / scale;
    const std::int64_t fraction = magnitude % scale;

    QString integer = whole == 0 ? QString() : QString::number(whole);
    if (integer.size() < p.minInteger) integer = integer.rightJustified(p.minInteger, u'0');
    if (p.grouping) integer = grouped(integer);
    QString decimals = p.maxDecimals > 0 ? QString::number(fraction).rightJustified(
                                               std::min(p.maxDecimals, 4), u'0')
                                         : QString();
    while (decimals.size() < p.maxDecimals) decimals += u'0';
    while (decimals.size() > p.minDecimals && decimals.endsWith(u'0')) decimals.chop(1);

    // Only a zero without any "0" place comes out with no digits at all ("#,###").
    if (integer.isEmpty() && decimals.isEmpty()) return p.prefix + p.suffix;
    QString out = integer;
    if (!decimals.isEmpty()) out += u'.' + decimals;
    if (magnitude != 0 && raw < 0) out.prepend(u'-');
    return p.prefix + out + p.suffix;
}

QString formatNumber(std::int64_t value, const QString& pattern) {
    return formatNumber(Money::fromYen(value), pattern);
}

QString formatNumber(double value, const QString& pattern) {
    return formatNumber(Money::fromDouble(value), pattern);
}

QString formatValue(const QVariant& value, const QString& pattern) {
    if (!value.isValid() || value.isNull()) return {};
    const auto money = Money::fromVariant(value);
    if (!money) return value.toString();
    return formatNumber(*money, pattern);
}

QString withYenMark(const QString& amountText) { return QChar(kYenSign) + amountText; }

QString backslashAsYen(const QString& text) {
    QString out = text;
    out.replace(u'\\', QChar(kYenSign));
    return out;
}

}  // namespace rivo::text
