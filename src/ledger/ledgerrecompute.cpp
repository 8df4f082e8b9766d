#include "ledger/ledgerrecompute.h"

#include <algorithm>
#include <optional>

#include "core/billingperiod.h"
#include "core/context.h"
#include "ledger/carryover.h"
#include "ledger/invoicetax.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

// A period is at most 31 days long, so a tax row whose period holds a day stands no later than
// this many days after it.
constexpr int kLongestPeriod = 31;

QString groupKey(const QString& group) { return group.isNull() ? QStringLiteral("") : group; }

// The dates of the target's tax rows from `from` to `to`; nullopt when the read failed.
std::optional<QList<QDate>> taxRowDates(core::Context& ctx, const BillTo& billTo, const QDate& from,
                                        const QDate& to) {
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT DISTINCT \"日付\" FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                       "\"請求先グループ名\" = ? AND \"伝票区分\" = 15 AND \"日付\" >= ? AND "
                       "\"日付\" <= ? ORDER BY \"日付\""),
        {billTo.name, groupKey(billTo.group), PeriodStartBound(from), PeriodEndBound(to)});
    QList<QDate> dates;
    while (q.next())
        if (const auto at = fromDbDateTime(q.value(0))) dates.append(at->date());
    if (!q.ok()) return std::nullopt;
    return dates;
}

// The closing day whose period ends on a tax row's date: the touch's own where it fits, else
// the row's day of month (0 for a month's last day).
int closingDayOfRow(const QDate& rowDate, int preferred) {
    if (core::CalcBillingPeriod(rowDate, preferred).end == rowDate) return preferred;
    return rowDate.day() == rowDate.daysInMonth() ? 0 : rowDate.day();
}

struct Job {
    BillTo billTo;
    QDateTime moment;
    int closingDay;
    core::RoundingMode rounding;
    core::BillingPeriod period;
};

// The jobs in the order they run; a later job for the same target and period replaces an
// earlier one and moves to the end.
class JobList {
public:
    void queue(const BillTo& billTo, const QDateTime& moment, int closingDay,
               core::RoundingMode rounding) {
        const core::BillingPeriod period = core::CalcBillingPeriod(moment.date(), closingDay);
        m_jobs.removeIf([&](const Job& j) {
            return j.billTo == billTo && j.period.start == period.start &&
                   j.period.end == period.end;
        });
        m_jobs.append({billTo, moment, closingDay, rounding, period});
    }
    const QList<Job>& jobs() const { return m_jobs; }

private:
    QList<Job> m_jobs;
};

}  // namespace

void LedgerRecompute::add(const BillTo& billTo, const QDateTime& moment, int closingDay,
                          core::RoundingMode rounding) {
    if (moment.isValid()) m_touches.append({billTo, moment, closingDay, rounding, false});
}

void LedgerRecompute::addLeft(const BillTo& billTo, const QDateTime& moment, int closingDay,
                              core::RoundingMode rounding) {
    if (moment.isValid()) m_touches.append({billTo, moment, closingDay, rounding, true});
}

bool LedgerRecompute::run(core::Context& ctx) const {
    // The tax rows standing before anything is recomputed, per target, from its first touched
    // day to a period's length after its last.
    QList<std::pair<BillTo, QList<QDate>>> standing;
    for (const Touch& t : m_touches) {
        if (std::any_of(standing.begin(), standing.end(),
                        [&](const auto& s) { return s.first == t.billTo; }))
            continue;
        QDate from = t.moment.date(), to = t.moment.date();
        for (const Touch& u : m_touches) {
            if (!(u.billTo == t.billTo)) continue;
            from = std::min(from, u.moment.date());
            to = std::max(to, u.moment.date());
        }
        const auto dates = taxRowDates(ctx, t.billTo, from, to.addDays(kLongestPeriod));
        if (!dates) return false;
        standing.append({t.billTo, *dates});
    }
    const auto rowsOf = [&](const BillTo& billTo) -> const QList<QDate>& {
        return std::find_if(standing.begin(), standing.end(),
                            [&](const auto& s) { return s.first == billTo; })
            ->second;
    };

    JobList jobs;
    for (const Touch& t : m_touches) {
        bool held = false;
        for (const QDate& rowDate : rowsOf(t.billTo)) {
            const int closing = closingDayOfRow(rowDate, t.closingDay);
            const core::BillingPeriod p = core::CalcBillingPeriod(rowDate, closing);
            if (t.moment.date() < p.start || t.moment.date() > p.end) continue;
            jobs.queue(t.billTo, t.moment, closing, t.rounding);
            held = true;
        }
        if (t.left && !held) jobs.queue(t.billTo, t.moment, t.closingDay, t.rounding);
    }
    for (const Touch& t : m_touches)
        if (!t.left) jobs.queue(t.billTo, t.moment, t.closingDay, t.rounding);

    QList<std::pair<BillTo, QDateTime>> walks;
    const auto walkFrom = [&](const BillTo& billTo, const QDateTime& at) {
        auto same = std::find_if(walks.begin(), walks.end(),
                                 [&](const auto& w) { return w.first == billTo; });
        if (same == walks.end())
            walks.append({billTo, at});
        else if (at < same->second)
            same->second = at;
    };
    for (const Touch& t : m_touches) walkFrom(t.billTo, t.moment);
    for (const Job& j : jobs.jobs()) {
        // The tax step may have removed a stray kind-15 row dated before the moment; the walk
        // then starts there.
        QDateTime taxChange;
        if (!Calc消費税(ctx, j.billTo.name, j.billTo.group, j.moment, j.closingDay, j.rounding,
                        &taxChange))
            return false;
        if (taxChange.isValid()) walkFrom(j.billTo, taxChange);
    }
    for (const auto& [billTo, from] : walks)
        if (!Calc残高(ctx, billTo.name, billTo.group, from)) return false;
    return true;
}

}  // namespace rivo::ledger
