#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// Collects the billing targets and moments a ledger change touched (rows written or removed),
// then brings each target up to date: every invoice period (invoiceperiod.h) that holds a
// touched day is recomputed once, earliest first, so that a row a period gains ends the next
// one; then one balance walk per target from its earliest touched moment.
//
// The periods follow the target's own closing day and rounding (BillingTerms), whichever
// customer's slip touched them and in whatever order.
class LedgerRecompute {
public:
    // Rows of the target at `moment` were written or removed.
    void add(const BillTo& billTo, const QDateTime& moment);
    // False at the first statement that fails; nothing after it runs.
    [[nodiscard]] bool run(core::Context& ctx) const;

private:
    struct Touch {
        BillTo billTo;
        QDateTime moment;
    };
    bool runTarget(core::Context& ctx, const QList<Touch>& touches) const;

    QList<Touch> m_touches;
};

}  // namespace rivo::ledger
