/*
 * Decides whether a receipt amount moves with a changed payment.
 */
#include "calendarslip/receiptamount.h"

namespace rivo::calendarslip {

std::optional<Money> ReceiptAmountAfterPayment(const std::optional<Money>& receipt,
                                               const std::optional<Money>& before,
                                               const std::optional<Money>& after) {
    // Receipt 500 at payment 500 becomes 300 when the payment does; receipt 400 stays 400, and so
    // does a zero receipt.
    const bool filledFromPayment = receipt && before && !receipt->isZero() && *receipt == *before;
    return filledFromPayment ? after : receipt;
}

}  // namespace rivo::calendarslip
