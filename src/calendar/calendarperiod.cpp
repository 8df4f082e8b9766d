/*
 * Works out the calendar's periods from a closing day, a date or a typed start, leaving the month
 * arithmetic to the shared billing-period functions.
 */
#include "calendar/calendarperiod.h"

#include "core/stepperiod.h"

namespace rivo::calendar {

core::BillingPeriod CalendarMonthOf(const QDate& date) { return core::CalcBillingPeriod(date, 0); }

core::BillingPeriod DerivedPeriod(int closingDay, const QDate& date) {
    if (closingDay == 1) return CalendarMonthOf(date);
    const core::BillingPeriod holding = core::CalcBillingPeriod(date, closingDay);
    if (!holding.start.isValid()) return {};
    // With closing day 20 and 2024-05-10, the holding period starts on 2024-04-21; the day before
    // it leads to 03-21 to 04-20.
    return core::CalcBillingPeriod(holding.start.addDays(-1), closingDay);
}

core::BillingPeriod TypedStartPeriod(const QDate& start) {
    if (!start.isValid()) return {};
    return {start, start.addMonths(1).addDays(-1)};
}

core::BillingPeriod StepCalendarPeriod(const core::BillingPeriod& shown,
                                       std::optional<int> closingDay, int direction) {
    // Closing day 1 and no closing day both become 0, which steps by calendar months.
    const int day = closingDay && *closingDay != 1 ? *closingDay : 0;
    return core::StepPeriod(shown.start, shown.end, day, direction);
}

}  // namespace rivo::calendar
