/*
 * Checks the boxes that CalcHeader fills above the sales list for May 2024. Rows are added first,
 * walkAll then fills in their balances, and the header is read last through totals. An empty box
 * is nullopt and differs from a box showing zero, so the expected values are optionals as well.
 */
#include "ledgerlist/salesheader.h"

#include "core/ledgerbalance.h"
#include "salesledgerfixture.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }
std::optional<Money> y(qint64 v) { return Money::fromYen(v); }

class SalesHeader : public SalesLedgerTest {
protected:
    // The period and the empty group come from the fixture's view; without a product the header is
    // unfiltered.
    HeaderTotals totals(const QString& customer, const QString& product = {}) {
        SalesListView v = view(customer, kOrderDateAscending);
        v.product = product;
        return CalcHeader(t.ctx(), v);
    }
};

TEST_F(SalesHeader, a_target_without_rows_shows_zeros_and_the_plain_caption) {
    const HeaderTotals h = totals(s(u"本店"));
    for (const auto& box : {h.繰越, h.売上計, h.税計, h.売上合計, h.入金額, h.入金値引, h.残高})
        EXPECT_EQ(box, y(0));
    EXPECT_EQ(h.伝票枚数, 0);
    // SetUp switches the tax equivalent on, yet with no inner tax in the period the caption stays
    // plain.
    EXPECT_FALSE(h.taxEquivalentCaption);
    EXPECT_FALSE(h.greyed);
}

TEST_F(SalesHeader, rows_before_the_period_only_carry_over) {
    add({.customer = s(u"本店"), .at = at(4, 2), .slip = 1, .product = s(u"a"), .amount = 700});
    walkAll();
    const HeaderTotals h = totals(s(u"本店"));
    EXPECT_EQ(h.繰越, y(700));
    EXPECT_EQ(h.残高, y(700));
    EXPECT_EQ(h.売上計, y(0));
}

// The balance box equals the ledger's balance at the period's end: outer and mixed tax,
// payments, discounts and an opening balance inside the period.
TEST_F(SalesHeader, the_balance_matches_the_ledger_at_the_period_end) {
    add({.customer = s(u"本店"), .at = at(4, 2), .slip = 1, .product = s(u"a"), .amount = 700});
    add({.customer = s(u"本店"),
         .at = at(5, 1, 0, 0, 1),
         .slip = 0,
         .kind = 0,
         .product = s(u"繰越"),
         .amount = 2000});
    add({.customer = s(u"本店"),
         .at = at(5, 2),
         .slip = 2,
         .product = s(u"a"),
         .amount = 1000,
         .taxMode = s(u"外税"),
         .timing = s(u"伝票")});
    add({.customer = s(u"本店"),
         .at = at(5, 2),
         .slip = 2,
         .kind = 5,
         .product = s(u"税"),
         .amount = 100,
         .taxMode = s(u"外税")});
    // A delivery to 支店 billed to 本店 counts in the header of 本店, the billing target.
    add({.customer = s(u"支店"),
         .bill = s(u"本店"),
         .at = at(5, 3),
         .slip = 3,
         .product = s(u"b"),
         .amount = 2200,
         .taxMode = s(u"内税"),
         .timing = s(u"請求書")});
    add({.customer = s(u"本店"),
         .at = at(5, 4),
         .slip = 4,
         .product = s(u"c"),
         .amount = 500,
         .taxMode = s(u"外税"),
         .timing = s(u"請求書")});
    // The amount of 50 moves the balance; the inner tax of 200 is already inside the sales and
    // must not be added.
    add({.customer = s(u"本店"),
         .at = at(5, 31, 23, 59, 50),
         .slip = 0,
         .kind = 15,
         .product = s(u"消費税"),
         .amount = 50,
         .taxMode = s(u"混在"),
         .innerTax = 200});
    // The payment of 1,500 and the discount of 20 differ only by kind, 21 and 23, and land in
    // separate boxes.
    add({.customer = s(u"本店"),
         .at = at(5, 10, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .product = s(u"現金"),
         .paid = 1500});
    add({.customer = s(u"本店"),
         .at = at(5, 10, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .line = 2,
         .product = s(u"値引"),
         .paid = 20});
    // Dated after the period: its 999 must show in no box.
    add({.customer = s(u"本店"), .at = at(6, 1), .slip = 5, .product = s(u"d"), .amount = 999});
    walkAll();
    t->CurrentCustomer.税端数 = s(u"切り捨て");
    const HeaderTotals h = totals(s(u"本店"));
    // 700 from April plus the opening balance of 2,000, which joins the carry-over and not the
    // sales although it is dated inside the period.
    EXPECT_EQ(h.繰越, y(2700));
    // 1,000 + 2,200 + 500, without the tax rows.
    EXPECT_EQ(h.売上計, y(3700));
    EXPECT_EQ(h.入金額, y(1500));
    EXPECT_EQ(h.入金値引, y(20));
    EXPECT_EQ(h.売上合計, y(3850));  // the mixed row's outer 50 counts as the walk counts it
    EXPECT_EQ(h.伝票枚数, 3);        // slips 2, 3 and 4; not the payment number
    // The ledger is asked at midnight of 1 June, so the sale at 10:00 that day is left out.
    EXPECT_EQ(*h.残高, core::GetLedgerBalance(t.ctx(), s(u"本店"), s(u""), at(6, 1, 0)));
    EXPECT_EQ(h.残高, y(2700 + 3700 + 150 - 1520));
}

// The inner tax is the ledger's own: the slips' inner-tax rows and the invoice-period tax row's
// inner part, never the invoice-taxed sales taxed again.
TEST_F(SalesHeader, inner_tax_only_with_and_without_the_tax_equivalent) {
    // Taxed by invoice, so this sale has no tax row of its own; its tax is the 500 in the period
    // row below.
    add({.customer = s(u"本店"),
         .at = at(5, 2),
         .slip = 2,
         .product = s(u"a"),
         .amount = 10500,
         .taxMode = s(u"内税"),
         .timing = s(u"請求書")});
    add({.customer = s(u"本店"),
         .at = at(5, 3),
         .slip = 3,
         .product = s(u"b"),
         .amount = 1100,
         .taxMode = s(u"内税"),
         .timing = s(u"伝票")});
    add({.customer = s(u"本店"),
         .at = at(5, 3),
         .slip = 3,
         .kind = 6,
         .product = s(u"税"),
         .amount = 100,
         .taxMode = s(u"内税")});
    add({.customer = s(u"本店"),
         .at = at(5, 31, 23, 59, 50),
         .slip = 0,
         .kind = 15,
         .product = s(u"消費税相当額"),
         .taxMode = s(u"内税"),
         .timing = s(u"請求書"),
         .innerTax = 500});
    walkAll();
    HeaderTotals h = totals(s(u"本店"));
    EXPECT_EQ(h.税計, y(100 + 500));
    // Inner tax is part of the sales already, so the total gains nothing from the 600.
    EXPECT_EQ(h.売上合計, h.売上計);
    EXPECT_TRUE(h.taxEquivalentCaption);
    // The ledger stays the same and only the setting changes, so the tax box falls to zero and the
    // caption turns plain.
    t->settings.ShowTaxEquivalent = false;
    h = totals(s(u"本店"));
    EXPECT_EQ(h.税計, y(0));
    EXPECT_FALSE(h.taxEquivalentCaption);
}

TEST_F(SalesHeader, filters_scopes_and_an_empty_customer_leave_boxes_empty) {
    add({.customer = s(u"本店"), .at = at(5, 2), .slip = 2, .product = s(u"a"), .amount = 100});
    add({.customer = s(u"本店"),
         .at = at(5, 2),
         .slip = 2,
         .line = 2,
         .product = s(u"b"),
         .amount = 200});
    add({.customer = s(u"支店"),
         .bill = s(u"本店"),
         .at = at(5, 3),
         .slip = 3,
         .product = s(u"a"),
         .amount = 400});
    walkAll();
    HeaderTotals h = totals(s(u"本店"), s(u"a"));
    // Product a sells 100 on slip 2 and 400 on slip 3; the 200 of product b drops out.
    EXPECT_EQ(h.売上計, y(500));
    EXPECT_EQ(h.伝票枚数, 2);
    // An optional holding zero counts as true here, so this passes only if the boxes are really
    // empty.
    EXPECT_FALSE(h.繰越 || h.税計 || h.売上合計 || h.入金額 || h.入金値引 || h.残高);

    // 支店 is billed to 本店 and so has no ledger balance of its own: its balance box shows zero,
    // while the carry-over and payment boxes stay empty.
    h = totals(s(u"支店"));
    EXPECT_EQ(h.売上計, y(400));
    EXPECT_EQ(h.伝票枚数, 1);
    EXPECT_EQ(h.残高, y(0));
    EXPECT_FALSE(h.繰越 || h.入金額 || h.入金値引);

    // With no customer the header sums the sales of all customers, 100 + 200 + 400, and repeats
    // that sum as the balance.
    h = totals(s(u""));
    EXPECT_TRUE(h.greyed);
    EXPECT_EQ(h.売上計, y(700));
    EXPECT_EQ(h.伝票枚数, 2);
    EXPECT_EQ(h.残高, h.売上計);
}

}  // namespace
}  // namespace rivo::test
