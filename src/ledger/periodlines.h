#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The rows the invoice periods of a billing target are read from, written once for every step
// that reads them.

// "FROM … WHERE" the target's invoice-taxed and kind-15 rows, open for one more condition:
// the condition of the partial index on exactly those rows keeps every read short for targets
// taxed per slip. Binds the target (name, group).
QString TargetRowsFrom();

// The condition of the lines a period's tax is taken from.
QString TaxableLines();

// The bound values of a target: its name and its group ("" for none).
QVariantList TargetKey(const BillTo& billTo);

// The taxable lines a slip number holds, one text per target, day and tax mode with their
// summed amount, in that order; what a period row is computed from. nullopt when the read
// fails.
[[nodiscard]] std::optional<QStringList> TaxedLinesOfSlip(core::Context& ctx, qint64 slipNumber);

}  // namespace rivo::ledger
