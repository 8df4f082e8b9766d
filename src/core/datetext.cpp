/*
 * Turns date texts into dates and back, and does the month and period arithmetic on them. One
 * pattern decides what looks like a date, and QDate then decides whether that day exists;
 * DaysInMonth uses the two steps apart, to answer for a day its month lacks.
 */
#include "core/datetext.h"

#include <QRegularExpression>

#include "core/context.h"
#include "platform/text/datetext.h"

namespace rivo::core {

namespace {

const QRegularExpression& datePattern() {
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{1,4})[/-](\d{1,2})[/-](\d{1,2})(?:[ T]\d{1,2}:\d{1,2}(?::\d{1,2})?)?\s*$)"));
    return re;
}

// Only one or two digits go through the two-digit window; "205" stays the year 205.
int widenYear(const QString& digits) {
    const int y = digits.toInt();
    return digits.size() > 2 ? y : text::widenTwoDigitYear(y);
}

}  // namespace

// The time is matched only for its shape and then dropped, so "2005/2/3 25:99" still reads as
// 2005/02/03.
std::optional<QDate> parseDateText(const QString& text) {
    const auto m = datePattern().match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(widenYear(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString toDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

QString toDateText(const std::optional<QDate>& date) {
    return date ? toDateText(*date) : QString();
}

// Qt shortens the day where needed: "2005/01/31" plus one "m" gives "2005/02/28".
QString AddDate(const QString& date, const QString& interval, int count) {
    const auto d = parseDateText(date);
    if (!d) return date;
    if (interval == QStringLiteral("d")) return toDateText(d->addDays(count));
    if (interval == QStringLiteral("m")) return toDateText(d->addMonths(count));
    if (interval == QStringLiteral("yyyy")) return toDateText(d->addYears(count));
    return date;
}

QString FirstDayOfMonth(const Context& ctx) {
    const QDate today = ctx.today();
    return toDateText(QDate(today.year(), today.month(), 1));
}

QString LastDayOfMonth(const Context& ctx) {
    const QDate today = ctx.today();
    return toDateText(QDate(today.year(), today.month(), today.daysInMonth()));
}

int DaysInMonth(QString& text) {
    if (text.isEmpty()) return 0;
    if (const auto d = parseDateText(text)) {
        text = toDateText(*d);
        return d->daysInMonth();
    }
    // A date-shaped text without such a day ("2005/02/30") still names its month.
    const auto m = datePattern().match(text);
    if (!m.hasMatch()) return 0;
    const int month = m.captured(2).toInt();
    if (month < 1 || month > 12) return 30;
    // Day 1 exists in every month, so "2005/02/30" is asked as 2005/02/01 and gives 28.
    return QDate(widenYear(m.captured(1)), month, 1).daysInMonth();
}

}  // namespace rivo::core
