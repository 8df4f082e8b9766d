#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// What the ledger holds under one slip number before it is replaced or deleted: whose slip
// it is, and which billing targets and moments its rows touch, so that those are recomputed
// even when the slip moves to another target or date.
struct StoredSlip {
    struct Target {
        BillTo billTo;
        QList<QDateTime> moments;  // every moment its rows stand at, ascending
    };

    bool ok = false;  // the reads went through; the step must not go on without them
    bool hasHeader = false;
    bool calendarSlip = false;  // the header or any row says "C"
    bool salesSlip = false;     // the header or any row says "U"
    QList<Target> targets;
    int closingDay = 0;  // the header's 締日, 0 when Null
    QString rounding;    // the header's 税端数; empty without a header (the target's own holds)

    static StoredSlip read(core::Context& ctx, qint64 slipNumber);
};

}  // namespace rivo::ledger
