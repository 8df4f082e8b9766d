/*
 * Lays out the invoice forms B610, B620, B630 and B640 from the same data and checks where they
 * agree and where they differ. Invoice::print picks the layout class by form code, and the fixture
 * loads the form's settings before it lays out. A test therefore changes settings, header or lines
 * first and prints afterwards. Expected values that differ by form stand in Case tables, with
 * positions in twips. The last tests go on to PDF files, read back with pdftotext and pdfinfo, and
 * to golden dumps.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "invoicefixture.h"
#include "layouts/invoices/rptB630.h"
#include "layouts/invoices/rptB640.h"
#include "layouts/invoices/rpt請求明細610.h"
#include "layouts/invoices/rpt請求明細620.h"
#include "platform/report/pdfwriter.h"

using namespace rivo;
using report::Document;
using report::DrawItem;
using report::Page;
using test::InvoiceLine;
using test::lf;

namespace {

class Invoice : public ::testing::Test, public test::InvoiceFixture {
protected:
    // Lays out the form of `code` with the layout class of that form.
    Document print(const QString& code) {
        // Invoice::print hides the fixture's template of the same name, so the calls have to name
        // InvoiceFixture.
        if (code == "B610") return InvoiceFixture::print<layouts::rpt請求明細610>(code);
        if (code == "B620") return InvoiceFixture::print<layouts::rpt請求明細620>(code);
        if (code == "B630") return InvoiceFixture::print<layouts::rptB630>(code);
        return InvoiceFixture::print<layouts::rptB640>(code);
    }
};

// A code added here without its own branch in Invoice::print would be laid out as B640.
const QStringList kForms{"B610", "B620", "B630", "B640"};

// Three pages of lines: each page holds the form's lines, "Page" n / m counts the laid-out
// pages, and the summary prints on page 1 only, masked after it.
TEST_F(Invoice, pages_hold_their_lines_and_mask_the_summary_after_page_one) {
    struct Case {
        QString code;
        int perPage;
        QString mask, taxMask;
    };
    const Case cases[] = {{"B610", 39, "******", "******"},
                          {"B620", 38, "******", "******"},
                          {"B630", 19, "*********", "********"},
                          {"B640", 10, "******", "******"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Two full pages and five lines more: B610 gets 83 lines, laid out as 39, 39 and 5, and
        // its page 3 starts with 商品79.
        setLines(2 * c.perPage + 5);
        const Document doc = print(c.code);
        ASSERT_EQ(doc.pageCount(), 3);
        const QString count = c.code == "B640" ? "txtTotalPage" : "Field5";
        for (int p = 0; p < 3; ++p) {
            const Page& page = doc.page(p);
            EXPECT_EQ(page.itemsOf("txt商品名").size(), p < 2 ? c.perPage : 5);
            EXPECT_EQ(page.textOf("Label1"), "Page");
            EXPECT_EQ(page.textOf("Field4"), QString::number(p + 1));
            EXPECT_EQ(page.textOf(count), "3");
            EXPECT_EQ(page.itemsOf("Line1").size(), 1);
            EXPECT_EQ(page.textOf("txt合計金額"), p == 0 ? "20,200" : c.mask);
            EXPECT_EQ(page.textOf("txt税計"), p == 0 ? "1,200" : c.taxMask);
            EXPECT_EQ(page.textOf("txt前回請求"), p == 0 ? "10,000" : c.mask);
        }
        EXPECT_EQ(doc.page(2).itemsOf("txt商品名")[0].text,
                  QString("商品%1").arg(2 * c.perPage + 1));
    }
}

TEST_F(Invoice, carried_forward_and_the_discount_on_each_page) {
    struct Case {
        QString code;
        QString laterDiscount;  // the discount box on page 2
        bool laterLabel;
    };
    // On page 2 B630 repeats the discount, while the other three mask it; the label stays on all
    // four.
    const Case cases[] = {{"B610", "******", true},
                          {"B620", "******", true},
                          {"B630", "500", true},
                          {"B640", "******", true}};
    // Enough for a second page on each form: B610 holds the most, 39, and has one line left over.
    setLines(40);
    context.invoice.PaymentDiscount = Money::fromYen(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const Document doc = print(c.code);
        ASSERT_GE(doc.pageCount(), 2);
        const Page& first = doc.page(0);
        if (c.code != "B620") {
            // Previous billing less payment and discount: 10,000 - 3,000 - 500.
            EXPECT_EQ(first.textOf("txt繰越"), "6,500");
        }
        EXPECT_TRUE(first.itemsOf("txt繰越").isEmpty() == (c.code == "B620"));
        EXPECT_EQ(first.textOf("txt入金値引"), "500");
        EXPECT_EQ(first.textOf("lbl入金値引"), "入金値引");
        EXPECT_EQ(doc.page(1).textOf("txt入金値引"), c.laterDiscount);
        EXPECT_EQ(doc.page(1).itemsOf("lbl入金値引").size(), c.laterLabel ? 1 : 0);
    }
    // Without a discount the label disappears, the box is empty and 7,000 is carried forward. B640
    // still masks the empty box after page 1.
    context.invoice.PaymentDiscount = Money();
    for (const QString& code : kForms) {
        SCOPED_TRACE(code.toStdString());
        const Document doc = print(code);
        for (const Page& page : doc.pages()) {
            EXPECT_TRUE(page.itemsOf("lbl入金値引").isEmpty());
            // Comparing addresses tells page 1 from the rest; this needs pages() and page(0) to
            // refer to the same stored pages.
            EXPECT_EQ(page.textOf("txt入金値引"),
                      code == "B640" && &page != &doc.page(0) ? "******" : "");
        }
        if (code != "B620") {
            EXPECT_EQ(doc.page(0).textOf("txt繰越"), "7,000");
        }
    }
}

TEST_F(Invoice, issue_date_and_period_lines_by_the_era_setting) {
    struct Case {
        QString setting;
        QDate issue;
        QString from, to;
        QString issueLine, periodLine;
    };
    // Each end of the period takes the era of its own date, so one line can run from 平成31年 to
    // 令和01年. If either end is missing the whole period line is blank, but the issue date still
    // prints, as in the last case.
    const Case cases[] = {
        {"西暦",
         {2026, 12, 20},
         "2026/11/21",
         "2026/12/20",
         "[発行日]  2026年12月20日",
         "[請求期間] 2026年11月21日 ～ 2026年12月20日"},
        {"和暦",
         {2019, 5, 1},
         "2019/04/21",
         "2019/05/20",
         "[発行日]  令和01年05月01日",
         "[請求期間] 平成31年04月21日 ～ 令和01年05月20日"},
        {"和暦", {}, "2026/11/21", "", "", ""},
        {"西暦", {2026, 1, 5}, "", "2026/12/20", "[発行日]  2026年01月05日", ""},
    };
    setLines(1);
    for (const Case& c : cases) {
        t->settings.EraDisplaySetting = c.setting;
        context.invoice.IssueDate = c.issue;
        context.invoice.PeriodFrom = c.from;
        context.invoice.PeriodTo = c.to;
        for (const QString& code : kForms) {
            SCOPED_TRACE(code.toStdString() + " " + c.from.toStdString());
            // Taken by value, since the document is a temporary that ends with this statement.
            const Page page = print(code).page(0);
            EXPECT_EQ(page.textOf("txt印刷日付"), c.issueLine);
            EXPECT_EQ(page.textOf("txt請求期間"), c.periodLine);
        }
    }
}

TEST_F(Invoice, customer_blocks_and_names_per_form) {
    context.invoice.PrintName = "ヤマダ";
    context.invoice.Fax = "03-7";
    setLines(1);
    struct Case {
        QString code, info, name;
    };
    // Only B610 uses the print name, and only B630 adds a phone and fax line.
    const Case cases[] = {
        {"B610", "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F", "ヤマダ 様"},
        {"B620", "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F", "山田商店 様"},
        {"B630", "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F\nTEL 03-5555-6666 FAX 03-7",
         "山田商店 様"},
        {"B640", "〒150-0001\n渋谷区神宮前1-2-3\nリボビル5F", "山田商店 様"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const Page page = print(c.code).page(0);
        EXPECT_EQ(page.textOf("txt顧客情報"), c.info);
        EXPECT_EQ(page.textOf("txt顧客名"), c.name);
    }
    // An empty postal code leaves its line break, so the block starts with a blank line. An empty
    // second address leaves a break at the end on B640 but not on B610. With a Null print name
    // B610 falls back to the customer name.
    context.invoice.PostalCode.clear();
    context.invoice.Address2.clear();
    context.invoice.Phone.clear();
    context.invoice.Honorific = QVariant();
    context.invoice.PrintName = QVariant();
    EXPECT_EQ(print("B610").page(0).textOf("txt顧客名"), "山田商店") << "no blank alone";
    EXPECT_EQ(print("B610").page(0).textOf("txt顧客情報"), "\n渋谷区神宮前1-2-3");
    EXPECT_EQ(print("B630").page(0).textOf("txt顧客情報"), "\n渋谷区神宮前1-2-3\nFAX 03-7");
    EXPECT_EQ(print("B640").page(0).textOf("txt顧客情報"), "\n渋谷区神宮前1-2-3\n");
}

TEST_F(Invoice, company_block_switch_and_second_name) {
    setLines(1);
    struct Case {
        QString code;
        double infoTop, infoTopAlone;  // within the header
    };
    // Without a second company name the block moves up to close the gap: by 280 on B610, 285 on
    // B620 and 270 on the other two.
    const Case cases[] = {
        {"B610", 1460, 1180}, {"B620", 1485, 1200}, {"B630", 1530, 1260}, {"B640", 1020, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Set again for each form, because the round before cleared it.
        t->settings.CompanyName2 = "配送センター";
        setForm(c.code, {});
        Document doc = print(c.code);
        const DrawItem info = doc.page(0).itemsOf("txt自社情報").value(0);
        EXPECT_TRUE(info.text.startsWith("〒100-0001\n"));
        EXPECT_TRUE(info.text.endsWith("\n　　　　 あおば銀行 駅前支店\n"));
        // Item positions count from the top of the sheet, so the margin is taken off to get the
        // place within the header.
        const double headerTop = doc.setup.topMargin;
        EXPECT_EQ(info.box.top() - headerTop, c.infoTop);
        t->settings.CompanyName2.clear();
        doc = print(c.code);
        EXPECT_EQ(doc.page(0).itemsOf("txt自社情報")[0].box.top() - headerTop, c.infoTopAlone);
        // The switch takes away the company fields and must leave the customer block.
        setForm(c.code, {{"自社情報印刷", 0}});
        const Page off = print(c.code).page(0);
        for (const char* field : {"txt自社名", "txt自社名2", "txt自社情報"})
            EXPECT_TRUE(off.itemsOf(field).isEmpty()) << field;
        EXPECT_FALSE(off.textOf("txt顧客情報").isEmpty());
    }
}

TEST_F(Invoice, line_values_units_and_product_name_fit) {
    const QString longName = "北海道産特選ジャガイモ　メークイン　Ｌサイズ　業務用";
    // R08/12/02 is 2026/12/02. The zeros of this line print nothing, so page 1 shows one quantity
    // for two lines.
    setLines({{"牛乳", "2026/12/01", 1001, 12, 1500, 18000, "ケース", 5000},
              {longName, "R08/12/02", 1002, 0, 0, 0, "kg", 0}});
    struct Case {
        QString code;
        bool cut, fit;
    };
    for (const Case& c : {Case{"B610", true, true}, Case{"B620", false, true},
                          Case{"B630", false, false}, Case{"B640", false, true}}) {
        SCOPED_TRACE(c.code.toStdString());
        const Page page = print(c.code).page(0);
        const QList<DrawItem> dates = page.itemsOf("txt日付");
        ASSERT_EQ(dates.size(), 2);
        EXPECT_EQ(dates[0].text, "12/01");
        EXPECT_EQ(dates[1].text, "12/02") << "an era date text reads as its date";
        EXPECT_EQ(page.textOf("Field3"), "1001");
        EXPECT_EQ(page.itemsOf("txt数量").size(), 1) << "a zero prints blank";
        EXPECT_EQ(page.textOf("txt金額"), "18,000");
        EXPECT_EQ(page.itemsOf("txt単位")[0].text, "ケース") << "a unit prints smaller before cut";
        EXPECT_EQ(page.itemsOf("txt単位")[1].text, "kg");
        const QList<DrawItem> names = page.itemsOf("txt商品名");
        EXPECT_EQ(names[0].font.size, 12);
        // The long name gets a smaller font on the forms that fit it to its box; B630 keeps it at
        // 12.
        EXPECT_EQ(names[1].font.size < 12, c.fit);
        // B620 alone prints a balance, and just the 5,000, as the other one is 0.
        EXPECT_EQ(page.itemsOf("txt残高").size(), c.code == "B620" ? 1 : 0);
    }
}

// B610 names a cut of the unit to 4 bytes: it applies only to a unit too long for its box at
// any size, and then never inside a character; the other forms let the box cut it.
TEST_F(Invoice, a_unit_is_cut_to_four_bytes_only_when_no_size_fits_it) {
    // 業務 is two characters of two bytes each. ｹｰｽ入り箱 is over 4 bytes as well, 3 + 3 * 2 = 9, but a
    // smaller size fits it, so it stays whole.
    setLines({{"牛乳", "2026/12/01", 1001, 12, 1500, 18000, "業務用特大ケース入り", 5000},
              {"パン", "2026/12/01", 1001, 1, 100, 100, "ｹｰｽ入り箱", 100}});
    const QList<DrawItem> b610 = print("B610").page(0).itemsOf("txt単位");
    ASSERT_EQ(b610.size(), 2);
    EXPECT_EQ(b610[0].text, "業務");
    EXPECT_EQ(b610[1].text, "ｹｰｽ入り箱") << "fits smaller";
    EXPECT_EQ(print("B620").page(0).itemsOf("txt単位").value(0).text, "業務用特大ケース入り");
}

TEST_F(Invoice, half_a4_paper_and_copies) {
    setLines(1);
    struct Case {
        QVariant copies;
        int expected;
    };
    // Null, an empty text, zero and a negative number each give one copy.
    for (const Case& c : {Case{2, 2}, Case{QVariant(), 1}, Case{0, 1}, Case{-3, 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.copies.toString().toStdString());
        context.invoice.Copies = c.copies;
        const Document doc = print("B640");
        EXPECT_EQ(doc.setup.copies, c.expected);
        // Half A4 in twips: 210 mm / 25.4 * 1440 = 11,905.5, and 148.5 mm gives 8,418.9.
        EXPECT_NEAR(doc.setup.paperSize().width(), 11905.5, 0.01);
        EXPECT_NEAR(doc.setup.paperSize().height(), 8418.9, 0.01);
    }
}

// The page count is the run's own: a top offset that leaves room for 9 lines a page prints
// more pages than the driver's count of 10 a page, and says so.
TEST_F(Invoice, page_count_follows_the_laid_out_pages) {
    setForm("B640", {{"TM", 150}});
    setLines(20);
    // This 2 must not be printed: 20 lines at 9 a page come to 9 + 9 + 2, which is 3 pages.
    context.invoice.TotalPages = 2;
    const Document doc = print("B640");
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.page(0).itemsOf("txt商品名").size(), 9);
    EXPECT_EQ(doc.page(2).textOf("txtTotalPage"), "3");
}

TEST_F(Invoice, bad_input_prints_without_failing) {
    layouts::InvoicePrintHeader& h = context.invoice;
    h.CustomerName = QVariant();
    h.Honorific = QVariant();
    h.PrintName = QVariant();
    h.PeriodFrom = "not a date";
    h.BalanceTotal = Money::fromYen(9999999999LL);
    h.PreviousBilling = Money::fromYen(-1234567890LL);
    // The first line is empty and prints no name or amount, so item 0 of those fields below
    // belongs to the second line.
    setLines({{QString(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString()},
              {QString(300, QChar(u'長')), "??", 1, 9999999999LL, 1, 9999999999LL}});
    for (const QString& code : kForms) {
        SCOPED_TRACE(code.toStdString());
        const Page page = print(code).page(0);
        EXPECT_EQ(page.textOf("txt合計金額"), "9,999,999,999");
        EXPECT_EQ(page.textOf("txt前回請求"), "-1,234,567,890");
        EXPECT_EQ(page.itemsOf("txt金額").value(0).text, "9,999,999,999");
        // An unreadable end of the period prints as it was stored, next to the other end in its
        // usual form.
        EXPECT_EQ(page.textOf("txt請求期間"), "[請求期間] not a date ～ 2026年12月20日");
        const DrawItem name = page.itemsOf("txt商品名").value(0);
        EXPECT_EQ(name.text.size(), 300) << "clipped to its box when drawn, never cut";
    }
    // This has to come last, since the table is gone for the rest of the test.
    ASSERT_TRUE(t->WorkDb.exec("DROP TABLE \"w請求明細印刷\""));
    const Document doc = print("B610");
    ASSERT_EQ(doc.pageCount(), 1) << "the form without lines";
    EXPECT_EQ(doc.page(0).textOf("txt合計金額"), "9,999,999,999");
}

// The PDF of each form reads back its texts; the half-A4 form's sheet is 210 x 148.5 mm.
TEST_F(Invoice, pdfs_read_back_and_the_half_a4_sheet_measures_right) {
    // B640 needs three pages for 25 lines at 10 a page. 商品25 is the last line, so finding it shows
    // that the final page was written.
    setLines(25);
    QTemporaryDir dir;
    // With RIVO_KEEP_PDF set the files stay for a look; otherwise the directory is deleted when
    // the test ends.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    for (const QString& code : kForms) {
        SCOPED_TRACE(code.toStdString());
        const QString path = dir.path() + "/" + code + ".pdf";
        ASSERT_TRUE(report::writePdf(print(code), path));
        QProcess text;
        text.start("pdftotext", {"-layout", path, "-"});
        // Fails as well when pdftotext is not installed, because the process then does not start.
        ASSERT_TRUE(text.waitForFinished());
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected : {"山田商店 様", "20,200", "商品25", "株式会社リボ商会"})
            EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected;
        if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
    }
    QProcess info;
    info.start("pdfinfo", {"-box", dir.path() + "/B640.pdf"});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // PDF page boxes are whole points: 595 x 421 pt is 209.9 x 148.5 mm.
    EXPECT_TRUE(out.contains("595.00   421.00")) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+3\\n"))) << out.toStdString();
}

TEST_F(Invoice, laid_out_pages_match_the_golden_dumps) {
    setLines({{"牛乳", "2026/12/01", 1001, 12, 1500, 18000, "本", 5000},
              {"食パン", "", "", 3, 200, 600, "斤", 5600}});
    context.invoice.PaymentDiscount = Money::fromYen(500);
    for (const QString& code : kForms)
        test::expectGolden(code.toLower() + ".txt", print(code).dump());
    // Changed only after the four plain dumps, which use the Western era. The discount of 500 is
    // still set, and 40 lines at 38 a page bring a second page into this dump.
    t->settings.EraDisplaySetting = "和暦";
    setForm("B620", {{"タイトル1", "御請求書"},
                     {"T1", 100},
                     {"LM", -200},
                     {"顧客名サイズ", 0},
                     {"自社名太字", 1}});
    setLines(40);
    test::expectGolden("b620_settings.txt", print("B620").dump());
}

}  // namespace
