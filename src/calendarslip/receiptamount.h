#pragma once

#include <optional>

#include "platform/types/money.h"

namespace rivo::calendarslip {

// The receipt amount once the slip's payment goes from `before` to `after`. An amount that
// stands at the payment was filled from it by the program and follows it, so the printed receipt
// never keeps a payment typed over since; an empty amount, or one the operator typed, stays.
std::optional<Money> ReceiptAmountAfterPayment(const std::optional<Money>& receipt,
                                               const std::optional<Money>& before,
                                               const std::optional<Money>& after);

}  // namespace rivo::calendarslip
