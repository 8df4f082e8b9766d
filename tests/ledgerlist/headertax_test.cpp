#include <gtest/gtest.h>

#include "core/ledgerbalance.h"
#include "invoiceshop.h"
#include "ledgerlist/saleslistquery.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

const QString kKo = QStringLiteral("甲");

QDate d(int y, int m, int day) { return QDate(y, m, day); }

// The header of 甲's list from `start` to `end`, read with the list, checked against the totals
// read alone and against the ledger's balance at the period's end.
HeaderTotals listHeader(TestContext& t, const QDate& start, const QDate& end) {
    SalesListView v;
    v.customer = kKo;
    v.group = QStringLiteral("");
    v.start = start;
    v.end = end;
    v.order = kOrderDateAscending;
    const SalesListRead read = Read売上一覧(t.ctx(), v);
    EXPECT_TRUE(read.ok);
    const HeaderTotals h = read.totals;
    const HeaderTotals alone = CalcHeader(t.ctx(), v);
    EXPECT_EQ(h.税計, alone.税計);
    EXPECT_EQ(h.残高, alone.残高);
    EXPECT_EQ(h.伝票枚数, alone.伝票枚数);
    // Inner tax lies inside the sales; the balance moves by sales and outer tax only.
    if (h.残高 && h.繰越 && h.売上合計 && h.入金額 && h.入金値引) {
        EXPECT_EQ(*h.残高, *h.繰越 + *h.売上合計 - *h.入金額 - *h.入金値引);
        EXPECT_EQ(*h.残高, core::GetLedgerBalance(t.ctx(), kKo, QStringLiteral(""),
                                                  QDateTime(end.addDays(1), QTime(0, 0))));
    }
    return h;
}

// 甲 closes on the 20th and is taxed per invoice with tax included; the rate moves from 8 % to
// 10 % inside the period. Each sale counts at its own date's rate, as the period's tax row holds
// it: 1,007 at 8 % holds 74, 2,005 + 999 at 10 % hold 273.
TEST(SalesListHeaderTax, inner_tax_counts_each_sale_at_the_rate_of_its_own_date) {
    TestContext t;
    t->settings.ShowTaxEquivalent = true;
    InvoiceShop shop(t);
    shop.rates(8, d(2019, 10, 1), 10);
    shop.customer(kKo, 20);
    const QString inner = QStringLiteral("内税");
    ASSERT_TRUE(shop.sell(1, kKo, d(2019, 9, 25), 1007, inner));
    ASSERT_TRUE(shop.sell(2, kKo, d(2019, 10, 5), 2005, inner));
    ASSERT_TRUE(shop.sell(3, kKo, d(2019, 10, 15), 999, inner));
    ASSERT_EQ(shop.taxRows(kKo), "2019-10-20 内 347");

    const HeaderTotals h = listHeader(t, d(2019, 9, 21), d(2019, 10, 20));
    EXPECT_EQ(h.税計, yen(347));
    EXPECT_EQ(h.売上計, yen(4011));
    EXPECT_EQ(h.売上合計, yen(4011));
    EXPECT_TRUE(h.taxEquivalentCaption);
    EXPECT_EQ(h.残高, yen(4011));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// A month with a tax-included invoice slip of 1,100 and an exempt line of 550, and outer-tax
// slips whose tax is 425: the period row holds 425 outer and 100 inner, and so does the header.
// The exempt line is never taxed.
TEST(SalesListHeaderTax, exempt_lines_stay_untaxed_in_a_mixed_month) {
    TestContext t;
    t->settings.ShowTaxEquivalent = true;
    InvoiceShop shop(t);
    shop.rates(10);
    shop.customer(kKo, std::nullopt);
    ASSERT_TRUE(shop.sell(1, kKo, d(2024, 4, 8), 1234));  // the carry-over: 1,234 + 123
    slip::SalesSlip withExempt = shop.slip(2, kKo, d(2024, 5, 10), 1100, QStringLiteral("内税"));
    withExempt.lines[1].商品名 = QStringLiteral("切手");
    withExempt.lines[1].金額 = yen(550);
    withExempt.lines[1].非課税 = true;
    ASSERT_TRUE(shop.sell(withExempt));
    ASSERT_TRUE(shop.sell(3, kKo, d(2024, 5, 12), 2500));
    ASSERT_TRUE(shop.sell(4, kKo, d(2024, 5, 20), 1750));
    ASSERT_EQ(shop.taxRows(kKo), "2024-04-30 123, 2024-05-31 425 内 100");

    const HeaderTotals h = listHeader(t, d(2024, 5, 1), d(2024, 5, 31));
    EXPECT_EQ(h.繰越, yen(1357));
    EXPECT_EQ(h.売上計, yen(1100 + 550 + 2500 + 1750));
    EXPECT_EQ(h.税計, yen(425 + 100));
    EXPECT_EQ(h.売上合計, yen(5900 + 425));
    EXPECT_FALSE(h.taxEquivalentCaption);
    EXPECT_EQ(h.残高, yen(1357 + 5900 + 425));
    EXPECT_EQ(h.伝票枚数, 3);
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

}  // namespace
}  // namespace rivo::test
