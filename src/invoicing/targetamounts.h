#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// The amounts of one billing target's invoice for a period, as the balance walk counts them, so
// that the amount due is the ledger's balance at the period's end. The group matches exactly.
struct TargetAmounts {
    Money previous;  // the balance before the start, with the period's opening balances
    Money sales;     // kind 1
    Money outerTax;  // kind 5 "外税", kind 15 "外税" and "混在": what the walk adds
    Money innerTax;  // 金額 of kind 6 and 内税額 of kind 15: inside the sales already
    Money payments;  // 入金額 of kinds 7, 21 and 23, discounts included

    Money due() const { return previous + sales + outerTax - payments; }
};

// nullopt when the ledger cannot be read; all zero without a name or either date.
std::optional<TargetAmounts> CalcTargetAmounts(core::Context& ctx, const QString& name,
                                               const QString& group,
                                               const std::optional<QDate>& start,
                                               const std::optional<QDate>& end);

}  // namespace rivo::invoicing
