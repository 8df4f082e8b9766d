#pragma once

#include <QDate>
#include <QString>

#include "ledgerlist/salesscope.h"
#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

// The balance a billing target brings into a period: its ledger balance just before the
// start, plus the opening balances (kind 0) dated inside the period, which the balance walk
// adds as well. 0 in CustomerScope, where the rows are not a balance of their own.
Money CarryOver(core::Context& ctx, SalesScope scope, const QString& name, const QString& group,
                const QDate& start, const QDate& end);

// The moments that bound a listed period: its first and last second.
QString PeriodStartBound(const QDate& start);
QString PeriodEndBound(const QDate& end);

}  // namespace rivo::ledgerlist
