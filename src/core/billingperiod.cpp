/*
 * Finds the billing period around a date by comparing it with the closing date of its own month:
 * up to that date the period began in the month before, after it the period ends in the month that
 * follows.
 */
#include "core/billingperiod.h"

#include "core/datetext.h"

namespace rivo::core {

namespace {

bool closesAtMonthEnd(int closingDay) { return closingDay < 1 || closingDay > 30; }

}  // namespace

QDate ClosingDateOf(int year, int month, int closingDay) {
    const QDate first(year, month, 1);
    const int last = first.daysInMonth();
    const int day = closesAtMonthEnd(closingDay) ? last : std::min(closingDay, last);
    return QDate(year, month, day);
}

BillingPeriod CalcBillingPeriod(const QDate& date, int closingDay) {
    if (!date.isValid()) return {};
    const QDate thisClose = ClosingDateOf(date.year(), date.month(), closingDay);
    if (date <= thisClose) {
        const QDate prev = date.addMonths(-1);
        // With closing day 30, 2023-02-28 gives 2023-01-31 to 2023-02-28.
        return {ClosingDateOf(prev.year(), prev.month(), closingDay).addDays(1), thisClose};
    }
    const QDate next = QDate(date.year(), date.month(), 1).addMonths(1);
    return {thisClose.addDays(1), ClosingDateOf(next.year(), next.month(), closingDay)};
}

void CalcBillingPeriod(QString& date, QString& start, QString& end, int closingDay) {
    const auto d = parseDateText(date);
    if (!d) return;
    const BillingPeriod p = CalcBillingPeriod(*d, closingDay);
    // `date` is already parsed; written before `start`, so a shared variable ends up holding the
    // start.
    date = toDateText(*d);
    start = toDateText(p.start);
    end = toDateText(p.end);
}

}  // namespace rivo::core
