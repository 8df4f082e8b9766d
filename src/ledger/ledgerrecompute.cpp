#include "ledger/ledgerrecompute.h"

#include <algorithm>
#include <numeric>

#include "core/context.h"
#include "ledger/billingterms.h"
#include "ledger/invoiceperiod.h"
#include "ledger/invoicetax.h"
#include "ledger/ledgerwalk.h"

namespace rivo::ledger {

void LedgerRecompute::add(const BillTo& billTo, const QDateTime& moment, int closingDay,
                          const QString& rounding) {
    if (moment.isValid()) m_touches.append({billTo, moment, closingDay, rounding});
}

bool LedgerRecompute::run(core::Context& ctx) const {
    QList<BillTo> targets;
    for (const Touch& t : m_touches)
        if (!targets.contains(t.billTo)) targets.append(t.billTo);
    for (const BillTo& billTo : targets) {
        QList<Touch> touches;
        for (const Touch& t : m_touches)
            if (t.billTo == billTo) touches.append(t);
        if (!runTarget(ctx, touches)) return false;
    }
    return true;
}

// `touches` are one target's, in the order they were added.
bool LedgerRecompute::runTarget(core::Context& ctx, const QList<Touch>& touches) const {
    const BillTo& billTo = touches.first().billTo;
    const BillingTerms terms = BillingTerms::read(ctx, billTo);
    if (!terms.ok) return false;
    const int closingDay = terms.closingDay.value_or(touches.last().closingDay);

    // Indexes into `touches`, by day; touches of one day keep the order they were added in.
    QList<int> byDay(touches.size());
    std::iota(byDay.begin(), byDay.end(), 0);
    std::stable_sort(byDay.begin(), byDay.end(), [&](int a, int b) {
        return touches[a].moment.date() < touches[b].moment.date();
    });

    QDateTime walkFrom = touches.first().moment;
    for (const Touch& t : touches) walkFrom = std::min(walkFrom, t.moment);
    for (qsizetype i = 0; i < byDay.size();) {
        const auto period =
            FindInvoicePeriod(ctx, billTo, touches[byDay[i]].moment.date(), closingDay);
        if (!period) return false;
        int latest = byDay[i];
        for (; i < byDay.size() && touches[byDay[i]].moment.date() <= period->end; ++i)
            latest = std::max(latest, byDay[i]);
        // The tax step may have removed a stray kind-15 row dated before the moment; the walk
        // then starts there.
        QDateTime taxChange;
        if (!TaxInvoicePeriod(ctx, billTo, *period, terms.roundingOf(touches[latest].rounding),
                              &taxChange))
            return false;
        if (taxChange.isValid() && taxChange < walkFrom) walkFrom = taxChange;
    }
    return Calc残高(ctx, billTo.name, billTo.group, walkFrom);
}

}  // namespace rivo::ledger
