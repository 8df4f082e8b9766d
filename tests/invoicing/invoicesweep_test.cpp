/*
 * Prints the invoice papers and the invoice list with data chosen to strain their boxes, then runs
 * shared checks on the recorded pages. One fixture covers the sales slip, one the sales list with
 * its total invoice, and one the invoice list. The invoices are also checked for their bank
 * details, the list for its pages alone. Page size is part of the check, and B-640 is the one
 * paper measured against half of A4.
 */
#include <gtest/gtest.h>

#include "../slipprint/longslip.h"
#include "formsetup.h"
#include "invoicelistfixture.h"
#include "invoicing/invoicelistprint.h"
#include "listinvoicefixture.h"
#include "platform/db/query.h"
#include "slipinvoicefixture.h"
#include "support/printcheck.h"

using namespace rivo;

namespace {

// Every invoice paper of the sales slip printed from a slip at its longest (FillLongSlip): each
// page must be fit to hand out.
class InvoiceSweep : public ::testing::Test, public test::SlipInvoiceFixture {
protected:
    // The base fixture is complete by now, so its database context and screen can be filled before
    // the test body starts.
    InvoiceSweep() { test::FillLongSlip(t.ctx(), screen); }
};

TEST_F(InvoiceSweep, every_invoice_paper_of_the_slip_prints_fit_to_hand_out) {
    // B-640 is a half sheet of A4, 210 × 148.5 mm.
    const QSizeF halfA4(11905.5, 8418.9);
    for (const QString paper : {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        print(paper);
        // Previews pile up over the loop; the last one belongs to the paper just printed.
        test::expectFitToHandOut(target.previews.last(),
                                 paper == "B-640" ? halfA4 : test::a4Portrait(),
                                 "invoice_" + paper);
        test::expectEveryBankPrinted(target.previews.last(), t->settings, "invoice_" + paper);
    }
}

// The sales list's invoices on every paper and its total invoice, for a customer whose name and
// addresses fill their boxes, 25 lines with long names and fractions, in the Japanese era.
class ListInvoiceSweep : public ::testing::Test, public test::ListInvoiceFixture {
protected:
    ListInvoiceSweep() {
        test::FillLongCompany(t->settings);
        t->settings.DecimalUseSetting = "数量+単価";
        const QString clinic = "医療法人社団北浜中央クリニック附属北浜第二診療所";
        // EXPECT rather than ASSERT, because ASSERT returns from the function and can't be used in
        // a constructor. The UPDATE has no WHERE, so whichever customer the fixture made takes the
        // long name.
        EXPECT_TRUE(
            t->DataDb.exec("UPDATE 顧客マスタ SET 名称 = ?, 郵便番号 = '5410041', 住所1 = ?, "
                           "住所2 = ?, 電話番号 = '06-6222-1111', 敬称 = '御中'",
                           {clinic, "大阪府大阪市中央区北浜三丁目5番29号",
                            "北浜中央ビルディング12階 総務部受付"}));
        // Has to equal the name just written to the master, or the address block would print
        // empty.
        screen.cmb顧客名 = clinic;
        screen.txt繰越 = Money::fromYen(123456789);
        screen.txt売上計 = Money::fromYen(123456789);
        screen.txt税計 = Money::fromYen(12345678);
        screen.txt入金額 = Money::fromYen(12345678);
        screen.txt入金値引 = Money::fromYen(660);
        screen.txt残高 = Money::fromYen(246912928);
        QList<test::ListRow> rows;
        // Dates run from 2026/11/21 to 12/15 and slip numbers from 1000 to 1024. As no two
        // neighbours agree, none is blanked as a repeat and both columns print in full. Every
        // fifth row (i = 4, 9, ...) is negative, to try the minus sign in the number boxes.
        for (int i = 0; i < 25; ++i)
            rows.append({QDate(2026, 11, 21).addDays(i).toString("yyyy/MM/dd"), 1000 + i,
                         QString("特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(i + 1),
                         i % 5 == 4 ? -1234.5 : 9.25 * (i + 1), 12345.75,
                         i % 5 == 4 ? -15240432 : 114197 * (i + 1)});
        list(rows);
    }
};

TEST_F(ListInvoiceSweep, every_invoice_paper_of_the_sales_list_prints_fit_to_hand_out) {
    // Twips, 1440 to the inch: 210 / 25.4 × 1440 = 11905.5 and 148.5 / 25.4 × 1440 = 8418.9.
    const QSizeF halfA4(11905.5, 8418.9);
    for (const QString paper : {"B-610", "B-620", "B-630", "B-640", "B-650", "A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        // One press may record several documents, so the list is emptied first and the inner loop
        // then checks this paper's alone.
        target.previews.clear();
        press(paper);
        // An empty list would pass the loop below without checking anything.
        ASSERT_FALSE(target.previews.isEmpty());
        for (const report::Document& doc : target.previews) {
            test::expectFitToHandOut(doc, paper == "B-640" ? halfA4 : test::a4Portrait(),
                                     "list_invoice_" + paper);
            test::expectEveryBankPrinted(doc, t->settings, "list_invoice_" + paper);
        }
    }
    target.previews.clear();
    pressTotal();
    ASSERT_EQ(target.previews.size(), 1);
    test::expectFitToHandOut(target.previews[0], test::a4Portrait(), "total_invoice");
    test::expectEveryBankPrinted(target.previews[0], t->settings, "total_invoice");
}

// The invoice list's print: 40 billing targets with long names and addresses.
class InvoiceListSweep : public ::testing::Test, public test::InvoiceListFixture {};

TEST_F(InvoiceListSweep, a_long_invoice_list_prints_fit_to_hand_out) {
    t->settings.EraDisplaySetting = "和暦";
    // Balances alternate between a ten-digit amount and a negative one, so both widths meet the
    // amount box. The index at the end of the name keeps the targets distinct.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(t->WorkDb.exec(
            "INSERT INTO \"w請求一覧\" (\"prn\", \"請求先名\", \"請求先グループ名\", \"住所1\", "
            "\"電話番号\", \"残高\") VALUES (-1, ?, ?, ?, '06-6222-1111', ?)",
            {QString("医療法人社団北浜中央クリニック附属北浜第二診療所%1").arg(i),
             "北浜中央医療グループ", "大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビルディング12階",
             i % 2 ? 1234567890 : -98765432}));
    // Printed rather than previewed, so the document is looked for in target.printed.
    invoicing::Prn請求リスト(run, QDate(2026, 11, 21), QDate(2026, 12, 20), false);
    ASSERT_EQ(target.printed.size(), 1);
    test::expectFitToHandOut(target.printed[0], test::a4Portrait(), "invoice_list");
}

}  // namespace
