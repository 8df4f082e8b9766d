/*
 * Works out the days of a one-month period and writes one row of totals for each. The sales are
 * summed by day from DataDb, and PeriodTotals::write joins the sums to the days and fills the
 * table in WorkDb.
 */
#include "analysis/dailytotals.h"

#include "core/context.h"

namespace rivo::analysis {

QList<QDate> DailyTotals::periodDays(const QDate& start) {
    QList<QDate> days;
    if (!start.isValid()) return days;
    // From 15 January 2005 the period ends on 14 February.
    const QDate end =
        start.day() == 1 ? start.addDays(start.daysInMonth() - 1) : start.addMonths(1).addDays(-1);
    for (QDate d = start; d <= end; d = d.addDays(1)) days << d;
    return days;
}

ReadOutcome DailyTotals::Read日別集計(core::Context& ctx, const QDate& start) {
    const QList<QDate> days = periodDays(start);
    // An invalid start returns with `ok` false and leaves the table's rows as they were.
    if (days.isEmpty()) return {};
    SalesSums sums;
    sums.from = days.first();
    sums.to = days.last();
    return PeriodTotals::write(ctx.WorkDb, QString::fromUtf16(kDailyTable), QStringLiteral("日"),
                               days, 10, sums.byDatePrefix(ctx.DataDb, 10));
}

bool DailyTotals::Clear日別集計(core::Context& ctx) {
    return PeriodTotals::clear(ctx.WorkDb, QString::fromUtf16(kDailyTable));
}

}  // namespace rivo::analysis
