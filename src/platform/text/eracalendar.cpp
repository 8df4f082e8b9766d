/*
 * Converts between Western dates and Japanese era years by way of ICU's Japanese calendar. eraOf
 * sets the calendar to a date and reads the era number and year back; westernYear sets era and
 * year and reads the time back. Both match ICU's era numbers to names through one symbol table,
 * built on first use and shared by the threads. The calendar is kept per thread and carries its
 * fields from one call to the next.
 */
#include "platform/text/eracalendar.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

#include "platform/text/icustring.h"

namespace rivo::text {

namespace {

struct EraSymbol {
    int index;  // ICU's era number in the Japanese calendar
    QString name;
    QString initial;
};

const icu::Locale& japaneseLocale() {
    static const icu::Locale locale("ja_JP@calendar=japanese");
    return locale;
}

// The eras from Meiji on: the last five of ICU's list (a later era would extend it).
const std::vector<EraSymbol>& eraSymbols() {
    // Built once: if ICU cannot supply the symbols, the list stays empty for the rest of the run
    // and eraOf and westernYear answer nullopt.
    static const std::vector<EraSymbol> symbols = [] {
        std::vector<EraSymbol> out;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateFormatSymbols> sym(
            icu::DateFormatSymbols::createForLocale(japaneseLocale(), status));
        if (U_FAILURE(status)) return out;
        int32_t count = 0;
        int32_t narrowCount = 0;
        const icu::UnicodeString* names = sym->getEras(count);
        const icu::UnicodeString* narrow = sym->getNarrowEras(narrowCount);
        for (int32_t i = 0; i < count && i < narrowCount; ++i) {
            if (fromIcu(names[i]) == QStringLiteral("明治")) {
                // k stays the position in ICU's full list, the number UCAL_ERA works with, not a
                // count from Meiji.
                for (int32_t k = i; k < count && k < narrowCount; ++k)
                    out.push_back({k, fromIcu(names[k]), fromIcu(narrow[k])});
                break;
            }
        }
        return out;
    }();
    return symbols;
}

// One calendar per thread: ICU calendars are not safe to share.
icu::Calendar& japaneseCalendar() {
    thread_local std::unique_ptr<icu::Calendar> cal = [] {
        UErrorCode status = U_ZERO_ERROR;
        // createInstance takes ownership of the zone, so it gets a clone of ICU's shared GMT
        // object.
        std::unique_ptr<icu::Calendar> c(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), japaneseLocale(), status));
        c->setLenient(true);
        return c;
    }();
    return *cal;
}

UDate toUDate(const QDate& date) {
    // Noon in GMT, the calendar's own zone, half a day clear of either date boundary: 1969-12-31
    // gives -43,200,000 ms, still that day.
    return double(QDate(1970, 1, 1).daysTo(date)) * U_MILLIS_PER_DAY + U_MILLIS_PER_DAY / 2;
}

}  // namespace

std::optional<EraDate> eraOf(const QDate& date) {
    if (!date.isValid() || date < kFirstDate || date > kLastDate) return std::nullopt;
    icu::Calendar& cal = japaneseCalendar();
    UErrorCode status = U_ZERO_ERROR;
    cal.setTime(toUDate(date), status);
    const int era = cal.get(UCAL_ERA, status);
    const int year = cal.get(UCAL_YEAR, status);
    if (U_FAILURE(status)) return std::nullopt;
    for (const EraSymbol& s : eraSymbols())
        if (s.index == era) return EraDate{s.name, s.initial, year};
    return std::nullopt;
}

std::optional<int> westernYear(const QString& era, int eraYear) {
    if (eraYear < 1) return std::nullopt;
    for (const EraSymbol& s : eraSymbols()) {
        if (s.name != era && s.initial.compare(era, Qt::CaseInsensitive) != 0) continue;
        icu::Calendar& cal = japaneseCalendar();
        UErrorCode status = U_ZERO_ERROR;
        // Drops the fields the last call left, time of day included, so the result is a midnight
        // and divides into whole days.
        cal.clear();
        cal.set(UCAL_ERA, s.index);
        cal.set(UCAL_YEAR, eraYear);
        // A day in mid-year stands for the whole year: 令和6 resolves to 2024-07-01. 昭和1 gives 1
        // July 1926, before that era began, which the lenient calendar accepts.
        cal.set(UCAL_MONTH, UCAL_JULY);
        cal.set(UCAL_DATE, 1);
        const UDate when = cal.getTime(status);
        if (U_FAILURE(status)) return std::nullopt;
        return QDate(1970, 1, 1).addDays(qint64(when / U_MILLIS_PER_DAY)).year();
    }
    return std::nullopt;
}

}  // namespace rivo::text
