/*
 * Runs ReceiptAmountAfterPayment over a table of cases. A receipt equal to the payment before the
 * change takes the payment after it, even when that is empty; in the other cases it comes back
 * unchanged.
 */
#include "calendarslip/receiptamount.h"

#include <gtest/gtest.h>

#include "support/ledgerrows.h"

using rivo::Money;
using rivo::calendarslip::ReceiptAmountAfterPayment;
using rivo::test::yen;

TEST(ReceiptAmount, a_filled_amount_follows_the_payment_and_a_typed_one_stays) {
    using Amount = std::optional<Money>;
    struct Case {
        const char* what;
        // An empty Amount takes part in the comparison: 5000 against no payment before differs, so
        // 5000 stays.
        Amount receipt, before, after, expected;
    };
    const Case cases[] = {
        {"filled from the payment, payment typed over", yen(23388), yen(23388), yen(10000),
         yen(10000)},
        {"filled, payment emptied", yen(23388), yen(23388), std::nullopt, std::nullopt},
        {"typed by the operator", yen(20000), yen(23388), yen(10000), yen(20000)},
        {"empty", std::nullopt, yen(23388), yen(10000), std::nullopt},
        {"no payment before", yen(5000), std::nullopt, yen(10000), yen(5000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReceiptAmountAfterPayment(c.receipt, c.before, c.after), c.expected);
    }
}
