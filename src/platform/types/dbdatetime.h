#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace rivo {

// How dates and date-times are stored: TEXT "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss",
// which sort and compare as text and work with SQLite's date functions.
QString toDbDate(const QDate& date);
QString toDbDateTime(const QDateTime& dateTime);
QString toDbDateTime(const QDate& date, const QTime& time);
// Reads a stored date or date-time; also accepts "yyyy/mm/dd" forms kept by older rows.
// Null or unreadable values give nullopt.
std::optional<QDateTime> fromDbDateTime(const QVariant& value);
std::optional<QDate> fromDbDate(const QVariant& value);
// A time of day written "H:m:s", or "H:m" where `secondsOptional` (one or two digits each, as
// typed into a time box or stored after a date); invalid for anything else.
QTime clockTime(QStringView text, bool secondsOptional);
// The bound value of an optional date (Null when absent).
QVariant dbDateOrNull(const std::optional<QDate>& date);

}  // namespace rivo
