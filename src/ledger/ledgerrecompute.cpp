#include "ledger/ledgerrecompute.h"

#include <algorithm>

#include "core/context.h"
#include "ledger/billingterms.h"
#include "ledger/invoiceperiod.h"
#include "ledger/invoicetax.h"
#include "ledger/ledgerwalk.h"

namespace rivo::ledger {

void LedgerRecompute::add(const BillTo& billTo, const QDateTime& moment) {
    if (moment.isValid()) m_touches.append({billTo, moment});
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

// `touches` are one target's.
bool LedgerRecompute::runTarget(core::Context& ctx, const QList<Touch>& touches) const {
    const BillTo& billTo = touches.first().billTo;
    const BillingTerms terms = BillingTerms::read(ctx, billTo);
    if (!terms.ok) return false;

    QList<QDate> days;
    for (const Touch& t : touches) days.append(t.moment.date());
    std::sort(days.begin(), days.end());

    QDateTime walkFrom = touches.first().moment;
    for (const Touch& t : touches) walkFrom = std::min(walkFrom, t.moment);
    for (qsizetype i = 0; i < days.size();) {
        const auto period = FindInvoicePeriod(ctx, billTo, days[i], terms.closingDay);
        if (!period) return false;
        while (i < days.size() && days[i] <= period->end) ++i;
        // The tax step may have removed a stray kind-15 row dated before the moment; the walk
        // then starts there.
        QDateTime taxChange;
        if (!TaxInvoicePeriod(ctx, billTo, *period, terms.closingDay, terms.rounding, &taxChange))
            return false;
        if (taxChange.isValid() && taxChange < walkFrom) walkFrom = taxChange;
    }
    return Calc残高(ctx, billTo.name, billTo.group, walkFrom);
}

}  // namespace rivo::ledger
