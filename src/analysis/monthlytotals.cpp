/*
 * Works out the calendar months of a period and writes one row of totals for each, with the sums
 * read from DataDb and the table kept in WorkDb. Dates within a month are first brought to its
 * 1st, so only the months count.
 */
#include "analysis/monthlytotals.h"

#include "core/context.h"

namespace rivo::analysis {

QList<QDate> MonthlyTotals::periodMonths(const QDate& start, const QDate& end) {
    QList<QDate> months;
    if (!start.isValid() || !end.isValid()) return months;
    const QDate last(end.year(), end.month(), 1);
    // 15 November 2004 to 3 January 2005 gives the 1st of November, December and January.
    for (QDate m(start.year(), start.month(), 1); m <= last; m = m.addMonths(1)) months << m;
    return months;
}

// On 20 November 2005 this gives 20 December 2004, and defaultEnd gives 20 November 2005: twelve
// months with both ends counted.
QDate MonthlyTotals::defaultStart(const QDate& today) { return today.addYears(-1).addMonths(1); }

QDate MonthlyTotals::defaultEnd(const QDate& today) { return today.addYears(-1).addMonths(12); }

ReadOutcome MonthlyTotals::Read月別集計(core::Context& ctx, const QDate& start, const QDate& end) {
    const QList<QDate> months = periodMonths(start, end);
    SalesSums sums;
    // With no months the query is skipped, but write() still runs and empties the table.
    std::optional<SalesSums::Sums> found = SalesSums::Sums{};
    if (!months.isEmpty()) {
        sums.from = months.first();
        sums.to = months.last().addMonths(1).addDays(-1);
        // The same prefix length, 7, must go to write(), which looks the sums up by it.
        found = sums.byDatePrefix(ctx.DataDb, 7);
    }
    return PeriodTotals::write(ctx.WorkDb, QString::fromUtf16(kMonthlyTable), QStringLiteral("月"),
                               months, 7, found);
}

bool MonthlyTotals::Clear月別集計(core::Context& ctx) {
    return PeriodTotals::clear(ctx.WorkDb, QString::fromUtf16(kMonthlyTable));
}

}  // namespace rivo::analysis
