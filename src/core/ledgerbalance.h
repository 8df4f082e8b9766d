#pragma once

#include <QDateTime>
#include <QString>

#include "platform/types/money.h"

namespace rivo::core {

class Context;

// The running balance of a billing target just before `moment`: `残高` of its latest ledger
// row dated strictly earlier (LatestRowOrder). 0 when there is none, its balance is Null, or
// the ledger cannot be read. The group is matched exactly; no group is the empty text.
Money GetLedgerBalance(Context& ctx, const QString& billName, const QString& billGroup,
                       const QDateTime& moment);

}  // namespace rivo::core
