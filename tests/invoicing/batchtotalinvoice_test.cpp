/*
 * Checks the batch of total invoices, which turns each billing target into slips in the work table
 * w合計請求書印刷 and prints them three to a sheet. SetUp writes ledger rows for A, B and C; a test then
 * adjusts the panel or settings, starts the run and reads the work table back through slips(). The
 * amounts are compared as text, in the form the table holds them.
 */
#include <gtest/gtest.h>

#include "invoicelistfixture.h"
#include "invoicing/batchtotalinvoices.h"
#include "invoicing/totalinvoicedriver.h"

using namespace rivo;

namespace {

class BatchTotalInvoice : public ::testing::Test, public test::InvoiceListFixture {
protected:
    void SetUp() override {
        using test::yen;
        for (const char* n : {"A", "B", "C"}) customer(n);
        // One second before the period opens, so the 10000 counts as the previous billing and not
        // as sales.
        row({.billName = "A",
             .at = test::on(2005, 10, 20, 23, 59, 59),
             .slip = 0,
             .kind = 0,
             .amount = yen(10000)});
        row({.billName = "A",
             .at = test::on(2005, 10, 21, 0, 0, 1),
             .slip = 1,
             .amount = yen(20000),
             .taxMode = "外税"});
        row({.billName = "A",
             .at = test::on(2005, 10, 21, 0, 0, 1),
             .slip = 1,
             .kind = 5,
             .amount = yen(1000),
             .taxMode = "外税"});
        row({.billName = "A",
             .at = test::on(2005, 11, 5, 23, 59, 59),
             .slip = 9999999,
             .kind = 21,
             .paid = yen(7500)});
        row({.billName = "A",
             .at = test::on(2005, 11, 5, 23, 59, 59),
             .slip = 9999999,
             .kind = 23,
             .paid = yen(500)});
        for (const char* n : {"B", "C"})
            row({.billName = n, .at = test::on(2005, 11, 1), .slip = 2, .amount = test::yen(1)});
    }
    // Tests read the result with value(0), which gives an empty list when no slip was written, so
    // a missing slip fails the comparison instead of stopping the program.
    QList<QStringList> slips() {
        return rows("w合計請求書印刷", {"顧客名", "前回請求額", "入金額", "繰越額", "税抜額",
                                        "税額", "合計金額", "請求期間"});
    }
    QList<invoicing::BillTarget> abc() { return {{"A", ""}, {"B", ""}, {"C", ""}}; }
};

// The payment rows of 7500 and 500 make 8000 received, so 10000 - 8000 = 2000 is carried over, and
// 2000 + 20000 + 1000 = 23000 is billed.
TEST_F(BatchTotalInvoice, amounts_of_the_example) {
    invoicing::Prn一括合計請求書(run, panel, {{"A", ""}});
    EXPECT_EQ(slips().value(0), (QStringList{"A 様", "10000", "8000", "2000", "20000", "1000",
                                             "23000", "2005/10/21 ～ 2005/11/20"}));
}

// The tax shown is 80 from the slip's own tax row plus 8 from the later row's innerTax, 88 in all.
// The total is the 1 yen sale of SetUp plus 1080; adding the tax again would give 1169.
TEST_F(BatchTotalInvoice, inner_tax_shows_as_the_tax_equivalent) {
    using test::yen;
    row({.billName = "B",
         .at = test::on(2005, 11, 2),
         .slip = 3,
         .amount = yen(1080),
         .taxMode = "内税"});
    row({.billName = "B",
         .at = test::on(2005, 11, 2),
         .slip = 3,
         .kind = 6,
         .amount = yen(80),
         .taxMode = "内税"});
    row({.billName = "B",
         .at = test::on(2005, 11, 20, 23, 59, 50),
         .kind = 15,
         .taxMode = "内税",
         .innerTax = yen(8)});
    t->settings.ShowTaxEquivalent = true;
    invoicing::Prn一括合計請求書(run, panel, {{"B", ""}});
    EXPECT_EQ(slips().value(0).value(5), "88");
    EXPECT_EQ(slips().value(0).value(6), "1081") << "inner tax is inside the sales already";
    t->settings.ShowTaxEquivalent = false;
    invoicing::Prn一括合計請求書(run, panel, {{"B", ""}});
    EXPECT_EQ(slips().value(0).value(5), "0");
}

// Two copies of three targets are six slips, with a target's copies side by side, and fill two
// pages of one document.
TEST_F(BatchTotalInvoice, copies_in_list_order_three_to_a_sheet) {
    panel.nm印刷部数 = 2;
    invoicing::Prn一括合計請求書(run, panel, abc());
    QStringList names;
    for (const QStringList& s : slips()) names << s[0];
    EXPECT_EQ(names, (QStringList{"A 様", "A 様", "B 様", "B 様", "C 様", "C 様"}));
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(target.printed[0].pageCount(), 2);
    EXPECT_EQ(target.dialogsShown, 1);

    // A blank copies box means one copy each, while 0 and -1 give none. The counts also show that
    // a run replaces the slips of the run before, as six were there already.
    const std::pair<std::optional<qint64>, int> cases[] = {{std::nullopt, 3}, {0, 0}, {-1, 0}};
    for (const auto& [copies, count] : cases) {
        panel.nm印刷部数 = copies;
        invoicing::Prn一括合計請求書(run, panel, abc());
        EXPECT_EQ(slips().size(), count);
    }
}

// A target without a customer row still gets a slip: an empty name without 様 and zero amounts.
// With era dates the period text carries its own caption and two-digit months and days; 2004 is
// 平成16年.
TEST_F(BatchTotalInvoice, era_period_and_a_missing_master_row) {
    t->settings.EraDisplaySetting = "和暦";
    panel.txt開始 = QDate(2004, 4, 1);
    panel.txt終了 = QDate(2004, 4, 30);
    invoicing::Prn一括合計請求書(run, panel, {{"無し", ""}});
    EXPECT_EQ(slips().value(0), (QStringList{"", "0", "0", "0", "0", "0", "0",
                                             "請求期間  平成16年04月01日 ～ 平成16年04月30日"}));
}

}  // namespace
