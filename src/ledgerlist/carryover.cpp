/*
 * Gives zero for CustomerScope and otherwise passes name, group and period unchanged to the
 * ledger's own carry-over calculation.
 */
#include "ledgerlist/carryover.h"

namespace rivo::ledgerlist {

Money CarryOver(core::Context& ctx, SalesScope scope, const QString& name, const QString& group,
                const QDate& start, const QDate& end) {
    if (scope == SalesScope::CustomerScope) return {};
    return ledger::CarryOver(ctx, name, group, start, end);
}

}  // namespace rivo::ledgerlist
