#include "platform/report/valueformat.h"

#include <QDate>
#include <QDateTime>
#include <cstdlib>

#include "platform/types/money.h"

namespace rivo::report {

namespace {

struct NumberPattern {
    bool grouping = false;
    int decimals = 0;
    // A "0" just before the point (or at the end) keeps a zero integer part; "#" drops it.
    bool zeroInteger = false;
};

bool isNumberPattern(const QString& format) {
    if (format.isEmpty()) return false;
    for (QChar c : format)
        if (c != u'#' && c != u'0' && c != u',' && c != u'.') return false;
    return true;
}

NumberPattern numberPattern(const QString& format) {
    NumberPattern p;
    const qsizetype point = format.indexOf(u'.');
    const QString integer = point < 0 ? format : format.left(point);
    p.grouping = integer.contains(u',');
    p.zeroInteger = integer.endsWith(u'0');
    p.decimals = point < 0 ? 0 : int(format.size() - point - 1);
    return p;
}

QString grouped(QString digits) {
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return digits;
}

// Rounds half away from zero to `decimals` places (0 to 4) and spells the result.
QString formatNumber(Money amount, const NumberPattern& p) {
    std::int64_t unit = 1;
    for (int i = p.decimals; i < 4; ++i) unit *= 10;
    std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    std::int64_t magnitude = std::llabs(raw);
    std::int64_t scaled = (magnitude + unit / 2) / unit;  // in units of 10^-decimals
    std::int64_t pow10 = 1;
    for (int i = 0; i < p.decimals; ++i) pow10 *= 10;
    const std::int64_t whole = scaled / pow10;
    const std::int64_t fraction = scaled % pow10;
    if (scaled == 0 && !p.zeroInteger && p.decimals == 0) return {};
    QString text = whole == 0 && !p.zeroInteger ? QString() : QString::number(whole);
    if (p.grouping) text = grouped(text);
    if (p.decimals > 0)
        text += u'.' + QStringLiteral("%1").arg(fraction, p.decimals, 10, QLatin1Char('0'));
    if (negative && scaled != 0) text.prepend(u'-');
    return text;
}

std::optional<QDate> dateOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    const QString text = value.toString().trimmed().left(10);
    for (const auto& pattern : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd")}) {
        const QDate d = QDate::fromString(text, pattern);
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

QString formatDate(const QDate& date, QString pattern) {
    pattern.replace(QStringLiteral("yyyy"), QStringLiteral("\x01"));
    pattern.replace(QStringLiteral("yy"), QStringLiteral("\x02"));
    pattern.replace(QStringLiteral("mm"), QStringLiteral("\x03"));
    pattern.replace(QStringLiteral("dd"), QStringLiteral("\x04"));
    pattern.replace(QStringLiteral("\x01"), QString::number(date.year()));
    pattern.replace(QStringLiteral("\x02"),
                    QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0')));
    pattern.replace(QStringLiteral("\x03"),
                    QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    pattern.replace(QStringLiteral("\x04"),
                    QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
    return pattern;
}

bool isDatePattern(const QString& format) {
    return format.contains(QStringLiteral("mm")) || format.contains(QStringLiteral("dd")) ||
           format.contains(QStringLiteral("yy"));
}

}  // namespace

QString formatValue(const QString& format, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    const QString text = value.toString();
    if (format.isEmpty()) return text;
    if (format.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0)
        return formatValue(QStringLiteral("#,##0.00"), value);
    if (isNumberPattern(format)) {
        const std::optional<Money> amount = Money::fromVariant(value);
        return amount ? formatNumber(*amount, numberPattern(format)) : text;
    }
    if (isDatePattern(format)) {
        const std::optional<QDate> date = dateOf(value);
        return date ? formatDate(*date, format) : text;
    }
    return text;
}

}  // namespace rivo::report
