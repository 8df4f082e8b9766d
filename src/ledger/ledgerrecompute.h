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
// date in the fixed order: first every invoice-period tax row of a touched target whose period
// holds a touched moment, under the closing day that row's date shows (so a row that another
// closing day made never keeps taxing rows that left it); then the period of each moment written,
// under its own closing day. Touches of one period are computed once, with the latest moment
// added (its rate, rounding and closing day decide the row). Last, one balance walk per target
// from its earliest touched moment.
class LedgerRecompute {
public:
    // Rows of the target were written at `moment`.
    void add(const BillTo& billTo, const QDateTime& moment, int closingDay,
             core::RoundingMode rounding);
    // Rows of the target at `moment` were removed (a slip deleted, or replaced and moved); where
    // no tax row's period holds the moment, the period of `closingDay` is computed.
    void addLeft(const BillTo& billTo, const QDateTime& moment, int closingDay,
                 core::RoundingMode rounding);
    // False at the first statement that fails; nothing after it runs.
    [[nodiscard]] bool run(core::Context& ctx) const;

private:
    struct Touch {
        BillTo billTo;
        QDateTime moment;
        int closingDay;
        core::RoundingMode rounding;
        bool left = false;
    };
    QList<Touch> m_touches;
};

}  // namespace rivo::ledger
