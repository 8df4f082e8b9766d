/*
 * Lays out and prints two forms that carry a receipt, B650 as a stub under an invoice and Q610 as
 * a receipt of its own, and checks texts, positions, page breaks and the stored receipt number.
 * B650 takes its values from context.invoice and the line table, Q610 from context.receipt, so a
 * test that runs both has to fill both. Form switches are stored with setForm before the layout is
 * built. Printing goes to a recording target, and the counter is read back afterwards to see
 * whether the number was kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/counters.h"
#include "invoicefixture.h"
#include "layouts/invoices/rptB650.h"
#include "layouts/invoices/rptQ610.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/report/textfit.h"
#include "support/printcheck.h"

using namespace rivo;
using report::Document;
using report::DrawItem;
using report::Page;
using test::lf;

namespace {

class ReceiptForms : public ::testing::Test, public test::InvoiceFixture {
protected:
    // Number, date and proviso are the same in both contexts, so one table of expectations can
    // serve both forms. The amount and the company texts are set for the receipt only.
    ReceiptForms() {
        layouts::ReceiptPrintData& r = context.receipt;
        r.CustomerName = "山田商店 様";
        r.ReceiptDate = "2001/05/20";
        r.ReceiptNo = "42";
        r.Amount = "1,500";
        r.AmountPrefix = "￥";
        r.AmountSuffix = "＊";
        r.Proviso = "お品代として";
        r.CompanyName = "株式会社リボ商会";
        r.CompanyName2 = "配送センター";
        r.CompanyInfo = "東京都千代田区\r\nTEL 03-1111-2222";
        context.invoice.ReceiptNo = "42";
        context.invoice.ReceiptDate = "2001/05/20";
        context.invoice.Proviso = "お品代として";
    }
    void storeReceiptNo(const QVariant& n) {
        ASSERT_TRUE(t->DataDb.exec("UPDATE \"自社情報\" SET \"領収証番号max\" = ?", {n}));
    }
    // Get answers with the number after the stored maximum: 41 stored reads as "42".
    QString proposal() { return core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get); }
    // Loads the form before it builds the layout, so switches have to be stored by then. A code
    // other than B650 gives the Q610 layout.
    std::unique_ptr<report::Report> layout(const QString& code) {
        loadForm(code);
        if (code == "B650") return std::make_unique<layouts::rptB650>(t.ctx(), context);
        return std::make_unique<layouts::rptQ610>(t.ctx(), context);
    }
};

// The number is recorded only from pages that reach a printer, only while the form prints
// its numbers, and only ever raises the counter.
TEST_F(ReceiptForms, receipt_numbers_are_recorded_only_by_printed_pages) {
    struct Case {
        const char* name;
        QVariant stored;
        bool numberSwitch;
        std::function<void(report::Report&, report::RecordingPrintTarget&)> run;
        QString next;
        int lines = 1;
    };
    const auto preview = [](report::Report& l, report::RecordingPrintTarget& p) { l.show(p); };
    const auto print = [](report::Report& l, report::RecordingPrintTarget& p) {
        EXPECT_TRUE(l.printReport(p, true));
    };
    // The false answer stands for a dismissed print dialog: printReport() returns false and the
    // counter has to stay as it was.
    const auto cancel = [](report::Report& l, report::RecordingPrintTarget& p) {
        p.dialogAnswers = {false};
        EXPECT_FALSE(l.printReport(p, true));
    };
    // The form carries number 42. With 41 stored, a print raises the maximum to 42 and the next
    // proposal is 43; with 50 stored it stays 50 and 51 follows. The three pages share one number,
    // so they also lead to 43 and not 45.
    const Case cases[] = {
        {"preview", 41, true, preview, "42"},
        {"print", 41, true, print, "43"},
        {"a higher stored number stays", 50, true, print, "51"},
        {"switch off", 41, false, print, "42"},
        {"cancelled dialog", 41, true, cancel, "42"},
        {"nothing stored", QVariant(), true, print, "43"},
        {"three pages", 41, true, print, "43", 30},
    };
    for (const QString code : {"B650", "Q610"}) {
        for (const Case& c : cases) {
            // Q610 is a single page whatever the line table holds, so the page case applies to
            // B650 alone.
            if (code == "Q610" && c.lines > 1) continue;
            SCOPED_TRACE(code.toStdString() + " " + c.name);
            // The cases share one database, so counter, switch and lines are all set again before
            // each run.
            storeReceiptNo(c.stored);
            setForm(code, {{"領収書番号印刷", c.numberSwitch ? 1 : 0}});
            setLines(c.lines);
            report::RecordingPrintTarget target;
            auto l = layout(code);
            c.run(*l, target);
            EXPECT_EQ(proposal(), c.next);
            if (c.lines > 1) {
                EXPECT_EQ(target.printed.value(0).pageCount(), 3);
            }
            const Document& doc = l->layOut();
            // The printed number comes from the context and not from the counter: it is 42 even
            // where 50 is stored.
            EXPECT_EQ(doc.page(0).textOf("txt領収書番号"), c.numberSwitch ? "42" : "");
        }
    }
    context.invoice.ReceiptNo = "";
    storeReceiptNo(41);
    setForm("B650", {{"領収書番号印刷", 1}});
    report::RecordingPrintTarget target;
    layout("B650")->printReport(target, true);
    EXPECT_EQ(proposal(), "42") << "an empty number records nothing";
}

// 15 lines: 14 on page 1 under the summary and the filled stub, the 15th on page 2 below the
// header with masked amounts and an empty stub; every page counts 2.
TEST_F(ReceiptForms, b650_lines_go_on_over_pages_with_the_stub_on_page_one) {
    setLines(15);
    context.invoice.PaymentDiscount = Money::fromYen(50);
    context.invoice.PreviousBilling = Money::fromYen(800);
    context.invoice.PaymentTotal = Money::fromYen(300);
    const Document doc = print<layouts::rptB650>("B650");
    ASSERT_EQ(doc.pageCount(), 2);
    const Page& first = doc.page(0);
    const Page& second = doc.page(1);
    EXPECT_EQ(first.itemsOf("txt商品名").size(), 14);
    EXPECT_EQ(second.itemsOf("txt商品名").size(), 1);
    EXPECT_EQ(second.itemsOf("txt商品名")[0].box.top(), 380 + 4950) << "below the header";
    // Lines start at the same height on both pages, 5330, and follow every 340 twips, which puts
    // the 14th at 9750.
    EXPECT_EQ(first.itemsOf("txt商品名")[0].box.top(), 380 + 4950);
    EXPECT_EQ(first.itemsOf("txt商品名")[13].box.top(), 380 + 4950 + 13 * 340);
    for (const Page* p : {&first, &second}) {
        EXPECT_EQ(p->textOf("txtTotalPage"), "2");
        EXPECT_EQ(p->textOf("txtTitle"), "請求書");
    }
    // Carried over is the previous billing less payment and discount: 800 − 300 − 50 = 450.
    EXPECT_EQ(first.textOf("txt繰越"), "450");
    EXPECT_EQ(first.textOf("txt入金値引"), "50");
    EXPECT_EQ(second.textOf("txt入金値引"), "******");
    EXPECT_EQ(second.itemsOf("lbl入金値引").size(), 1);
    EXPECT_EQ(first.textOf("txt領収書顧客名"), "山田商店  様");
    // The stub shows the invoice's own total; the "1,500" of context.receipt plays no part on
    // B650.
    EXPECT_EQ(first.textOf("txt領収書金額"), "20,200");
    EXPECT_EQ(first.textOf("txt但書"), "お品代として");
    EXPECT_EQ(first.textOf("txt領収書自社名"), "株式会社リボ商会");
    EXPECT_EQ(first.textOf("txt領収書自社情報"),
              "〒100-0001\n東京都千代田区千代田1-1\nTEL 03-1111-2222  FAX 03-1111-3333\n");
    // The stub is placed from the bottom of the paper, A4 being 16838 twips high, so the invoice
    // lines above do not move it. One twip of difference is allowed.
    EXPECT_NEAR(first.itemsOf("txt領収書自社情報")[0].box.top(), 16838 - 5 - 6645 + 5450, 1);
    // On the second page these fields are not drawn at all, unlike the summary amounts, which are
    // masked there.
    for (const char* stub : {"txt領収書顧客名", "txt領収書金額", "txt但書", "txt領収書自社名",
                             "txtYY", "txtMM", "txtDD"})
        EXPECT_TRUE(second.itemsOf(stub).isEmpty()) << stub;
    test::expectGolden("b650_two_pages.txt", doc.dump());

    setLines(0);
    context.invoice.BalanceTotal = Money();
    const Document empty = print<layouts::rptB650>("B650");
    ASSERT_EQ(empty.pageCount(), 1) << "an empty table prints one page";
    EXPECT_EQ(empty.page(0).textOf("txt合計金額"), "0");
    EXPECT_EQ(empty.page(0).textOf("txt領収書金額"), "") << "0 leaves the stub amount empty";
}

TEST_F(ReceiptForms, b650_stub_company_block_prints_whatever_the_switch) {
    setLines(1);
    // The switch removes the company name from the invoice head but not from the stub. Size 0
    // leaves the choice to the layout: 16 for the customer name, at most 20 for the stub amount.
    setForm("B650", {{"自社情報印刷", 0}, {"領収書金額サイズ", 0}, {"顧客名サイズ", 0}});
    t->settings.CompanyName2.clear();
    const Page page = print<layouts::rptB650>("B650").page(0);
    EXPECT_TRUE(page.itemsOf("txt自社名").isEmpty());
    EXPECT_EQ(page.textOf("txt領収書自社名"), "株式会社リボ商会");
    // Without a second company name the block moves up 290 twips, from offset 5450 to 5160.
    EXPECT_NEAR(page.itemsOf("txt領収書自社情報")[0].box.top(), 16838 - 5 - 6645 + 5160, 1);
    EXPECT_EQ(page.itemsOf("txt領収書金額")[0].font.face, "ＭＳ ゴシック");
    EXPECT_LE(page.itemsOf("txt領収書金額")[0].font.size, 20);
    EXPECT_EQ(page.itemsOf("txt顧客名")[0].font.size, 16);
}

TEST_F(ReceiptForms, receipt_dates_split_into_three_boxes) {
    struct Case {
        QString code, setting;
        QVariant date;
        QString yy, mm, dd;
    };
    // In the Japanese era B650 converts a Western date to a short form, 2001 to H13, while Q610
    // splits an era text as it stands and keeps 平成13. Zero, empty and null dates leave the three
    // boxes empty.
    const Case cases[] = {
        {"B650", "西暦", "2001/05/20", "2001", "05", "20"},
        {"B650", "和暦", "2001/05/20", "H13", "05", "20"},
        {"B650", "西暦", 0, "", "", ""},
        {"B650", "西暦", "", "", "", ""},
        {"Q610", "西暦", "2001/05/20", "2001", "05", "20"},
        {"Q610", "和暦", "平成13年05月20日", "平成13", "05", "20"},
        {"Q610", "和暦", QVariant(), "", "", ""},
    };
    setLines(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.date.toString().toStdString());
        t->settings.EraDisplaySetting = c.setting;
        context.invoice.ReceiptDate = c.date;
        context.receipt.ReceiptDate = c.date;
        // The page is copied, because the layout is a temporary that is gone after this statement.
        const Page page = layout(c.code)->layOut().page(0);
        EXPECT_EQ(page.textOf("txtYY"), c.yy);
        EXPECT_EQ(page.textOf("txtMM"), c.mm);
        EXPECT_EQ(page.textOf("txtDD"), c.dd);
    }
}

TEST_F(ReceiptForms, q610_receipt_block) {
    setForm("Q610", {{"顧客名太字", 1}, {"領収書顧客名サイズ", 0}, {"領収書番号印刷", 1}});
    Document doc = print<layouts::rptQ610>("Q610");
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.page(0);
    EXPECT_EQ(page.textOf("txt領収書金額"), "￥1,500＊");
    EXPECT_EQ(page.textOf("txt領収書顧客名"), "山田商店 様");
    EXPECT_EQ(page.itemsOf("txt領収書顧客名")[0].font,
              (report::FontStyle{"ＭＳ Ｐ明朝", 14, true}));
    EXPECT_EQ(page.textOf("txt但書"), "お品代として");
    // The CR LF in the company text prints as a plain LF.
    EXPECT_EQ(page.textOf("txt領収書自社情報"), "東京都千代田区\nTEL 03-1111-2222");
    EXPECT_EQ(page.itemsOf("txt領収書番号")[0].box, QRectF(1000 + 7724, 380 + 100, 2410, 425));
    test::expectGolden("q610.txt", doc.dump());

    // A null prefix and an empty suffix both add nothing, so the amount prints bare.
    context.receipt.AmountPrefix = QVariant();
    context.receipt.AmountSuffix = "";
    context.receipt.Amount = "500";
    // Here the switch does remove the company fields, unlike on the B650 stub; the proviso still
    // prints.
    setForm("Q610", {{"自社情報印刷", 0}});
    doc = print<layouts::rptQ610>("Q610");
    EXPECT_EQ(doc.page(0).textOf("txt領収書金額"), "500");
    for (const char* f : {"txt領収書自社名", "txt領収書自社名2", "txt領収書自社情報"})
        EXPECT_TRUE(doc.page(0).itemsOf(f).isEmpty()) << f;
    EXPECT_EQ(doc.page(0).textOf("txt但書"), "お品代として");
}

}  // namespace

// A long payer prints whole with its honorific on the stubs: the invoice stub adds the
// honorific to the customer name, the receipt form prints the name as typed; both fit the box.
TEST_F(ReceiptForms, a_long_payer_prints_whole_with_its_honorific) {
    const QString clinic = "医療法人社団北浜中央クリニック";
    // The invoice gets name and honorific apart and joins them with two spaces; the receipt gets
    // the joined text, so both forms must print the same string.
    context.invoice.CustomerName = clinic;
    context.invoice.Honorific = "御中";
    context.receipt.CustomerName = QString(clinic + "  御中");
    for (const QString code : {"B650", "Q610"}) {
        SCOPED_TRACE(code.toStdString());
        const Document doc = layout(code)->layOut();
        const QList<DrawItem> names = doc.page(0).itemsOf("txt領収書顧客名");
        ASSERT_EQ(names.size(), 1);
        EXPECT_EQ(names[0].text, clinic + "  御中");
        EXPECT_TRUE(report::TextFit().fitsWhole(names[0])) << names[0].font.size;
    }
}

// The receipt form and the invoice with stub, every text at its longest, in the Japanese era.
TEST_F(ReceiptForms, long_receipts_print_fit_to_hand_out) {
    t->settings.EraDisplaySetting = "和暦";
    layouts::ReceiptPrintData& r = context.receipt;
    // Only the receipt context is filled, since Q610 prints from it.
    r.CustomerName = "医療法人社団北浜中央クリニック附属北浜第二診療所　御中";
    r.ReceiptDate = "2026/12/20";
    r.ReceiptNo = "1234567";
    r.Amount = "1,234,567,890";
    r.Proviso = "お品代として（令和8年11月分 業務用乳製品一式）";
    r.CompanyName = "株式会社リボ商会北浜中央流通センター";
    r.CompanyName2 = "配送センター 北浜第二倉庫";
    r.CompanyInfo =
        "〒541-0041\r\n大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビル12階\r\n"
        "TEL 06-6222-3333  FAX 06-6222-4444";
    test::expectFitToHandOut(layout("Q610")->layOut(), test::a4Portrait(), "q610");
}
