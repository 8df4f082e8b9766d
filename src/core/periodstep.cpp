/*
 * Finds the neighbouring period by handing CalcBillingPeriod a day that lies in it.
 */
#include "core/periodstep.h"

namespace rivo::core {

BillingPeriod StepPeriod(const QDate& start, const QDate& end, int closingDay, int direction) {
    if (!start.isValid() || !end.isValid() || direction == 0) return {};
    if (end == ClosingDateOf(end.year(), end.month(), closingDay))
        return CalcBillingPeriod(direction < 0 ? start.addDays(-1) : end.addDays(1), closingDay);
    // addMonths clamps the day to the target month, so 31 March steps back to the last day of
    // February.
    return CalcBillingPeriod(start.addMonths(direction < 0 ? -1 : 1), 0);
}

}  // namespace rivo::core
