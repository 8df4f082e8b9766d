#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::text {

// Date texts in the display formats of the date boxes and the printed forms:
//   yyyy / yy  Western year, four or two digits     mm / m  month, two digits or as is
//   ggg        era name ("令和")                     dd / d  day, two digits or as is
//   g          era initial ("R")                    ee / e  era year, two digits or as is
// Every other character stands for itself ("ggg ee年mm月dd日", "gee/mm/dd", "yy/mm").

// The date in the format; the empty text for an invalid date, and for an era format
// outside the era range (kFirstDate..kLastDate).
QString formatDate(const QDate& date, const QString& format);

// How a year written with one or two digits is read.
enum class ShortYear {
    Window,   // in a two-digit Western year field: 1950..2049; in a four-digit one: as written
    Western,  // in any Western year field: 20yy; an era year needs its era written out
    Era,      // in any year field: a year of the era of `reference`
};

// Reads a text as the date box shows or the operator types it in that format: numbers of
// one or two digits (four for yyyy), blanks around the separators, full-width digits, an
// era by name or initial. A format without a day reads as the first of the month, one
// without a year ("mm/dd") takes the year of `reference`, an era year without its era
// ("ee/mm/dd") the era of `reference` (the latest era when there is none). Short years as
// `shortYear` says. nullopt for anything else or outside kFirstDate..kLastDate.
std::optional<QDate> parseDate(const QString& text, const QString& format,
                               const QDate& reference = {},
                               ShortYear shortYear = ShortYear::Window);

// True when the format writes an era (name, initial or era year).
bool hasEraFields(const QString& format);

// The one two-digit-year window of the program: 0..49 → 2000s, 50..99 → 1900s.
int widenTwoDigitYear(int year);

// The date box formats the era setting ("西暦" or "和暦") gives the screens.
struct DateBoxFormats {
    QString edit;
    QString display;
    QString calendarTitle;  // caption of the drop-down calendar
};

// True for "西暦"; every other setting is the Japanese-era style.
[[nodiscard]] bool isWesternEra(const QString& eraDisplaySetting);
DateBoxFormats dateBoxFormats(const QString& eraDisplaySetting);
// The issue and receipt date boxes of the print panels: "yyyy/mm/dd", or "gggee年mm月dd日"
// with the era's name.
DateBoxFormats printDateBoxFormats(const QString& eraDisplaySetting);

}  // namespace rivo::text
