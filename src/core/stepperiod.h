#pragma once

#include <QDate>

#include "core/billingperiod.h"

namespace rivo::core {

// The period a list's month buttons step to from the period shown (`direction` -1 back, +1
// forward). When the end is a closing date of `closingDay` (0 = month end), the shown span is
// billing periods and the step goes to the one before the start's period or after the end's;
// otherwise to the calendar month before or after the start's month. So no day is skipped or
// shown twice when stepping through billing periods, and a free span steps by its start.
// An invalid start or end gives an empty (invalid) period.
BillingPeriod StepPeriod(const QDate& start, const QDate& end, int closingDay, int direction);

}  // namespace rivo::core
