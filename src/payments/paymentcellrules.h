#pragma once

#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::payments {

// The rules of the payment grid's cells that need no window.

// The amount a typed cell value holds; nullopt for anything that is not a number, the empty
// text included, which the amount cell refuses.
std::optional<Money> typedAmount(const QVariant& value);

// The amount the cell keeps once its edit ends: nullopt (the cell is emptied) beyond
// ±999,999,999, and for 0 while zeros are not shown. `refused` tells the first case, after
// which the cursor goes back to the amount.
struct AmountRule {
    std::optional<Money> amount;
    bool refused = false;
};
AmountRule settleAmount(const std::optional<Money>& amount, bool showZero);

// The discount mark after one flip (empty counts as unticked), and the payment kind that
// follows a mark the operator set: "入金値引き" when ticked, empty when unticked, unchanged
// when the mark is empty.
bool flippedDiscount(const std::optional<bool>& mark);
std::optional<QString> kindForDiscount(const std::optional<bool>& mark);

inline const QString kDiscountKind = QStringLiteral("入金値引き");

}  // namespace rivo::payments
