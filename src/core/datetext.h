#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::core {

class Context;

// Date texts as the date boxes and lists hold them ("yyyy/mm/dd") and the arithmetic the
// list screens step their periods with.

// Reads "yyyy/m/d", "yyyy-mm-dd", "yy/mm/dd" (the text layer's two-digit-year window), with or
// without a time after a blank; nullopt for anything else.
std::optional<QDate> parseDateText(const QString& text);
// "yyyy/mm/dd".
QString toDateText(const QDate& date);
// "yyyy/mm/dd"; "" for no date.
QString toDateText(const std::optional<QDate>& date);

// The date moved by `count` units of `interval` ("d" days, "m" months, "yyyy" years) as
// "yyyy/mm/dd"; a month step keeps the day or takes the last day of a shorter month. An empty
// or unreadable date, or an unknown interval, is returned unchanged.
QString AddDate(const QString& date, const QString& interval, int count);

// First and last day of the month of the context's clock, "yyyy/mm/dd".
QString FirstDayOfMonth(const Context& ctx);
QString LastDayOfMonth(const Context& ctx);

// Days of the month of `text` (28 to 31), rewriting `text` as "yyyy/mm/dd". 0 for an empty
// text; 30 for a month outside 1 to 12; a day the month lacks still gives the month's days
// ("2005/02/30" gives 28, text unchanged); 0 for any other text.
int DaysInMonth(QString& text);

}  // namespace rivo::core
