#pragma once

#include <QDate>

#include "core/billingperiod.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendarslip {

class CalendarSlipView;

enum class [[nodiscard]] CalendarReadOutcome{
    Read,
    NoNumber,   // the box is empty or holds no whole number: nothing read
    NotStored,  // no header of that number: the screen keeps what it shows
    SalesSlip,  // a sales slip's number: the screen is cleared and the number turns red
    Failed,     // a read failed: the work table is left as it was
};

// The period a calendar slip was posted under, from its stored start and closing day: the
// period the calendar shows for that closing day when it begins on the start (a closing day
// of 1 or none: the calendar month), else the month from a typed start.
core::BillingPeriod PostedPeriod(const QDate& start, std::optional<int> closingDay);

// Read売伝カレンダ: loads the calendar slip of the number box into the view: header boxes,
// the day columns it was posted under, the five product rows with their day quantities, the
// payment, and the totals. A stored row that finds no day column is reported, since
// registering the slip again would drop it.
CalendarReadOutcome Read売伝カレンダ(core::Context& ctx, CalendarSlipView& view);

}  // namespace rivo::calendarslip
