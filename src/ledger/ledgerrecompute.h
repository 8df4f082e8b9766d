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
// The periods follow one closing day per target: the target's own where it is a customer of the
// master (a branch's slips are cut by its head office's), else the closing day of the last touch
// added (the new slip's box). A period's rounding is that of the last touch added in it (the new
// slip's, where it shares the period with the slip it replaces), an empty text meaning the
// target's own (BillingTerms).
class LedgerRecompute {
public:
    // Rows of the target at `moment` were written or removed by a slip with this closing day and
    // stored rounding text. Add the moments a replaced slip leaves before the new slip's.
    void add(const BillTo& billTo, const QDateTime& moment, int closingDay,
             const QString& rounding);
    // False at the first statement that fails; nothing after it runs.
    [[nodiscard]] bool run(core::Context& ctx) const;

private:
    struct Touch {
        BillTo billTo;
        QDateTime moment;
        int closingDay;
        QString rounding;
    };
    bool runTarget(core::Context& ctx, const QList<Touch>& touches) const;

    QList<Touch> m_touches;
};

}  // namespace rivo::ledger
