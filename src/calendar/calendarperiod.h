#pragma once

#include <QDate>
#include <optional>

#include "core/billingperiod.h"

namespace rivo::calendar {

// The periods the calendar shows. Every way of choosing one gives real first and last days
// from the shared billing-period rule, so the period boxes and the day columns always agree.
// A closing day of 1 (or none) shows calendar months; 0 and 31 close at the month end.

// The calendar month that holds `date`.
core::BillingPeriod CalendarMonthOf(const QDate& date);

// The period a closing day gives for a date: for 1 the calendar month of the date; for any
// other day the last billing period that closed before the date (the month just delivered).
core::BillingPeriod DerivedPeriod(int closingDay, const QDate& date);

// A typed start: the start up to one month later less one day.
core::BillingPeriod TypedStartPeriod(const QDate& start);

// One period back (-1) or forward (+1) from the period shown; `closingDay` empty or 1 steps
// by calendar months.
core::BillingPeriod StepCalendarPeriod(const core::BillingPeriod& shown,
                                       std::optional<int> closingDay, int direction);

}  // namespace rivo::calendar
