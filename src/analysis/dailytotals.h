#pragma once

#include <QDate>
#include <QList>

#include "analysis/periodtotals.h"

namespace rivo::core {
class Context;
}

namespace rivo::analysis {

inline constexpr char16_t kDailyTable[] = u"w日別集計";

// The daily totals: every day of the one-month period that begins on a date, with the day's
// sales of every customer, the running total and the day's share.
class DailyTotals {
public:
    // A start on the 1st gives its calendar month; any other day runs to the day before the
    // same day of the next month (that month's last day where it lacks the day).
    static QList<QDate> periodDays(const QDate& start);
    // Rebuilds w日別集計 for the period that begins on `start`.
    static ReadOutcome Read日別集計(core::Context& ctx, const QDate& start);
    [[nodiscard]] static bool Clear日別集計(core::Context& ctx);
};

}  // namespace rivo::analysis
