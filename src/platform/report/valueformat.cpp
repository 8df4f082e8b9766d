/*
 * Turns a field's value into its printed text. formatValue() sends date patterns through
 * dateOfValue() and on to the date texts, and other formats to the number patterns. A value that
 * yields no date under a date pattern falls back to its own text.
 */
#include "platform/report/valueformat.h"

#include <QDate>
#include <QDateTime>
#include <optional>

#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"

namespace rivo::report {

namespace {

// One of these lowercase letters anywhere makes it a date pattern; capitals do not count.
bool isDatePattern(const QString& format) {
    for (QChar c : format)
        if (c == u'y' || c == u'm' || c == u'd' || c == u'g' || c == u'e') return true;
    return false;
}

}  // namespace

std::optional<QDate> dateOfValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    for (const auto& pattern : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd")}) {
        // Only the first ten characters are read, so "2020-05-01 10:30" gives 1 May 2020.
        const QDate d = QDate::fromString(text.left(10), pattern);
        if (d.isValid()) return d;
    }
    // The date texts the drivers write into work tables, Western or by era as the setting
    // showed them ("01/05/20", "H13/05/20", "平成 13年05月20日").
    for (const auto& pattern : {QStringLiteral("yy/mm/dd"), QStringLiteral("gee/mm/dd"),
                                QStringLiteral("ggg ee年mm月dd日")})
        if (const auto d = text::parseDate(text, pattern)) return d;
    return std::nullopt;
}

QString formatValue(const QString& format, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (format.isEmpty()) return value.toString();
    // "Standard" contains a d and would pass for a date pattern; compare() is 0 when it matches,
    // which sends it on to the number formats.
    if (isDatePattern(format) && format.compare(QStringLiteral("Standard"), Qt::CaseInsensitive)) {
        const std::optional<QDate> date = dateOfValue(value);
        return date ? text::formatDate(*date, format) : value.toString();
    }
    return text::formatValue(value, format);
}

}  // namespace rivo::report
