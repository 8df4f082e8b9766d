/*
 * Steps to the neighbouring billing period or calendar month by picking a date in it and passing
 * that to CalcBillingPeriod.
 */
#include "core/stepperiod.h"

namespace rivo::core {

BillingPeriod StepPeriod(const QDate& start, const QDate& end, int closingDay, int direction) {
    if (!start.isValid() || !end.isValid()) return {};
    const bool back = direction < 0;
    if (end == ClosingDateOf(end.year(), end.month(), closingDay)) {
        if (back)
            return CalcBillingPeriod(CalcBillingPeriod(start, closingDay).start.addDays(-1),
                                     closingDay);
        return CalcBillingPeriod(end.addDays(1), closingDay);
    }
    // Starting from day 1 avoids month-length clamping: 31 January forward gives 1 February.
    const QDate month = QDate(start.year(), start.month(), 1).addMonths(back ? -1 : 1);
    return CalcBillingPeriod(month, 0);
}

}  // namespace rivo::core
