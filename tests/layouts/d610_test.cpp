/*
 * The tests lay out a slip that prints in three copies on one sheet, then find the laid-out items
 * by field name and copy and compare their positions in twips, texts and fonts. A test first
 * changes the settings row with setForm, the company settings in t->settings or the slip header in
 * print.slip, and then calls printPage or printSlip, which load the form afresh on each call.
 * Changes therefore have to come before the print call, and they stay in force for later prints in
 * the same test. The last two tests go past the layout, to a recording print target and to a PDF
 * read back as text.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "core/printform/loadprintform.h"
#include "d610fixture.h"
#include "layouts/slips/rpt売上伝票.h"
#include "platform/report/fontmap.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/recordingprinttarget.h"

using namespace rivo;
using report::DrawItem;
using report::Page;
using test::copyTop;
using test::inCopy;
using test::SlipLine;
using test::textIn;

namespace {

QList<SlipLine> lines(int n) { return test::numberedLines(n); }

using test::lf;

// GoogleTest builds a new object for every test, so a test may overwrite the sample header and
// company settings without restoring them.
class D610 : public ::testing::Test, public test::D610Fixture {};

// The copies stand a third of the sheet apart: each part (4,324 − 4 × lines twips) grows out
// of its shorter frame and pushes the titles, remarks and frames below it down.
TEST_F(D610, six_lines_place_three_copies_titles_remarks_and_totals_down_the_sheet) {
    const Page page = printPage(lines(6));
    // Top margin 340, frames at 80, 4064 + 1600 and 7970 + 1600 + 1690.
    EXPECT_EQ(copyTop(page, 1), 340 + 80);
    // With six lines a part is 4,324 − 24 = 4,300 twips high. Frame 2 moves down by 4,300 − 2,700
    // = 1,600, and frame 3 by a further 1,690, which makes 3,290.
    EXPECT_EQ(copyTop(page, 2), 340 + 4064 + 1600);
    EXPECT_EQ(copyTop(page, 3), 340 + 7970 + 3290);

    const QStringList titles{"売上伝票(控)", "売上伝票", "請求書"};
    const double titleTop[] = {340 + 270, 340 + 4230 + 1600, 340 + 8130 + 3290};
    // The remarks stand below their own copy's part, so they carry that part's growth as well as
    // the growth above it: 1,600, then 3,290, then 3,290 + 1,690 = 4,980. A title moves only with
    // the parts above it.
    const double remarksTop[] = {340 + 2955 + 1600, 340 + 6840 + 3290, 340 + 10670 + 4980};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // value(0) gives a default item when the field is missing, so the comparisons below fail
        // instead of the test crashing on an empty list.
        const DrawItem title = page.itemsOf(QString("txt売伝タイトル%1").arg(n)).value(0);
        EXPECT_EQ(title.text, titles[n - 1]);
        EXPECT_EQ(title.box, QRectF(1060 + 200, titleTop[n - 1], n == 2 ? 3270 : 3240, 360));
        EXPECT_EQ(title.font, (report::FontStyle{"ＭＳ 明朝", 14.5, true}));
        const DrawItem remarks = page.itemsOf(QString("txt備考%1").arg(n)).value(0);
        EXPECT_EQ(remarks.text, "午前中配達");
        EXPECT_EQ(remarks.box.top(), remarksTop[n - 1]);

        // Lines at 286 twips pitch below the 2,355 of the header; totals 4,071 below the top.
        const QList<DrawItem> names = inCopy(page, "txt商品名", n);
        // This has to be an ASSERT, because names[5] below would read past the end of a shorter
        // list.
        ASSERT_EQ(names.size(), 6);
        EXPECT_EQ(names[0].box.top(), copyTop(page, n) + 2355);
        EXPECT_EQ(names[5].box.top(), copyTop(page, n) + 2355 + 5 * 286);
        EXPECT_EQ(names[0].box.left(), 1060 + 660);
        const DrawItem total = inCopy(page, "txt合計", n).value(0);
        // The totals are the header's ready-made texts, not sums: the six amounts add up to
        // 91,000, yet 13,200 prints.
        EXPECT_EQ(total.text, "13,200");
        EXPECT_EQ(total.box.top(), copyTop(page, n) + 4071);
        EXPECT_EQ(textIn(page, "txt税抜計", n), "12,000");
        EXPECT_EQ(textIn(page, "txt入金計", n), "") << "0 prints nothing in #,###";
        EXPECT_EQ(textIn(page, "txtカレントページ", n), "1");
        EXPECT_EQ(textIn(page, "txtトータルページ", n), "1");
    }
    // The sheet holds all three copies: the last remarks line ends above the paper's edge.
    EXPECT_LT(remarksTop[2] + 570, 16838 - 5);
}

// The totals row hardly depends on the number of lines: each further line moves it up by 4 twips,
// not down by a line's pitch.
TEST_F(D610, footer_push_keeps_the_totals_row_for_any_line_count) {
    struct Case {
        int lines;
        double totalsBelowTop;  // 4095 − 4 × lines
        double secondCopyTop;   // frame 2 pushed by the part's growth out of 2,700
    };
    // For one line the part is 4,320 twips high, so frame 2 moves by 4,320 − 2,700 = 1,620. For
    // three lines it is 4,312 and the push is 1,612.
    for (const Case c : {Case{6, 4071, 340 + 4064 + 1600}, Case{1, 4091, 340 + 4064 + 1620},
                         Case{3, 4083, 340 + 4064 + 1612}}) {
        SCOPED_TRACE(c.lines);
        const Page page = printPage(lines(c.lines));
        EXPECT_EQ(inCopy(page, "txt合計", 1).value(0).box.top(),
                  copyTop(page, 1) + c.totalsBelowTop);
        EXPECT_EQ(copyTop(page, 2), c.secondCopyTop);
        // The third copy is checked because it stands below both pushes and has to repeat all the
        // lines of the first.
        EXPECT_EQ(inCopy(page, "txt商品名", 3).size(), c.lines);
    }
}

// A page takes six lines, so eight split into six and two, and the second page starts with 商品7.
TEST_F(D610, a_slip_of_eight_lines_prints_two_pages_with_totals_on_the_last_only) {
    const QList<report::Document> pages = printSlip(lines(8));
    ASSERT_EQ(pages.size(), 2);
    // Each page of the slip is a document of its own, so a second page inside pages[0] would mean
    // that the three copies ran over the sheet.
    ASSERT_EQ(pages[0].pageCount(), 1);
    const Page first = pages[0].page(0);
    const Page second = pages[1].page(0);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The header holds 12,000 and 13,200 during both pages, so it is the layout that has to
        // hold the totals back until the current page is the last one. The subtotal then prints a
        // blank character, while the tax and the total print no text.
        EXPECT_EQ(textIn(first, "txt税抜計", n), "　") << "a full-width blank";
        for (const char* total : {"txt税計", "txt合計"}) EXPECT_EQ(textIn(first, total, n), "");
        EXPECT_EQ(textIn(first, "txtカレントページ", n), "1");
        EXPECT_EQ(textIn(first, "txtトータルページ", n), "2");
        EXPECT_EQ(textIn(second, "txt合計", n), "13,200");
        EXPECT_EQ(textIn(second, "txtカレントページ", n), "2");
        EXPECT_EQ(inCopy(second, "txt商品名", n).size(), 2);
        EXPECT_EQ(inCopy(second, "txt商品名", n)[0].text, "商品7");
    }
    // printSlipOn sets the index to 0 before every page, so the 3 seen here is what the second
    // page alone has counted.
    EXPECT_EQ(print.CopyIndex, 3) << "each page counts its copies from 1 again";
}

TEST_F(D610, per_copy_switches_hide_unit_prices_amounts_and_totals) {
    // The digit at the end of a column name picks the copy. Columns left out of the row are Null,
    // and a Null switch prints, so copy 1 shows everything.
    setForm({{"単価印刷2", 0}, {"金額印刷3", 0}});
    const Page page = printPage(lines(2));
    struct Expect {
        bool unitPrice, amount, totals;
    };
    // The totals go as soon as either the unit prices or the amounts of that copy are hidden.
    const Expect expect[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(inCopy(page, "txt単価", n).size(), expect[n - 1].unitPrice ? 2 : 0);
        EXPECT_EQ(inCopy(page, "txt金額", n).size(), expect[n - 1].amount ? 2 : 0);
        EXPECT_EQ(inCopy(page, "txt合計", n).size(), expect[n - 1].totals ? 1 : 0);
        EXPECT_EQ(inCopy(page, "txt数量", n).size(), 2) << "quantities always print";
    }
}

TEST_F(D610, line_values_decimals_and_zero) {
    // The values follow the order of SlipLine's fields: name, quantity, unit price, amount, unit,
    // then the decimals of the quantity and of the unit price. The decimals print in fields of
    // their own, and the leading blank in \" 5\" has to survive.
    QList<SlipLine> page{{"りんご", 12, 1500, 18000, "箱", " 5", "25"}, {"みかん", 0, 0, 0, "kg"}};
    const Page p = printPage(page);
    EXPECT_EQ(textIn(p, "txt数量", 1), "12");
    EXPECT_EQ(textIn(p, "txt数量小数部", 1), " 5");
    EXPECT_EQ(textIn(p, "txt単価", 1), "1,500");
    EXPECT_EQ(textIn(p, "txt単価小数部", 1), "25");
    EXPECT_EQ(textIn(p, "txt金額", 1), "18,000");
    EXPECT_EQ(textIn(p, "txt単位", 1), "箱");
    // The page has two lines, so a single item means that the second line's zero left no item at
    // all, not an item with empty text.
    EXPECT_EQ(inCopy(p, "txt数量", 1).size(), 1) << "a zero prints nothing";
    EXPECT_EQ(inCopy(p, "txt金額", 1).size(), 1);
    EXPECT_TRUE(p.itemsOf("txtメモ").isEmpty());
}

TEST_F(D610, product_names_are_fitted_to_the_column) {
    const QString longName = "北海道産特選ジャガイモ　メークイン　Ｌサイズ　業務用";
    const Page page = printPage({{"牛乳"}, {longName}});
    // The order of the items follows the lines, so names[0] is the short name, which keeps 12 pt,
    // and names[1] is the one that has to shrink.
    const QList<DrawItem> names = inCopy(page, "txt商品名", 2);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].font.size, 12);
    EXPECT_LT(names[1].font.size, 12);
    EXPECT_EQ(names[1].font.face, "ＭＳ Ｐ明朝");
}

// The IPA faces' digits are wider than the original faces': a nine-digit amount or unit price
// prints whole at a smaller size, the totals' wider boxes keep 12 pt.
TEST_F(D610, wide_numbers_print_whole) {
    // The total goes in as finished text, while the unit price and amount below are numbers that
    // the layout has to group itself.
    print.slip.Total = "123,456,789";
    const Page page = printPage({{"高額品", 1, 123456789, 123456789}});
    for (const char* field : {"txt単価", "txt金額"}) {
        SCOPED_TRACE(field);
        const DrawItem item = inCopy(page, field, 1).value(0);
        EXPECT_EQ(item.text, "123,456,789");
        EXPECT_LT(item.font.size, 12);
        // The text is measured in the font the item was given, so this proves that the chosen size
        // really fits, not merely that it is smaller than 12.
        EXPECT_LE(QFontMetricsF(report::twipFont(item.font)).horizontalAdvance(item.text),
                  item.box.width());
    }
    EXPECT_EQ(inCopy(page, "txt合計", 1).value(0).font.size, 12);
}

// Postal code, two address lines and the phone (its switch is on by default) are four lines
// in a box of 708 twips: the block takes the size that fits them all, so the TEL line prints.
TEST_F(D610, customer_block_of_four_lines_fits_its_box) {
    // The sample header has no fax, so the phone ends the block. A line cut off at the bottom of
    // the box would be this one.
    const Page page = printPage(lines(1));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const DrawItem info = inCopy(page, "txt顧客情報", n).value(0);
        EXPECT_TRUE(info.text.endsWith("\nTEL 03-5555-6666"));
        // 11 is the size this block gets when its column is Null, so anything below it shows that
        // the block was shrunk to fit.
        EXPECT_LT(info.font.size, 11);
        EXPECT_LE(4 * QFontMetricsF(report::twipFont(info.font)).lineSpacing(), info.box.height());
    }
}

// Each setting is given a value that moves one expected number, so a wrong sum points to the
// setting behind it.
TEST_F(D610, titles_offsets_and_margins_come_from_the_settings_row) {
    setForm({{"タイトル1", "御請求書"},
             {"タイトル3", ""},
             {"T3", -30},
             {"TM2", 100},
             {"TM1", 100},
             {"LM", -200},
             {"TM", 50}});
    const Page page = printPage(lines(6));
    EXPECT_EQ(page.textOf("txt売伝タイトル1"), "御請求書");
    // タイトル2 is not in the row and タイトル3 is stored empty, and both fall back to a default text.
    // These defaults differ from the titles in the first test, which calls no setForm.
    EXPECT_EQ(page.textOf("txt売伝タイトル2"), "請求書");
    EXPECT_EQ(page.textOf("txt売伝タイトル3"), "納品書(控)");
    // TM shifts everything on the sheet, so it is added once here and every vertical position
    // below starts from 390.
    const double top = 340 + 50;
    // T3 at −30 turns the title's 8,130 of the first test into 8,100, and the push of 3,290 stays
    // the same.
    EXPECT_EQ(page.itemsOf("txt売伝タイトル3")[0].box.top(), top + 8100 + 3290);
    EXPECT_EQ(page.itemsOf("txt売伝タイトル1")[0].box.left(), 1060 - 200 + 200);
    EXPECT_EQ(copyTop(page, 1), top + 80 + 100);
    // The 100 of TM2 turns 4,064 into 4,164. Frame 3 keeps its 7,970, so an offset does not carry
    // over to the next frame either.
    EXPECT_EQ(copyTop(page, 2), top + 4164 + 1600) << "frame 1's offset leaves frame 2";
    EXPECT_EQ(copyTop(page, 3), top + 7970 + 3290);
}

TEST_F(D610, company_block) {
    struct Case {
        const char* name;
        QString name2, phone, fax;
        bool printSwitch;
        QString info;
        // The distance from the top of the copy: 880 below a second company name, or 680 when that
        // name is empty and the block moves up by 200 twips.
        double infoTop;
    };
    const QString head = "〒100-0001\r\n東京都千代田区千代田1-1\r\n";
    // The second bank has no heading of its own and is lined up with a run of mixed full-width and
    // half-width blanks, which has to match exactly.
    const QString banks = "取引銀行 みどり銀行 本店\r\n　　　 　あおば銀行 駅前支店\r\n";
    const Case cases[] = {
        {"phone and fax share a line", "配送センター", "03-1", "03-2", true,
         head + "TEL 03-1  FAX 03-2\r\n" + banks, 880},
        {"phone without fax ends its line", "配送センター", "03-1", "", true,
         head + "TEL 03-1\r\n" + banks, 880},
        {"fax only", "", "", "03-2", true, head + "  FAX 03-2\r\n" + banks, 680},
        {"switched off prints nothing but still closes up", "", "03-1", "", false, "", 680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->settings.CompanyName2 = c.name2;
        t->settings.CompanyPhone = c.phone;
        t->settings.CompanyFax = c.fax;
        // Without a third bank the block ends after the second one, as in the expected texts. The
        // end of the test sets it again to check its line.
        t->settings.CompanyBank3 = "";
        setForm({{"自社情報印刷", c.printSwitch ? 1 : 0}});
        const Page page = printPage(lines(1));
        EXPECT_EQ(textIn(page, "txt自社情報", 2), lf(c.info));
        EXPECT_EQ(textIn(page, "txt自社名", 2), c.printSwitch ? "株式会社リボ商会" : "");
        EXPECT_EQ(textIn(page, "txt自社名2", 2), c.printSwitch ? c.name2 : "");
        // A block without text may have no item, and [0] on an empty list is out of range.
        if (!c.info.isEmpty()) {
            EXPECT_EQ(inCopy(page, "txt自社情報", 2)[0].box.top(), copyTop(page, 2) + c.infoTop);
        }
    }
    t->settings.CompanyBank3 = "さくら信金";
    // The last case left the switch at 0. Storing an empty row makes it Null again, and with Null
    // the block prints.
    setForm({});
    EXPECT_TRUE(textIn(printPage(lines(1)), "txt自社情報", 1).endsWith("\n　　 　　さくら信金\n"));
}

TEST_F(D610, customer_block) {
    struct Case {
        const char* name;
        QString postal, address1, address2, phone, fax;
        bool phoneSwitch;
        QString info;
    };
    // An empty address part leaves no blank line. The postal code and address lines each bring
    // their own break, which stays even when no phone line follows, and the two blanks before FAX
    // belong to the fax, so they print without a phone too.
    const Case cases[] = {
        {"every line ends with a break, phone and fax follow", "150-0001", "渋谷区", "ビル", "03-5",
         "03-6", true, "〒150-0001\r\n渋谷区\r\nビル\r\nTEL 03-5  FAX 03-6"},
        {"a phone alone is a single line", "", "", "", "03-5", "", true, "TEL 03-5"},
        {"the switch off drops phone and fax", "150-0001", "渋谷区", "", "03-5", "03-6", false,
         "〒150-0001\r\n渋谷区\r\n"},
        {"fax without phone", "", "渋谷区", "", "", "03-6", true, "渋谷区\r\n  FAX 03-6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        print.slip.PostalCode = c.postal;
        print.slip.Address1 = c.address1;
        print.slip.Address2 = c.address2;
        print.slip.Phone = c.phone;
        print.slip.Fax = c.fax;
        setForm({{"電話番号印刷", c.phoneSwitch ? 1 : 0}});
        EXPECT_EQ(textIn(printPage(lines(1)), "txt顧客情報", 3), lf(c.info));
    }
    // Only the name is missing here: the two blanks and the honorific after it still print.
    print.slip.CustomerName = QVariant();
    EXPECT_EQ(textIn(printPage(lines(1)), "txt顧客名", 1), "  様") << "a Null name is empty";
}

TEST_F(D610, block_fonts_follow_the_settings_row_with_this_forms_defaults) {
    struct Case {
        const char* name;
        db::FieldValues row;
        report::FontStyle customer, customerInfo, company, company2, companyInfo;
    };
    // Customer and company blocks short enough to fit their boxes at every size here.
    print.slip.Address2.clear();
    print.slip.Phone.clear();
    t->settings.CompanyBank1.clear();
    t->settings.CompanyBank2.clear();
    t->settings.CompanyFax.clear();
    const QString p = "ＭＳ Ｐ明朝";
    const Case cases[] = {
        // Null columns: the loader's sizes (12, 11, 12, 11).
        {"null columns", {}, {p, 12}, {p, 11}, {p, 12}, {p, 11}, {p, 11}},
        // Stored zeros take this form's defaults; name 2 keeps its design size.
        {"stored zeros",
         {{"顧客名サイズ", 0}, {"顧客情報サイズ", 0}, {"自社名サイズ", 0}, {"自社情報サイズ", 0}},
         {p, 15},
         {p, 10},
         {p, 15},
         {p, 12},
         {p, 15}},
        {"stored faces and sizes",
         {{"顧客名フォント", "ＭＳ ゴシック"},
          {"顧客名サイズ", 9},
          {"顧客名太字", 1},
          {"自社名フォント", "ＭＳ 明朝"},
          {"自社名太字", 1},
          {"自社情報フォント", "ＭＳ ゴシック"},
          {"自社情報サイズ", 8}},
         {"ＭＳ ゴシック", 9, true},
         {p, 11},
         {"ＭＳ 明朝", 12, true},
         {p, 8},
         {"ＭＳ ゴシック", 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setForm(c.row);
        const Page page = printPage(lines(1));
        EXPECT_EQ(inCopy(page, "txt顧客名", 1).value(0).font, c.customer);
        EXPECT_EQ(inCopy(page, "txt顧客情報", 1).value(0).font, c.customerInfo);
        EXPECT_EQ(inCopy(page, "txt自社名", 1).value(0).font, c.company);
        // No case names a column for name 2. Its size follows 自社情報サイズ (8 gives 8, Null gives 11),
        // but its face and weight stay the same when those of the company name or company block
        // change.
        EXPECT_EQ(inCopy(page, "txt自社名2", 1).value(0).font, c.company2);
        EXPECT_EQ(inCopy(page, "txt自社情報", 1).value(0).font, c.companyInfo);
    }
}

TEST_F(D610, slip_date_by_the_era_setting) {
    struct Case {
        QString setting, date, printed;
    };
    // The year 2026 is 令和 8, since 2019 was year 1. The date may arrive in western form, in era
    // form or with a two-digit year, and an empty date prints nothing.
    const Case cases[] = {
        {"西暦", "2026/12/17", "2026/12/17"},
        {"和暦", "2026/12/17", "R 08/12/17"},
        {"和暦", "令和 08年12月17日", "R 08/12/17"},
        {"西暦", "26/12/17", "2026/12/17"},
        {"西暦", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.setting + " " + c.date).toStdString());
        t->settings.EraDisplaySetting = c.setting;
        print.slip.SlipDate = c.date;
        EXPECT_EQ(textIn(printPage(lines(1)), "txt日付", 1), c.printed);
    }
}

// Catches layout drift: the last page of a two-page slip with the defaults, and a one-line
// page with per-copy switches, own titles, offsets and era dates. RIVO_UPDATE_GOLDEN=1
// rewrites the files; say why in the commit.
TEST_F(D610, laid_out_pages_match_the_golden_dumps) {
    // The dump is a function so that each case changes the settings only when its turn comes. The
    // order counts: the second case leaves its era setting and form row behind, and the first
    // needs the defaults.
    struct Case {
        const char* file;
        std::function<QString()> dump;
    };
    const Case cases[] = {
        {"d610_last_page.txt", [this] { return printSlip(lines(8)).value(1).dump(); }},
        {"d610_switches_page.txt",
         [this] {
             t->settings.EraDisplaySetting = "和暦";
             setForm({{"単価印刷2", 0},
                      {"金額印刷3", 0},
                      {"タイトル2", "御請求書"},
                      {"T2", 15},
                      {"TM3", -40},
                      {"自社名太字", 1},
                      {"顧客名サイズ", 14}});
             return printSlip(lines(1)).value(0).dump();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::expectGolden(c.file, c.dump());
        // A fatal failure inside expectGolden leaves only that function, so the loop has to ask
        // for it and stop by itself.
        if (HasFatalFailure()) return;
    }
}

TEST_F(D610, preview_and_print_go_through_the_target) {
    // This test drives the layout directly, so it has to do by hand what printSlipOn does: load
    // the form, fill the work table and set the line and page counts.
    print.PrintFormSlot = core::LoadPrintForm(t.ctx(), "D610");
    ASSERT_TRUE(
        t->WorkDb.exec("INSERT INTO w売伝明細印刷 (商品名, 数量, 金額) VALUES ('品', 1, 100)"));
    print.PageLineCount = 1;
    print.slip.CurrentPage = print.slip.TotalPages = 1;
    report::RecordingPrintTarget target;
    layouts::rpt売上伝票 layout(t.ctx(), print);
    // The same layout object runs three times, and each run needs a restart before it.
    layout.restart();
    layout.show(target);
    // One refusal is queued. The first printReport uses it up and returns false, and the second
    // finds no answer waiting and prints.
    target.dialogAnswers = {false};
    layout.restart();
    EXPECT_FALSE(layout.printReport(target, true));
    layout.restart();
    EXPECT_TRUE(layout.printReport(target, true));
    ASSERT_EQ(target.previews.size(), 1);
    // A single printed document shows that the refused run sent nothing to the target.
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(target.printed[0].dump(), target.previews[0].dump());
}

TEST_F(D610, renders_a_pdf_whose_text_reads_back) {
    const QList<report::Document> pages = printSlip(lines(6));
    QTemporaryDir dir;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/D610.pdf";
    ASSERT_TRUE(report::writePdf(pages[0], path));
    QProcess p;
    // The \"-\" sends the text to standard output. The pdftotext program has to be on the search
    // path, or the wait below fails.
    p.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"売上伝票(控)", "売上伝票", "請求書", "株式会社リボ商会", "13,200", "山田商店",
          "午前中配達", "2026/12/17", "商品6", "36,000", "TEL 03-5555-6666"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // One total for each copy, so the PDF has to contain all three.
    EXPECT_EQ(text.count("13,200"), 3);
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
}

}  // namespace
