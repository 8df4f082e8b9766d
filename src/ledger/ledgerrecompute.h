#pragma once

#include <QDateTime>
#include <QList>

#include "core/roundamount.h"
#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// Collects the billing targets and moments a ledger change touched, then brings each up to
// date in the fixed order: the invoice-period tax row of every touched period, in the order
// added (where two touches share a period, the later one's rate, rounding and closing day
// decide its row), then one balance walk per target from its earliest touched moment.
class LedgerRecompute {
public:
    void add(const BillTo& billTo, const QDateTime& moment, int closingDay,
             core::RoundingMode rounding);
    // False at the first statement that fails; nothing after it runs.
    bool run(core::Context& ctx) const;

private:
    struct Touch {
        BillTo billTo;
        QDateTime moment;
        int closingDay;
        core::RoundingMode rounding;
    };
    QList<Touch> m_touches;
};

}  // namespace rivo::ledger
