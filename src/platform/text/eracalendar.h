#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::text {

// The Japanese eras the program shows, from ICU's Japanese calendar.
struct EraDate {
    QString name;     // "令和"
    QString initial;  // "R"
    int year = 0;     // year of the era, 1 for the first
};

// The first and last dates any date box or print accepts.
inline const QDate kFirstDate{1868, 9, 8};
inline const QDate kLastDate{2099, 12, 31};

// The era and era year of a date; nullopt outside kFirstDate..kLastDate.
std::optional<EraDate> eraOf(const QDate& date);

// The Western year of an era year, given the era's name or initial (case-insensitive);
// years past an era's end run on (平成32 is 2020), as operators type them.
std::optional<int> westernYear(const QString& era, int eraYear);

}  // namespace rivo::text
