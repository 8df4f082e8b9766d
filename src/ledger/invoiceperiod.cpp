/*
 * Works out which days an invoice period covers, from the kind-15 rows and taxable lines around a
 * date. FindInvoicePeriod and PeriodAfter read those neighbours through one query, pick a start
 * and a closing date, and let endBefore settle the end, which asks CutsBefore when a later row
 * competes. Nothing is written here, and a failed read is passed up apart from "none found".
 */
#include "ledger/invoiceperiod.h"

#include "core/billingperiod.h"
#include "core/context.h"
#include "ledger/carryover.h"
#include "ledger/periodlines.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

QDate dateOf(const QVariant& v) {
    const auto at = fromDbDateTime(v);
    return at ? at->date() : QDate();
}

// The first kind-15 row and the first taxable line of the target after `bound` (exclusive), or
// the latest row before it; invalid dates where there are none.
struct Around {
    bool ok = false;
    QDate rowBefore;
    QDate rowFrom;
    QDate lineAfter;
};

// Three subselects in one statement, so the target's key is bound once for each. The statement
// yields a row even when nothing matches, so a missing row means failure. A row or line exactly at
// `from` counts as following.
Around around(core::Context& ctx, const QVariantList& target, const QString& before,
              const QString& from) {
    const QString rows = TargetRowsFrom() + QStringLiteral("\"伝票区分\" = 15 AND \"日付\" ");
    db::RowReader q(
        ctx.DataDb,
        QStringLiteral("SELECT (SELECT MAX(\"日付\")") + rows +
            QStringLiteral("< ?), (SELECT MIN(\"日付\")") + rows +
            QStringLiteral(">= ?), (SELECT MIN(\"日付\")") + TargetRowsFrom() + TaxableLines() +
            QStringLiteral(" AND \"日付\" >= ?)"),
        target + QVariantList{before} + target + QVariantList{from} + target + QVariantList{from});
    Around a;
    if (!q.next() || !q.ok()) return a;
    a.ok = true;
    a.rowBefore = dateOf(q.value(0));
    a.rowFrom = dateOf(q.value(1));
    a.lineAfter = dateOf(q.value(2));
    return a;
}

// The end of a period from `start` whose last lines lie in the billing period closing at `cut`,
// before the row at `row` (invalid: none follows).
std::optional<QDate> endBefore(core::Context& ctx, const BillTo& billTo, const QDate& start,
                               const QDate& cut, const QDate& row, int closingDay,
                               std::optional<qint64> postedSlip) {
    if (!row.isValid()) return cut;
    if (cut >= row) return row;
    const auto cuts = CutsBefore(ctx, billTo, start, cut, row, closingDay, postedSlip);
    // The outer optional tells only whether the read worked; the answer is inside it.
    if (!cuts) return std::nullopt;
    return *cuts ? cut : row;
}

}  // namespace

std::optional<InvoicePeriod> FindInvoicePeriod(core::Context& ctx, const BillTo& billTo,
                                               const QDate& day, int closingDay,
                                               const LineChange& change) {
    const QString dayStart = PeriodStartBound(day);
    // With the day's start as both bounds, a row dated on `day` itself is the following row, not
    // the previous one.
    const Around a = around(ctx, TargetKey(billTo), dayStart, dayStart);
    if (!a.ok) return std::nullopt;
    InvoicePeriod period;
    if (a.rowBefore.isValid()) period.start = a.rowBefore.addDays(1);
    const QDate cut = core::CalcBillingPeriod(day, closingDay).end;
    if (change.removed && a.rowFrom.isValid()) {
        period.end = a.rowFrom;
        return period;
    }
    const auto end =
        endBefore(ctx, billTo, period.start, cut, a.rowFrom, closingDay, change.postedSlip);
    if (!end) return std::nullopt;
    period.end = *end;
    return period;
}

std::optional<bool> CutsBefore(core::Context& ctx, const BillTo& billTo, const QDate& start,
                               const QDate& cut, const QDate& row, int closingDay,
                               std::optional<qint64> postedSlip) {
    // With closing day 20, a row on 20 May closes its own billing period, so a cut at 20 April
    // needs no look at the lines.
    if (core::CalcBillingPeriod(row, closingDay).end == row) return true;
    QString sql = QStringLiteral("SELECT EXISTS (SELECT 1") + TargetRowsFrom() + TaxableLines() +
                  QStringLiteral(" AND \"日付\" >= ? AND \"日付\" <= ?");
    QVariantList values =
        TargetKey(billTo) +
        QVariantList{start.isValid() ? PeriodStartBound(start) : QString(""), PeriodEndBound(cut)};
    if (postedSlip) {
        // IS NOT also keeps lines whose slip number is Null, which <> would drop from the stored
        // lines.
        sql += QStringLiteral(" AND \"伝票番号\" IS NOT ?");
        values << *postedSlip;
    }
    db::RowReader q(ctx.DataDb, sql + u')', values);
    if (!q.next() || !q.ok()) return std::nullopt;
    return !q.value(0).toBool();
}

FollowingPeriod PeriodAfter(core::Context& ctx, const BillTo& billTo, const InvoicePeriod& done,
                            bool rowStands, int closingDay, std::optional<qint64> postedSlip) {
    FollowingPeriod following;
    const QString after = PeriodStartBound(done.end.addDays(1));
    const Around a = around(ctx, TargetKey(billTo), after, after);
    if (!a.ok) return following;
    following.ok = true;
    if (!a.rowFrom.isValid() && !a.lineAfter.isValid()) return following;
    // After a period of 1 to 30 April, the next starts on 1 May if its row stands, else on 1 April
    // again. The row's date remains the end only where no taxable line follows.
    InvoicePeriod next{rowStands ? done.end.addDays(1) : done.start, a.rowFrom};
    if (a.lineAfter.isValid()) {
        // Counting from the first later line skips empty billing periods: with month-end closing,
        // a line on 10 June gives 30 June, even after a period that ended in April.
        const QDate cut = core::CalcBillingPeriod(a.lineAfter, closingDay).end;
        const auto end = endBefore(ctx, billTo, next.start, cut, a.rowFrom, closingDay, postedSlip);
        if (!end) {
            // `ok` was set before this read, so it must be taken back, or the caller would take
            // the failure for the end of the chain.
            following.ok = false;
            return following;
        }
        next.end = *end;
    }
    following.period = next;
    return following;
}

}  // namespace rivo::ledger
