#pragma once

#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {

// The rules of an amount cell of the entry grids (payments, opening balances) that need no
// window.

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

// The notice of a cell that takes whole numbers only and was given a fraction; the cell keeps
// its previous value, in the words of a number box that takes no decimals. nullopt when the
// value may stay: decimals allowed, or a whole number.
std::optional<QString> FractionRefusal(Money value, bool decimalsAllowed);

// What a screen says beside a number cell whose typed text it did not take: the range the cell
// holds, its bounds written as the operator types them ("-999,999.99").
QString NumberRefusedNotice(const QString& lowest, const QString& highest);
// The same for an amount cell of the entry grids.
QString AmountRefusedNotice();

}  // namespace rivo::core
