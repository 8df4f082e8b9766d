#pragma once

#include "ledger/carryover.h"
#include "ledgerlist/salesscope.h"

namespace rivo::ledgerlist {

using ledger::PeriodEndBound;
using ledger::PeriodStartBound;

// The balance the listed name brings into the period: its billing target's carry-over
// (ledger::CarryOver); 0 in CustomerScope, where the rows are not a balance of their own.
Money CarryOver(core::Context& ctx, SalesScope scope, const QString& name, const QString& group,
                const QDate& start, const QDate& end);

}  // namespace rivo::ledgerlist
