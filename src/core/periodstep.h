#pragma once

#include "core/billingperiod.h"

namespace rivo::core {

// The period of the list screens' month buttons. When `end` is its month's closing date for
// the closing day (0 = month end, days 1–9 included), the step goes to the billing period just
// before `start` or just after `end`, so no day is skipped or listed twice; otherwise to the
// calendar month before or after the month of `start`. `direction` is -1 or +1. An invalid
// start or end gives an empty period.
BillingPeriod StepPeriod(const QDate& start, const QDate& end, int closingDay, int direction);

}  // namespace rivo::core
