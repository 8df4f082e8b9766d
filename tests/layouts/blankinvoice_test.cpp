/*
 * Lays out two invoice forms, the blank-paper invoice with its lines and the total invoice with
 * three slips to a sheet, and checks the result item by item. A test fills the form's work table,
 * adjusts the form settings and the print context, then calls print() and looks items up by name
 * on a page. Rows and settings must be in place before print(), since it lays the document out
 * from them. Positions are in twips, and whole pages are also compared with golden dumps.
 */
#include <gtest/gtest.h>

#include "invoicefixture.h"
#include "layouts/invoices/rpt合計請求書B810.h"
#include "layouts/invoices/rpt請求書.h"
#include "platform/report/recordingprinttarget.h"

using namespace rivo;
using report::Document;
using report::DrawItem;
using report::Page;

namespace {

// Fixture for the invoice with lines, read from w請求明細. The header values come from the invoice
// part of the print context, which tests change between two prints.
class BlankInvoice : public ::testing::Test, public test::InvoiceFixture {
protected:
    BlankInvoice() {
        context.invoice.IssueDateA4 = QDate(2026, 12, 20);
        context.invoice.IssueDateText = "2026/12/20";
    }
    // Rows of w請求明細; every third without a product name, as the sales list's rows of a
    // payment are.
    void setRows(int n) {
        // A failed ASSERT leaves this helper alone, not the calling test, and it needs the void
        // return type. The old rows go first so that a loop can call setRows again with another
        // count.
        ASSERT_TRUE(t->WorkDb.exec("DELETE FROM \"w請求明細\""));
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(t->WorkDb.exec(
                "INSERT INTO \"w請求明細\" (\"日付\", \"伝票番号\", \"商品名\", \"数量\", "
                "\"単位\", \"単価\", \"金額\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                {"2026/12/01", i, i % 3 == 0 ? QVariant() : QVariant(QString("品%1").arg(i)), 1.5,
                 "ケース", 100.25, 150}));
        // Counts the named rows only. For n = 35 that is 35 - 11 = 24, which would fit on one
        // sheet; the tests still expect two, so the page count must come from all rows.
        context.invoice.LineCount = n - n / 3;
    }
    // The base name is spelled out because this function hides the base class's print template.
    Document print() { return InvoiceFixture::print<layouts::rpt請求書>("BA4"); }
};

// Each sheet holds 34 rows and no 35th, whatever room the offset leaves; the last one is
// filled with blank ruled rows; pages count every row printed, named or not.
TEST_F(BlankInvoice, sheets_hold_34_rows_filled_with_blank_rows) {
    struct Case {
        int rows;
        int tm;
        QList<int> named;  // rows with a date per page
    };
    // 20 rows leave 14 blank ones on one sheet, and 35 put a single row on a second sheet. An
    // offset of -300 leaves more room below, yet no 35th row may move up. 68 fill two sheets
    // exactly, with no empty third.
    for (const Case& c : {Case{20, 0, {20}}, Case{35, 0, {34, 1}}, Case{35, -300, {34, 1}},
                          Case{68, 0, {34, 34}}}) {
        SCOPED_TRACE(c.rows);
        setRows(c.rows);
        setForm("BA4", {{"TM", c.tm}});
        const Document doc = print();
        ASSERT_EQ(doc.pageCount(), c.named.size());
        for (int p = 0; p < doc.pageCount(); ++p) {
            const Page& page = doc.page(p);
            EXPECT_EQ(page.itemsOf("Line25").size(), 34) << "ruled rows";
            // Slip numbers are set on all rows, even those without a product name, so they count
            // the data rows while the ruled lines also count the blanks.
            EXPECT_EQ(page.itemsOf("txt伝票番号").size(), c.named[p]);
            EXPECT_EQ(page.textOf("Field1"), QString::number(p + 1));
            EXPECT_EQ(page.textOf("tcp"), QString::number(doc.pageCount()));
            // The balance and the billing period belong to the first sheet; later sheets carry
            // lines and page numbers without them.
            EXPECT_EQ(page.textOf("txt残高計"), p == 0 ? "20,200" : "");
            EXPECT_EQ(page.textOf("txt請求期間").isEmpty(), p > 0);
        }
    }
}

TEST_F(BlankInvoice, no_lines_prints_one_blank_sheet_or_nothing) {
    // The fixture's previous billing of 10,000 is reason enough to print a sheet, even with no
    // lines.
    setRows(0);
    Document doc = print();
    ASSERT_EQ(doc.pageCount(), 1) << "a previous billing prints one sheet";
    EXPECT_EQ(doc.page(0).itemsOf("Line25").size(), 34);
    EXPECT_TRUE(doc.page(0).itemsOf("txt商品名").isEmpty());
    EXPECT_EQ(doc.page(0).textOf("txt前回請求額"), "10,000");

    context.invoice.PreviousBilling = Money();
    loadForm("BA4");
    layouts::rpt請求書 layout(t.ctx(), context);
    report::RecordingPrintTarget target;
    // Having nothing to print counts as success: the call returns true, and neither a dialog nor a
    // document results.
    EXPECT_TRUE(layout.printReport(target, true));
    EXPECT_EQ(target.dialogsShown, 0) << "nothing to print asks for no printer";
    EXPECT_TRUE(target.printed.isEmpty());
}

TEST_F(BlankInvoice, header_texts_formats_and_rule_colour) {
    setRows(2);
    // This setting gives decimals to both quantity and unit price, so 1.5 prints as 1.50. The
    // second half of the test turns it off.
    t->settings.DecimalUseSetting = "数量+単価";
    // The colour 255 comes out as pure red, so red is the lowest byte of the stored number. The
    // sizes of 0 and the empty title check the fallbacks: the design's font sizes and the title
    // 請求書.
    setForm("BA4",
            {{"白紙罫線色", 255}, {"顧客名サイズ", 0}, {"自社名サイズ", 0}, {"タイトル1", ""}});
    context.invoice.PaymentDiscount = Money::fromYen(500);
    Document doc = print();
    Page page = doc.page(0);
    EXPECT_EQ(page.textOf("Lblタイトル"), "請求書");
    EXPECT_EQ(page.textOf("txt顧客名"), "山田商店");
    EXPECT_EQ(page.textOf("txt敬称"), "様");
    EXPECT_EQ(page.textOf("txt顧客情報"), "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F\n");
    EXPECT_EQ(page.textOf("txtCday"), "2026/12/20");
    EXPECT_EQ(page.textOf("lbl印刷日付"), "日付");
    EXPECT_EQ(page.textOf("txt繰越"), "6,500");
    EXPECT_EQ(page.textOf("txt入金値引"), "500");
    EXPECT_EQ(page.textOf("txt日付"), "26/12/01");
    EXPECT_EQ(page.textOf("txt数量"), "1.50");
    EXPECT_EQ(page.textOf("txt単価"), "100.25");
    EXPECT_EQ(page.textOf("txt単位"), "ケース") << "a unit that fits smaller prints whole";
    EXPECT_EQ(page.itemsOf("txt顧客名")[0].font.size, 16) << "a size of 0 keeps the design size";
    EXPECT_EQ(page.itemsOf("txt自社名")[0].font.size, 14);
    // The colour reaches rules, frames and fixed labels, while the printed values, such as the
    // balance below, stay black.
    EXPECT_EQ(page.itemsOf("Line25")[0].color, QColor(255, 0, 0));
    EXPECT_EQ(page.itemsOf("Shape3")[0].color, QColor(255, 0, 0));
    EXPECT_EQ(page.itemsOf("Label36")[0].color, QColor(255, 0, 0));
    EXPECT_EQ(page.itemsOf("txt残高計")[0].color, QColor(0, 0, 0));
    test::expectGolden("ba4.txt", doc.dump());

    t->settings.EraDisplaySetting = "和暦";
    t->settings.DecimalUseSetting = "しない";
    // With both the issue date text and the date itself empty, the label 日付 disappears too, so no
    // heading stands without a date.
    context.invoice.IssueDateText.clear();
    context.invoice.IssueDateA4 = QDate();
    // The period spans the change of era on 2019/05/01. Each end is converted by itself, which
    // gives 平成31 for the start and 令和01 for the end.
    context.invoice.PeriodFrom = "2019/04/21";
    context.invoice.PeriodTo = "2019/05/20";
    page = print().page(0);
    EXPECT_TRUE(page.itemsOf("lbl印刷日付").isEmpty());
    EXPECT_EQ(page.textOf("txtCday"), "");
    EXPECT_EQ(page.textOf("txt請求期間"), "[請求期間] 平成31年04月21日 ～ 令和01年05月20日");
    // In the era style the short date counts era years: 2026 is the eighth year of 令和, hence 08
    // instead of 26.
    EXPECT_EQ(page.textOf("txt日付"), "08/12/01");
    EXPECT_EQ(page.textOf("txt数量"), "2") << "1.5 rounds in #,###";
}

class TotalInvoice : public ::testing::Test, public test::InvoiceFixture {
protected:
    // The stored carried-forward amount is a fixed 1234, which no calculation from the test
    // amounts gives. A printed 1,234 therefore means that the stored value was kept.
    void addRow(const QString& name, const QVariant& previous, const QVariant& payment,
                const QVariant& printDate = "2026/12/20", const QVariant& name2 = "配送センター") {
        ASSERT_TRUE(t->WorkDb.exec(
            "INSERT INTO \"w合計請求書印刷\" (\"顧客名\", \"顧客情報\", \"自社名\", \"自社名2\", "
            "\"自社情報\", \"請求期間\", \"印刷日\", \"前回請求額\", \"入金額\", \"繰越額\", "
            "\"税抜額\", \"税額\", \"合計金額\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {name, "〒150-0001\r\n渋谷区", "株式会社リボ商会", name2, "東京都\r\nTEL 03-1",
             "請求期間  令和08年11月21日 ～ 令和08年12月20日", printDate, previous, payment, 1234,
             12000, 1200, 20200}));
    }
    Document print() { return InvoiceFixture::print<layouts::rpt合計請求書B810>("B810"); }
};

// Three slips to a sheet at 5,610 twips apart, a new sheet after every third row whatever the
// top offset, each slip moved by its own part offset.
TEST_F(TotalInvoice, three_slips_a_sheet_with_their_own_offsets) {
    // Four rows make one full sheet and a second one with 丁 alone.
    for (const char* n : {"甲", "乙", "丙", "丁"}) addRow(n, 10000, 3000);
    struct Case {
        const char* name;
        db::FieldValues form;
        // Distances from the top slip, not from the paper edge. TM moves the top slip and the
        // others together, so they stay 5,610 and 11,220 below it even at 600; TM2 moves the
        // middle slip alone, 5,610 + 100 = 5,710.
        double middle, bottom;  // below the top slip
    };
    for (const Case& c :
         {Case{"no offsets", {}, 5610, 11220}, Case{"TM2 100", {{"TM2", 100}}, 5710, 11220},
          Case{"TM 100", {{"TM", 100}}, 5610, 11220}, Case{"TM 600", {{"TM", 600}}, 5610, 11220}}) {
        SCOPED_TRACE(c.name);
        setForm("B810", c.form);
        const Document doc = print();
        ASSERT_EQ(doc.pageCount(), 2);
        const QList<DrawItem> names = doc.page(0).itemsOf("txt顧客名");
        ASSERT_EQ(names.size(), 3);
        EXPECT_EQ(names[1].box.top() - names[0].box.top(), c.middle);
        EXPECT_EQ(names[2].box.top() - names[0].box.top(), c.bottom);
        const QList<DrawItem> second = doc.page(1).itemsOf("txt顧客名");
        ASSERT_EQ(second.size(), 1);
        EXPECT_EQ(second[0].text, "丁");
        EXPECT_EQ(second[0].box.top(), names[0].box.top()) << "the top slip of sheet 2";
    }
}

TEST_F(TotalInvoice, carried_forward_date_line_and_company_block) {
    // The three rows take the three paths of the carried-forward amount: 10,000 - 3,000 = 7,000 is
    // calculated, while a Null payment and a previous billing that is no number fall back to the
    // stored one. The second row also lacks a print date and a second company name.
    addRow("甲", 10000, 3000);
    addRow("乙", 800, QVariant(), QVariant(), "");
    addRow("丙", "abc", 300);
    t->settings.EraDisplaySetting = "和暦";
    setForm("B810", {{"顧客名サイズ", 0}, {"自社情報サイズ", 0}});
    const Page page = print().page(0);
    const QList<DrawItem> carried = page.itemsOf("txt繰越額");
    ASSERT_EQ(carried.size(), 3);
    EXPECT_EQ(carried[0].text, "7,000");
    EXPECT_EQ(carried[1].text, "1,234") << "an empty payment keeps the row's amount";
    EXPECT_EQ(carried[2].text, "1,234") << "no number keeps the row's amount";
    const QList<DrawItem> dates = page.itemsOf("txt印刷日");
    EXPECT_EQ(dates[0].text, "日付 令和08年12月20日");
    // A Null print date leaves the label standing with nothing after it.
    EXPECT_EQ(dates[1].text, "日付 ");
    const QList<DrawItem> info = page.itemsOf("txt自社情報");
    const QList<DrawItem> names = page.itemsOf("txt顧客名");
    // Measuring from the customer name of the same slip takes the slip's own position out of the
    // sum. The company block starts 13 twips above the name; without a second company name it
    // starts 296 above, so it moves up by 283.
    EXPECT_EQ(info[0].box.top() - names[0].box.top(), 1417 - 1430);
    EXPECT_EQ(info[1].box.top() - names[1].box.top(), 1134 - 1430) << "closes up without name 2";
    EXPECT_EQ(names[0].font.size, 16);
    EXPECT_EQ(page.itemsOf("txt自社名2")[0].font.size, 11);
    EXPECT_EQ(page.textOf("lbl税名称"), "消費税");
    // The document is printed again because `page` kept just the first sheet, and the dump covers
    // the whole document.
    test::expectGolden("b810.txt", print().dump());
}

}  // namespace
