#pragma once

#include <QVariant>
#include <optional>

#include "core/cellrules/amountcell.h"
#include "platform/types/money.h"

namespace rivo::payments {

// The rules of the payment grid's cells that need no window.

// The amount cell follows the shared rule of the entry grids.
using core::AmountRule;
using core::settleAmount;
using core::typedAmount;

// The discount mark after one flip (empty counts as unticked), and the payment kind that
// follows a mark the operator set: "入金値引き" when ticked, empty when unticked, unchanged
// when the mark is empty.
[[nodiscard]] bool flippedDiscount(const std::optional<bool>& mark);
std::optional<QString> kindForDiscount(const std::optional<bool>& mark);

inline const QString kDiscountKind = QStringLiteral("入金値引き");

}  // namespace rivo::payments
