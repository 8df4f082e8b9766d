#pragma once

#include <QDate>
#include <QList>

#include "analysis/periodtotals.h"

namespace rivo::core {
class Context;
}

namespace rivo::analysis {

inline constexpr char16_t kMonthlyTable[] = u"w月別集計";

// The monthly totals: every calendar month from the start's month to the end's, with the
// month's sales, the running total and the month's share.
class MonthlyTotals {
public:
    // The first days of the months; none when the end's month lies before the start's.
    static QList<QDate> periodMonths(const QDate& start, const QDate& end);
    // The read's defaults: the month eleven months before today's to today's month.
    static QDate defaultStart(const QDate& today);
    static QDate defaultEnd(const QDate& today);
    // Rebuilds w月別集計 (emptied also when no month is in the period).
    static ReadOutcome Read月別集計(core::Context& ctx, const QDate& start, const QDate& end);
    [[nodiscard]] static bool Clear月別集計(core::Context& ctx);
};

}  // namespace rivo::analysis
