#include "ledger/ledgerrecompute.h"

#include "ledger/invoicetax.h"
#include "ledger/ledgerwalk.h"

namespace rivo::ledger {

void LedgerRecompute::add(const BillTo& billTo, const QDateTime& moment, int closingDay,
                          core::RoundingMode rounding) {
    if (moment.isValid()) m_touches.append({billTo, moment, closingDay, rounding});
}

bool LedgerRecompute::run(core::Context& ctx) const {
    QList<Touch> walks;
    for (Touch t : m_touches) {
        // The tax step may have removed a stray kind-15 row dated before the slip; the walk
        // then starts there.
        QDateTime taxChange;
        if (!Calc消費税(ctx, t.billTo.name, t.billTo.group, t.moment, t.closingDay, t.rounding,
                        &taxChange))
            return false;
        if (taxChange.isValid()) t.moment = std::min(t.moment, taxChange);
        auto same = std::find_if(walks.begin(), walks.end(),
                                 [&](const Touch& w) { return w.billTo == t.billTo; });
        if (same == walks.end())
            walks.append(t);
        else if (t.moment < same->moment)
            same->moment = t.moment;
    }
    for (const Touch& w : walks)
        if (!Calc残高(ctx, w.billTo.name, w.billTo.group, w.moment)) return false;
    return true;
}

}  // namespace rivo::ledger
