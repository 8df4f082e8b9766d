/*
 * Prints delivery slips from the work tables into a recording target and checks what comes out:
 * pages, printer dialogs, messages, header fields and the receipt number counter. A test fills
 * grid rows by SQL, sets the screen's fields, and calls print(), which picks the paper and runs
 * the dispatch. Results are then read from the target's documents, from the print table w売伝明細印刷
 * and from the shared print context. The table and the context hold the state of the latest page,
 * while the target collects documents over several prints, so a test that prints repeatedly clears
 * the previews or reads the last one.
 */
#include <gtest/gtest.h>

#include "../layouts/formsetup.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/report/recordingprinttarget.h"
#include "slip/slipworktables.h"
#include "slipprint/deliveryslipdispatch.h"
#include "slipprint/preprintedslipdriver.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"
#include "support/testcontext.h"

using namespace rivo;
using slipprint::SlipOnScreen;

namespace {

// The slip screen with its 100 grid rows, a print context and a recording print target.
class Drivers : public ::testing::Test {
protected:
    // Checks here use EXPECT because GoogleTest's fatal assertions return from the function and
    // cannot be used in a constructor. The lines are cleared after the tables are ensured, which
    // leaves the blank numbered rows that name() and the tests update.
    Drivers() {
        EXPECT_TRUE(slip::EnsureSlipWorkTables(t->WorkDb));
        EXPECT_TRUE(slip::ClearSlipLines(t->WorkDb));
        screen.txt伝票番号 = "1234567";
        screen.slipDate = QDate(2026, 12, 17);
        screen.txt郵便番号 = "1500001";
        screen.cmb顧客名 = "山田商店";
        screen.cmb敬称 = "様";
        screen.txt税抜計 = "12,000";
        screen.txt税計 = "1,200";
        screen.txt合計 = "13,200";
        screen.txt備考 = "午前中配達";
        t->settings.EraDisplaySetting = "西暦";
    }

    // Gives the listed rows, numbered from 1, a name of their own and an amount; the others stay
    // as they are. An UPDATE that matches no row still succeeds, so a number outside the grid
    // would go unnoticed. A failed ASSERT leaves only this helper, not the calling test.
    void name(const QList<int>& rows) {
        for (int row : rows)
            ASSERT_TRUE(
                t->WorkDb.exec("UPDATE w売伝明細 SET 商品名 = ?, 数量 = 1, 単価 = 100, 金額 = 100 "
                               "WHERE 行番号 = ?",
                               {QString("商品%1").arg(row), row}));
    }
    // Both ends are included: range(1, 6) gives six rows, and a start beyond the end gives none.
    static QList<int> range(int from, int to) {
        QList<int> rows;
        for (int i = from; i <= to; ++i) rows.append(i);
        return rows;
    }
    void setForm(const QString& code, const db::FieldValues& values) {
        test::StoreForm(t.ctx(), code, values);
    }
    // By default the slip goes to the printer with its date; the third argument turns it into a
    // preview.
    void print(const QString& paper, bool withDate = true, bool preview = false) {
        screen.cmb売上伝票用紙 = paper;
        slipprint::Exec納品書印刷(printing, screen, withDate, preview);
    }
    // The product names printed on each page, page after page of every document.
    static QList<QStringList> namesPerPage(const QList<report::Document>& docs) {
        QList<QStringList> pages;
        for (const report::Document& d : docs)
            for (const report::Page& p : d.pages()) {
                QStringList names;
                // A text drawn several times on one page is listed once, so lines can be told
                // apart only because name() gives each row a different name.
                for (const report::DrawItem& item : p.itemsOf("txt商品名"))
                    if (!names.contains(item.text)) names << item.text;
                pages << names;
            }
        return pages;
    }
    // Rows come in the order they were inserted, with the grid's row number first and the four
    // split quantity and price columns after it.
    QList<QVariantList> printTable() {
        QList<QVariantList> rows;
        db::Query q = t->WorkDb.query(
            "SELECT 行番号, 数量, 数量小数部, 単価, 単価小数部 "
            "FROM w売伝明細印刷 ORDER BY rowid");
        while (q.next()) rows.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)});
        return rows;
    }

    // The printing object is built from the context, the print context and the target, so it has
    // to be declared after them.
    test::TestContext t;
    layouts::PrintContext printContext;
    report::RecordingPrintTarget target;
    slipprint::SlipPrinting printing{t.ctx(), printContext, target};
    SlipOnScreen screen;
};

TEST_F(Drivers, named_lines_split_into_pages_of_the_forms_size) {
    struct Case {
        const char* paper;
        QList<int> named;
        QList<QStringList> pages;
    };
    const auto names = [](QList<int> rows) {
        QStringList out;
        for (int r : rows) out << QString("商品%1").arg(r);
        return out;
    };
    // Pages fill by named lines, not by grid rows: on D-620 the blank row 4 takes no place, so the
    // first page of six reaches row 7 and rows 8 and 9 go to the second. 25 lines on D-610 make
    // 6+6+6+6+1. D-640 takes 43 lines a page and D-650 takes 14. Without a named line there is no
    // preview at all.
    const Case cases[] = {
        {"D-610",
         range(1, 25),
         {names(range(1, 6)), names(range(7, 12)), names(range(13, 18)), names(range(19, 24)),
          names({25})}},
        {"D-620", {1, 2, 3, 5, 6, 7, 8, 9}, {names({1, 2, 3, 5, 6, 7}), names({8, 9})}},
        {"D-640", range(1, 44), {names(range(1, 43)), names({44})}},
        {"D-650", range(1, 15), {names(range(1, 14)), names({15})}},
        {"D-630", {}, {}},
        {"A4白紙", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        ASSERT_TRUE(slip::ClearSlipLines(t->WorkDb));
        name(c.named);
        target.previews.clear();
        print(c.paper, true, true);
        // One preview window holds the slip's pages, in order.
        EXPECT_EQ(target.previews.size(), c.pages.isEmpty() ? 0 : 1);
        EXPECT_EQ(namesPerPage(target.previews), c.pages);
    }
    // The blank row keeps the grid's numbering on the page.
    ASSERT_TRUE(slip::ClearSlipLines(t->WorkDb));
    name({1, 2, 3, 5, 6, 7, 8, 9});
    print("D-620", true, true);
    // The table is refilled for each page, so after the print it holds the second one; its first
    // row is number 8 of the grid, although it is only the seventh named line.
    EXPECT_EQ(printTable().value(0).value(0), 8);
    EXPECT_EQ(printContext.PageLineCount, 2);
    EXPECT_EQ(printContext.slip.TotalPages, 2);
}

TEST_F(Drivers, quantity_and_price_split_by_the_decimal_setting) {
    struct Case {
        const char* setting;
        QVariant qty, price;
        QVariantList row;  // 数量, 数量小数部, 単価, 単価小数部
    };
    // A whole quantity with decimals on gets two spaces as its fraction, and 2.05 keeps the
    // leading zero in "05". For -1.25 the whole part -1 carries the sign, but -0.5 would leave a 0
    // without one, so the full -0.5 stays beside its "5". With しない, 1.5 and 100.75 are cut to 1
    // and 100 and the fractions are NULL. A blank price leaves both of its columns NULL.
    const Case cases[] = {
        {"数量+単価", 2, 150.5, {2, "  ", 150, "5"}},
        {"数量", -1.25, 100, {-1, "25", 100, QVariant()}},
        {"数量", -0.5, 100, {-0.5, "5", 100, QVariant()}},
        {"しない", 1.5, 100.75, {1, QVariant(), 100, QVariant()}},
        {"数量", 2.05, QVariant(), {2, "05", QVariant(), QVariant()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.qty.toString().toStdString());
        t->settings.DecimalUseSetting = c.setting;
        ASSERT_TRUE(
            t->WorkDb.exec("UPDATE w売伝明細 SET 商品名 = '品', 数量 = ?, 単価 = ?, 金額 = 1 "
                           "WHERE 行番号 = 1",
                           {c.qty, c.price}));
        print("D-610", true, true);
        // The row number is dropped, leaving the four columns of the case. If nothing was written,
        // the list is empty and the size check stops the test before any index is used.
        const QVariantList row = printTable().value(0).mid(1);
        ASSERT_EQ(row.size(), 4);
        // Comparing as text makes the number type irrelevant, while NULL is handled first so that
        // it stays distinct from a text value.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(row[i].isNull() ? QVariant() : row[i].toString(),
                      c.row[i].isNull() ? QVariant() : c.row[i].toString())
                << i;
    }
}

TEST_F(Drivers, one_printer_dialog_for_a_slip_and_cancel_ends_it) {
    name(range(1, 18));
    print("D-610");
    EXPECT_EQ(target.dialogsShown, 1);
    // 18 lines at six a page reach the printer as three documents, unlike a preview, which gathers
    // its pages in one.
    EXPECT_EQ(target.printed.size(), 3);

    report::RecordingPrintTarget cancelling;
    // The single scripted answer declines the first dialog; the same 18 lines are still in the
    // table.
    cancelling.dialogAnswers = {false};
    slipprint::SlipPrinting other{t.ctx(), printContext, cancelling};
    screen.cmb売上伝票用紙 = "D-630";
    slipprint::Exec納品書印刷(other, screen, true, false);
    EXPECT_EQ(cancelling.dialogsShown, 1);
    EXPECT_TRUE(cancelling.printed.isEmpty()) << "no later page prints after a cancel";
}

TEST_F(Drivers, a_page_that_cannot_be_written_prints_nothing_and_says_so) {
    name(range(1, 8));
    print("D-620", true, true);
    ASSERT_EQ(target.previews.size(), 1);
    ASSERT_EQ(target.previews[0].pageCount(), 2);
    ASSERT_TRUE(
        t->WorkDb.exec("CREATE TRIGGER refuse BEFORE INSERT ON w売伝明細印刷 "
                       "BEGIN SELECT RAISE(ABORT, 'full'); END"));
    target.previews.clear();
    print("D-620");
    print("D-640", true, true);
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_TRUE(target.previews.isEmpty());
    // The pages are filled before a printer is asked for, so the failure comes before any dialog.
    EXPECT_EQ(target.dialogsShown, 0);
    // One message for each of the two attempts, the print and the preview.
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[0].category, "その他");
    EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(slipprint::kPageRefillFailedText));
    EXPECT_EQ(printTable().size(), 2) << "the earlier print's rows are kept, never printed";
}

// The slip's lines cannot be read (the table is gone): the pre-printed slip and the blank-A4
// note print nothing, ask for no printer and say so.
TEST_F(Drivers, lines_that_cannot_be_read_print_nothing_and_say_so) {
    name(range(1, 3));
    // The rename comes after name(), which needs the table under its usual name.
    ASSERT_TRUE(t->WorkDb.exec("ALTER TABLE w売伝明細 RENAME TO w売伝明細_gone"));
    for (const char* paper : {"D-620", "A4白紙"}) {
        SCOPED_TRACE(paper);
        t.messages().shown.clear();
        print(paper);
        EXPECT_TRUE(target.printed.isEmpty());
        EXPECT_EQ(target.dialogsShown, 0);
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(core::kPrintSourceUnreadableText));
    }
}

TEST_F(Drivers, dispatch_by_the_paper_combo) {
    name({1});
    struct Case {
        const char* combo;
        const char* setting;
        const char* marker;  // a field only that paper's layout prints
    };
    // A paper chosen in the combo wins over the setting, and an empty combo falls back to it: ""
    // with D-640 prints D-640. With both empty, and for B-610 even though the setting names D-640,
    // the marker is the same Label19 that A4白紙 gives.
    const Case cases[] = {
        {"", "D-640", "txtタイトル"},
        {"D-650", "", "txtタイトル2"},
        {"D-620", "", "txt領収書自社名"},
        {"B-610", "D-640", "Label19"},
        {"", "", "Label19"},
        {"A4白紙", "D-610", "Label19"},
    };
    // Gives the company name fields a text to print, among them the one that marks D-620.
    t->settings.CompanyName = "株式会社リボ商会";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo + std::string("/") + c.setting);
        t->settings.SlipPaperSetting = c.setting;
        target.previews.clear();
        print(c.combo, true, true);
        ASSERT_EQ(target.previews.size(), 1);
        EXPECT_FALSE(target.previews[0].page(0).itemsOf(c.marker).isEmpty());
    }
}

TEST_F(Drivers, header_fields_from_the_screen) {
    name({1});
    // The customer name stays 山田商店 from the fixture, so the check below shows that the print name
    // is taken when there is one.
    screen.txt印刷名称 = "山田本店";
    screen.txt入金 = "5,000";
    print("D-610", false, true);
    // This is a reference into the shared context, so the checks after the second print see that
    // print's values.
    const layouts::SlipPrintHeader& h = printContext.slip;
    EXPECT_EQ(h.SlipDate, "") << "printed without date";
    EXPECT_EQ(h.PostalCode, "150-0001");
    EXPECT_EQ(h.PrintName, "山田本店");
    EXPECT_EQ(h.Payment, "5,000");
    EXPECT_EQ(h.Remarks, "午前中配達");

    t->settings.CompanyName = "株式会社リボ商会";
    print("A4白紙", true, true);
    EXPECT_EQ(h.SlipDate, "2026/12/17");
    EXPECT_EQ(h.PostalCode, "1500001") << "the blank-A4 note formats the code itself";
    EXPECT_EQ(h.CompanyName, "株式会社リボ商会");
    EXPECT_EQ(h.LineCount, 1);
}

TEST_F(Drivers, receipt_fields_of_the_stub) {
    name({1});
    // A zero amount and no amount are different cases: zero is replaced by the slip total, while
    // the reset further down leaves the receipt amount blank and its field off the page.
    screen.num領収証金額 = Money();
    screen.num領収証番号 = Money::fromYen(42);
    screen.receiptDate = QDate(2026, 12, 20);
    screen.cmb但書 = "お品代として";
    // Form settings are stored under D620, without the hyphen that the paper name carries.
    setForm("D620", {{"領収書番号印刷", 0}});
    print("D-620", true, true);
    const layouts::SlipPrintHeader& h = printContext.slip;
    EXPECT_EQ(h.ReceiptAmount, "13,200") << "an amount of 0 takes the slip total";
    EXPECT_EQ(h.Proviso, "お品代として");
    EXPECT_EQ(h.ReceiptNo, "") << "receipt numbers off";
    // With the numbers off the receipt date stays blank too, although the screen holds one.
    EXPECT_EQ(h.ReceiptDate, "");

    setForm("D620", {{"領収書番号印刷", 1}});
    screen.num領収証金額.reset();
    print("D-620", true, true);
    EXPECT_EQ(h.ReceiptNo.toLongLong(), 42);
    EXPECT_EQ(h.ReceiptDate, "2026/12/20");
    EXPECT_TRUE(h.ReceiptAmount.isNull());
    // Previews were not cleared between the two prints, so the last one belongs to this print.
    EXPECT_TRUE(target.previews.last().page(0).itemsOf("txt領収書金額").isEmpty());
    EXPECT_EQ(target.previews.last().page(0).textOf("txt領収書番号"), "42");
}

// The slip and receipt dates print in the year the boxes hold, never in the century a shown
// two-digit year would suggest.
TEST_F(Drivers, dates_print_in_the_year_the_boxes_hold) {
    name({1});
    screen.num領収証番号 = Money::fromYen(42);
    // The receipt date is printed only with receipt numbers switched on, so without this the D-620
    // year would be empty.
    setForm("D620", {{"領収書番号印刷", 1}});
    struct Case {
        QDate date;
        const char* setting;
        const char* slip;     // D-610's date
        const char* blankA4;  // as the box shows it
        const char* year;     // D-620's receipt year
    };
    // 2099 and 1999 look alike on the blank A4 note, both 99/12/31, so only the other two papers
    // show whether the century was kept. In the Japanese era 2026 is year 8 of Reiwa.
    const Case cases[] = {
        {QDate(2026, 11, 16), "西暦", "2026/11/16", "26/11/16", "2026"},
        {QDate(2055, 1, 1), "西暦", "2055/01/01", "55/01/01", "2055"},
        {QDate(2099, 12, 31), "西暦", "2099/12/31", "99/12/31", "2099"},
        {QDate(1999, 12, 31), "西暦", "1999/12/31", "99/12/31", "1999"},
        {QDate(2026, 11, 16), "和暦", "R 08/11/16", "令和 08年11月16日", "令和08年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slip);
        t->settings.EraDisplaySetting = c.setting;
        screen.slipDate = screen.receiptDate = c.date;
        target.previews.clear();
        print("D-610", true, true);
        print("A4白紙", true, true);
        print("D-620", true, true);
        ASSERT_EQ(target.previews.size(), 3);
        EXPECT_EQ(target.previews[0].page(0).textOf("txt日付"), c.slip);
        EXPECT_EQ(target.previews[1].page(0).textOf("txtCday"), c.blankA4);
        EXPECT_EQ(target.previews[2].page(0).textOf("txtYY"), c.year);
    }
}

// An own receipt number is recorded when its page reaches the printer, never by a preview.
TEST_F(Drivers, own_receipt_numbers_are_recorded_by_print_only) {
    name(range(1, 8));
    setForm("D620", {{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}});
    // Reading the counter gives the next number to use: set to 41 it returns 42, and the preview
    // leaves it there. Printing number 42 moves it to 43, one step for the slip although its eight
    // lines fill two pages.
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    screen.num領収証番号 = Money::fromYen(42);
    print("D-620", true, true);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "42");
    print("D-620");
    EXPECT_EQ(target.printed.size(), 2);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");

    // A slip number printed as the receipt number leaves the counter alone.
    setForm("D620", {{"領収書番号印刷", 1}, {"領収書番号区分", "売上伝票"}});
    // Had this number been recorded, the counter would have jumped to 1234568.
    screen.num領収証番号 = Money::fromYen(1234567);
    print("D-620");
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");
}

}  // namespace
