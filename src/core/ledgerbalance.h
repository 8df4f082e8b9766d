#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {

class Context;

// The running balance of a billing target just before `moment`: `残高` of its latest ledger
// row dated strictly earlier (LatestRowOrder) that holds one. A row whose balance is Null (a
// named line without an amount) is passed over, as the walk carries the balance across it.
// 0 when there is none, or the ledger cannot be read. The group is matched exactly; no group is
// the empty text.
Money GetLedgerBalance(Context& ctx, const QString& billName, const QString& billGroup,
                       const QDateTime& moment);

// The same for a step that writes from it: nullopt when the ledger cannot be read.
std::optional<Money> ReadLedgerBalance(Context& ctx, const QString& billName,
                                       const QString& billGroup, const QDateTime& moment);

// The SELECT behind ReadLedgerBalance, for a statement that reads the balances of many billing
// targets at once as a correlated sub-select: `billName` and `billGroup` are SQL expressions
// ("?" or columns of the outer query), and one "?" for the moment (toDbDateTime) follows them.
QString LedgerBalanceSelect(const QString& billName, const QString& billGroup);

}  // namespace rivo::core
