#pragma once

#include <QDate>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::payments {

// Loads the payment slip of `date` into "w入金伝票": one line per payment or discount row
// of that date (the payments taken on sales and calendar slips are not among them), in line
// number order. False when the ledger could not be read or the lines not written; the lines
// then hold nothing to register (empty, or an earlier day's when even emptying failed).
[[nodiscard]] bool Read入金伝票(core::Context& ctx, const QDate& date);

// The totals the screen shows: the lines that hold an amount, and their sum (nullopt when
// no line has one).
struct PaymentTotals {
    int count = 0;
    std::optional<Money> total;
};
PaymentTotals Calc入金伝票(core::Context& ctx);

}  // namespace rivo::payments
