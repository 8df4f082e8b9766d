#pragma once

#include <QDate>
#include <QString>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The moments that bound a listed period: its first and last second.
QString PeriodStartBound(const QDate& start);
QString PeriodEndBound(const QDate& end);

// The balance a billing target brings into a period: its ledger balance just before the
// start, plus the opening balances (kind 0) dated inside the period, which the balance walk
// adds as well. 0 without a start.
Money CarryOver(core::Context& ctx, const QString& name, const QString& group, const QDate& start,
                const QDate& end);

}  // namespace rivo::ledger
