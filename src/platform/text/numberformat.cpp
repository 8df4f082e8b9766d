/*
 * Turns numbers into text after a pattern, and checks how many decimals an amount has. The
 * formatNumber overloads and formatValue bring their input to a DecimalText; formatDecimal then
 * parses the pattern, rounds, pads, groups, trims zeros and adds the sign and the surrounding
 * text. Input that yields no DecimalText skips the pattern. Nothing is kept between calls.
 */
#include "platform/text/numberformat.h"

#include "platform/types/decimaltext.h"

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

// The number part runs from the first to the last "0", "#" or "."; what lies outside it becomes
// prefix and suffix, so "#,##0円" has the suffix "円".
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
            // The place of the last "0" decides, not how many there are: "0.0#" gives one to two
            // decimals, "0.#0" exactly two.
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
        // True where a multiple of three digits is still to come: in 1234 at i = 1, giving 1,234.
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

// Rounds once, straight to the pattern's places, on the digits themselves: no size limit
// and no binary fraction in between. Without a pattern: the plain number to at most four
// places, as money shows.
QString formatDecimal(const DecimalText& value, const QString& pattern) {
    if (pattern.isEmpty()) return value.rounded(4).toString();
    const Pattern p = parsePattern(pattern);
    const DecimalText r = value.rounded(p.maxDecimals);
    QString integer = r.whole();
    // Padding comes before grouping so that the added zeros are separated too: 7 in "0,000"
    // becomes 0007, then 0,007.
    if (integer.size() < p.minInteger) integer = integer.rightJustified(p.minInteger, u'0');
    if (p.grouping) integer = grouped(integer);
    // Filled to the most places, then cut back to the fewest: 1.5 in "0.0#" goes from 50 to 5.
    QString decimals = r.fraction().leftJustified(p.maxDecimals, u'0');
    while (decimals.size() > p.minDecimals && decimals.endsWith(u'0')) decimals.chop(1);

    // Only a zero without any "0" place comes out with no digits at all ("#,###").
    if (integer.isEmpty() && decimals.isEmpty()) return p.prefix + p.suffix;
    QString out = integer;
    if (!decimals.isEmpty()) out += u'.' + decimals;
    if (r.isNegative()) out.prepend(u'-');
    return p.prefix + out + p.suffix;
}

}  // namespace

QString formatNumber(Money value, const QString& pattern) {
    return formatDecimal(DecimalText::fromScaled(value.raw(), 4), pattern);
}

QString formatNumber(std::int64_t value, const QString& pattern) {
    return formatDecimal(DecimalText::fromScaled(value, 0), pattern);
}

QString formatNumber(double value, const QString& pattern) {
    const auto decimal = DecimalText::fromDouble(value);
    return decimal ? formatDecimal(*decimal, pattern) : QString::number(value);
}

QString formatValue(const QVariant& value, const QString& pattern) {
    if (!value.isValid() || value.isNull()) return {};
    // Floating values take the same path as the double overload; other types are read from their
    // text.
    const auto decimal = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float
                             ? DecimalText::fromDouble(value.toDouble())
                             : DecimalText::parse(value.toString());
    return decimal ? formatDecimal(*decimal, pattern) : value.toString();
}

QString withYenMark(const QString& amountText) { return QChar(kYenSign) + amountText; }

bool fitsDecimals(Money value, int decimals) {
    // Steps in raw units: two decimals bring 10000 down to 100, so 1.25 (12500) fits and 1.255
    // (12550) leaves 50. From four decimals on the step is 1 and every value fits.
    std::int64_t step = Money::kScale;
    for (int i = 0; i < decimals && step > 1; ++i) step /= 10;
    return value.raw() % step == 0;
}

QString DecimalsRefusal(int decimals) {
    return decimals <= 0 ? QStringLiteral("小数は入りません。")
                         : QStringLiteral("小数は %1 桁までです。").arg(decimals);
}

}  // namespace rivo::text
