/*
 * Drives the slip invoice through the fixture's print() and checks three results: the work tables
 * with the lines, the header in context.invoice, and the recorded pages. A test names grid rows,
 * adjusts `screen` or the settings, prints, then reads back. The header and the work tables
 * outlive a print, so many tests print several times, or plant false values first, to show that
 * nothing old remains. Most prints are previews; real prints are used where the receipt counter or
 * the printed list matters.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/printform/printformcache.h"
#include "platform/db/query.h"
#include "slip/slipworktables.h"
#include "slipinvoicefixture.h"

using namespace rivo;

namespace {

// The blank A4 paper is kept apart because its lines are read from w請求明細, while these papers use
// w請求明細印刷.
const QStringList kPrePrinted{"B-610", "B-620", "B-630", "B-640", "B-650"};

class SlipInvoice : public ::testing::Test, public test::SlipInvoiceFixture {
protected:
    // Tells which form the last print loaded, by looking up the slot number that is kept in the
    // context.
    QString formPrinted() { return t->printForms.at(context.PrintFormSlot)->型番; }
};

// Rows 1 and 3 print two lines; the first line written carries the slip number and date,
// whichever row it came from; the blank-A4 invoice carries both on every line.
TEST_F(SlipInvoice, first_line_written_carries_the_number_and_date) {
    struct Case {
        QList<int> rows;
        bool withDate;
        QList<QStringList> lines;
    };
    // Row 2 leading shows that the number and date follow the first written line and not grid row
    // 1. Without a date the number 1234 still prints.
    const Case cases[] = {
        {{1, 3}, true, {{"1", "26/12/17", "1234"}, {"3", "", ""}}},
        {{2, 3}, true, {{"2", "26/12/17", "1234"}, {"3", "", ""}}},
        {{2, 3}, false, {{"2", "", "1234"}, {"3", "", ""}}},
    };
    for (const QString& paper : kPrePrinted) {
        for (const Case& c : cases) {
            SCOPED_TRACE(paper.toStdString() + " " + QString::number(c.rows[0]).toStdString());
            // name() only adds names, so without this clearing row 1 of the first case would still
            // print in the {2, 3} cases.
            ASSERT_TRUE(slip::ClearSlipLines(t->WorkDb));
            name(c.rows);
            print(paper, c.withDate);
            EXPECT_EQ(printedLines(), c.lines);
        }
    }
    ASSERT_TRUE(slip::ClearSlipLines(t->WorkDb));
    name({1, 3});
    print("A4白紙");
    EXPECT_EQ(printedLines(true),
              (QList<QStringList>{{"商品1", "26/12/17", "1234"}, {"商品3", "26/12/17", "1234"}}));
    // Row 2 is blank between the two named rows, so counting up to the first gap would give 1.
    EXPECT_EQ(context.invoice.LineCount, 2) << "the lines written, not the lines before a gap";
    print("A4白紙", false);
    EXPECT_EQ(printedLines(true).value(1), (QStringList{"商品3", "", "1234"}));
}

TEST_F(SlipInvoice, issue_date_today_or_the_slip_date_and_none_undated) {
    name({1});
    const QDate today(2026, 12, 24), slipDate(2026, 12, 17);
    // The clock stands at 24 December and the slip at 17 December, so the expected day shows which
    // source a form uses. Both lie in the same month, which lets one text check serve all five
    // papers.
    const std::pair<const char*, QDate> cases[] = {{"B-610", today},
                                                   {"B-620", today},
                                                   {"B-630", today},
                                                   {"B-640", slipDate},
                                                   {"B-650", slipDate}};
    for (const auto& [paper, issued] : cases) {
        SCOPED_TRACE(paper);
        print(paper, true);
        EXPECT_EQ(context.invoice.IssueDate, issued);
        EXPECT_TRUE(lastDocument().page(0).textOf("txt印刷日付").contains("2026年12月"));
        // The dated print just before left a valid date in the shared header, so this one must
        // clear it.
        print(paper, false);
        EXPECT_FALSE(context.invoice.IssueDate.isValid());
        EXPECT_EQ(lastDocument().page(0).textOf("txt印刷日付"), "");
    }
    // Blank A4 has its issue date in a field of its own, IssueDateA4.
    print("A4白紙", true);
    EXPECT_EQ(context.invoice.IssueDateA4, slipDate);
    print("A4白紙", false);
    EXPECT_FALSE(context.invoice.IssueDateA4.isValid());

    // "印刷" with an empty slip date: no issue date on the slip-dated forms, no line date.
    screen.slipDate.reset();
    for (const char* paper : {"B-640", "B-650", "A4白紙"}) {
        SCOPED_TRACE(paper);
        print(paper, true);
        EXPECT_FALSE(context.invoice.IssueDate.isValid());
        EXPECT_FALSE(context.invoice.IssueDateA4.isValid());
    }
    // The last paper of the loop was blank A4, so its table is the one to read here.
    EXPECT_EQ(printedLines(true).value(0).value(1), "");
}

// Quantities as the forms print them, the sign of a value above -1 kept.
TEST_F(SlipInvoice, quantity_decimals_by_form) {
    t->settings.DecimalUseSetting = "数量";
    struct Case {
        const char* qty;
        QString twoDigitWhole, twoDigitText, shortText;
    };
    // For 1.5 the two-digit form prints "1" and "50", the short form "1" and "5"; −1.25 keeps "25"
    // on both. Zero leaves the whole part empty, and its short fraction is two spaces, not an
    // empty text. For −0.5 the whole part is "-0", since a plain 0 would lose the sign.
    const Case cases[] = {{"1.5", "1", "50", "5"},
                          {"0", "", "", "  "},
                          {"-1.25", "-1", "25", "25"},
                          {"-0.5", "-0", "50", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty);
        name({1}, QString(c.qty));
        print("B-610");
        const report::Page& twoDigit = lastDocument().page(0);
        EXPECT_EQ(twoDigit.textOf("txt数量"), c.twoDigitWhole);
        EXPECT_EQ(twoDigit.textOf("txt数量小数部"), c.twoDigitText);
        print("B-640");
        const report::Page& shortForm = lastDocument().page(0);
        EXPECT_EQ(shortForm.textOf("txt数量"), c.twoDigitWhole);
        EXPECT_EQ(shortForm.textOf("txt数量小数部"), c.shortText);
    }
}

TEST_F(SlipInvoice, page_count_and_one_copy_on_the_half_sheet_and_stub_forms) {
    // The pairs sit on each side of a page's capacity: 10 lines fill one B-640 page and the 11th
    // opens a second; on B-650 the limit is 14. A slip with no lines still counts as one page.
    const std::tuple<const char*, int, int> cases[] = {
        {"B-640", 10, 1}, {"B-640", 11, 2}, {"B-650", 14, 1}, {"B-650", 15, 2}, {"B-650", 0, 1}};
    for (const auto& [paper, lines, pages] : cases) {
        SCOPED_TRACE(std::string(paper) + " " + std::to_string(lines));
        ASSERT_TRUE(slip::ClearSlipLines(t->WorkDb));
        QList<int> rows;
        for (int i = 1; i <= lines; ++i) rows << i;
        name(rows);
        // Three copies are planted before each print, so the 1 expected below must have been set
        // by the print itself.
        context.invoice.Copies = 3;
        print(paper);
        EXPECT_EQ(context.invoice.TotalPages.toInt(), pages);
        EXPECT_EQ(context.invoice.Copies.toInt(), 1);
    }
}

// An invoice of the sales list before: a slip invoice shows nothing of it.
TEST_F(SlipInvoice, only_the_slip_and_its_payment_on_b650_nothing_left_over) {
    name({1});
    for (const QString& paper : kPrePrinted + QStringList{"A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        // A reference into the context, so the planted values are what the print finds, and h
        // shows the result afterwards. They are planted anew for each paper because the previous
        // print has already cleared them.
        layouts::InvoicePrintHeader& h = context.invoice;
        h.PaymentDiscount = Money::fromYen(500);
        h.PreviousBilling = Money::fromYen(9000);
        h.PaymentTotal = Money::fromYen(800);
        h.PeriodFrom = "2026/11/21";
        h.PeriodTo = "2026/12/20";
        h.ReceiptNo = 99;
        print(paper);
        EXPECT_TRUE(h.PaymentDiscount.isZero());
        EXPECT_TRUE(h.PreviousBilling.isZero());
        // The slip's payment of 5,000 reaches the header on B-650 alone; the other papers must
        // also drop the planted 800.
        EXPECT_EQ(h.PaymentTotal, paper == "B-650" ? Money::fromYen(5000) : Money());
        // The slip's own total, 12,000 + 1,200; the payment is not taken off.
        EXPECT_EQ(h.BalanceTotal, Money::fromYen(13200));
        EXPECT_EQ(h.PeriodFrom, "");
        const report::Page& page = lastDocument().page(0);
        EXPECT_EQ(page.textOf("txt請求期間"), "");
        EXPECT_EQ(page.textOf("txt入金値引"), "");
        if (paper == "B-650") {
            EXPECT_EQ(page.textOf("txt領収書番号"), "");
        }
    }
}

TEST_F(SlipInvoice, empty_total_boxes_count_as_zero) {
    name({1});
    screen.subtotal.reset();
    screen.tax.reset();
    screen.total.reset();
    screen.payment.reset();
    for (const char* paper : {"B-610", "B-650", "A4白紙"}) {
        SCOPED_TRACE(paper);
        // With 7 planted first, a zero afterwards proves that the print wrote the field and did
        // not skip an empty box.
        context.invoice.SalesTotal = context.invoice.BalanceTotal = Money::fromYen(7);
        print(paper);
        EXPECT_TRUE(context.invoice.SalesTotal.isZero());
        EXPECT_TRUE(context.invoice.TaxTotal.isZero());
        EXPECT_TRUE(context.invoice.BalanceTotal.isZero());
        EXPECT_TRUE(context.invoice.PaymentTotal.isZero());
    }
}

// A slip without any product name still prints its blank-A4 invoice: header and totals, no lines.
TEST_F(SlipInvoice, a_slip_without_lines_prints_its_a4_header_and_totals) {
    // name() is not called, so the grid has no product name at all.
    print("A4白紙");
    ASSERT_EQ(target.previews.size(), 1);
    const report::Document& doc = lastDocument();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.page(0);
    EXPECT_EQ(page.textOf("txt顧客名"), "山田商店");
    EXPECT_EQ(page.textOf("txt残高計"), "13,200");
    EXPECT_EQ(page.textOf("tcp"), "1");
    EXPECT_TRUE(page.itemsOf("txt商品名").isEmpty());
}

TEST_F(SlipInvoice, paper_picks_the_form) {
    name({1});
    // Each case is the paper on the screen, the paper in the settings and the expected form. The
    // screen wins when filled ("B-650" over "B-610"), and an empty one falls back to the setting.
    // "B-6500" gives B610, so a paper must match in full and not just by its beginning; with both
    // empty the result is B610 too.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"B-620", "", "B620"},     {"", "B-640", "B640"}, {"", "A4白紙", "BA4"},
        {"B-6500", "", "B610"},    {"", "", "B610"},      {"A4白紙", "B-610", "BA4"},
        {"B-650", "B-610", "B650"}};
    for (const auto& [paper, setting, form] : cases) {
        SCOPED_TRACE(std::string(paper) + "/" + setting);
        t->settings.InvoicePaperSetting = setting;
        print(paper);
        EXPECT_EQ(formPrinted(), form);
    }
}

// The stub's number comes from the panel only while the form prints numbers, and only a
// printed stub raises the counter.
TEST_F(SlipInvoice, b650_stub_number_date_and_counter) {
    name({1});
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    screen.num領収証番号 = Money::fromYen(42);
    screen.receiptDate = QDate(2026, 12, 20);
    // With numbering off the 42 in the box is ignored, yet the receipt date is still taken over.
    setForm("B650", {{"領収書番号印刷", 0}});
    print("B-650");
    EXPECT_EQ(context.invoice.ReceiptNo.toString(), "") << "numbers off";
    EXPECT_EQ(context.invoice.ReceiptDate.toString(), "2026/12/20");

    setForm("B650", {{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}});
    // The preview comes before the print so that the two counter reads can be told apart: 42 after
    // the preview, 43 after the print.
    print("B-650", true, true);
    EXPECT_EQ(context.invoice.ReceiptNo.toInt(), 42);
    EXPECT_EQ(lastDocument().page(0).textOf("txt領収書番号"), "42");
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "42")
        << "a preview keeps the number";
    print("B-650", true, false);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");

    // Numbered by slip: the stub prints the slip number, which never touches the counter.
    setForm("B650", {{"領収書番号印刷", 1}, {"領収書番号区分", "売上伝票"}});
    // 9000 is far from the counter's 43, so a counter that followed the slip number would show at
    // once.
    screen.num領収証番号 = Money::fromYen(9000);
    print("B-650", true, false);
    EXPECT_EQ(lastDocument().page(0).textOf("txt領収書番号"), "9000");
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");

    // Numbering is still on here, so an empty box must give an empty number and not one fetched
    // from the counter.
    screen.num領収証番号.reset();
    screen.receiptDate.reset();
    print("B-650");
    EXPECT_EQ(context.invoice.ReceiptNo.toString(), "");
    EXPECT_EQ(context.invoice.ReceiptDate.toString(), "");
    EXPECT_EQ(lastDocument().page(0).textOf("txtYY"), "");
}

TEST_F(SlipInvoice, b650_registers_a_new_proviso_in_the_first_free_slot) {
    name({1});
    // Slot 01 is taken while 02 and 03 exist with a Null name, which is what counts as free.
    // Registration fills such a row; the test never expects a new one.
    for (const auto& [code, value] :
         {std::pair<const char*, QVariant>{"01", "お品代"}, {"02", QVariant()}, {"03", QVariant()}})
        ASSERT_TRUE(t->DataDb.exec(
            "INSERT INTO コードマスタ (kcode, code, sname) VALUES ('但書', ?, ?)", {code, value}));
    // A missing row and a Null name both read as "", so this shows only whether a slot holds a
    // text.
    const auto slot = [&](const char* code) {
        return t->DataDb
            .scalar("SELECT sname FROM コードマスタ WHERE kcode = '但書' AND code = ?", {code})
            .value_or(QVariant())
            .toString();
    };
    screen.cmb但書 = "飲食代として";
    // This is a preview, and it registers the proviso all the same. The reload callback runs once
    // for it.
    print("B-650");
    EXPECT_EQ(slot("02"), "飲食代として");
    EXPECT_EQ(provisoReloads, 1);
    EXPECT_EQ(lastDocument().page(0).textOf("txt但書"), "飲食代として");

    // A text already in slot 02 or 01, or an empty one, must neither take slot 03 nor call the
    // reload again, so the count stays at 1.
    for (const char* listed : {"飲食代として", "お品代", ""}) {
        screen.cmb但書 = listed;
        print("B-650");
        EXPECT_EQ(provisoReloads, 1) << listed;
    }
    EXPECT_EQ(slot("03"), "");

    // Longer than the stub's box: kept whole and printed inside the box, never over it.
    const QString longProviso = QString("品代として").repeated(12);
    screen.cmb但書 = longProviso;
    print("B-650");
    // The 60 characters go into the last free slot unshortened.
    EXPECT_EQ(slot("03"), longProviso);
    const auto items = lastDocument().page(0).itemsOf("txt但書");
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].text, longProviso);
    // The item keeps one fixed box width however long its text is.
    EXPECT_DOUBLE_EQ(items[0].box.width(), 5740);
}

TEST_F(SlipInvoice, a_table_that_cannot_be_refilled_prints_nothing_and_says_so) {
    name({1, 2});
    // One successful print first, so that lines from an earlier run exist that a failed refill
    // could wrongly print again. It also sets the count of 1 that must not grow below.
    print("B-610", true, false);
    ASSERT_EQ(target.printed.size(), 1);
    const struct {
        const char* table;
        const char* paper;
    } cases[] = {{"w請求明細印刷", "B-650"}, {"w請求明細", "A4白紙"}, {"w売伝明細", "B-640"}};
    // Each case removes one table its paper depends on: the line table of the form, that of blank
    // A4, or the slip grid the lines are read from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Renaming makes statements on the table fail while its columns and rows survive, and the
        // rename at the end of the loop restores it for the next case.
        ASSERT_TRUE(t->WorkDb.exec(QString("ALTER TABLE \"%1\" RENAME TO gone").arg(c.table)));
        const int messages = int(t.messages().shown.size());
        print(c.paper, true, false);
        print(c.paper, true, true);
        EXPECT_EQ(target.printed.size(), 1);
        EXPECT_TRUE(target.previews.isEmpty());
        // One message for the print and one for the preview, so neither fails silently.
        ASSERT_EQ(t.messages().shown.size(), messages + 2);
        EXPECT_EQ(t.messages().shown.last().text,
                  "印刷用のデータを作成できなかったため、印刷を中止しました。");
        ASSERT_TRUE(t->WorkDb.exec(QString("ALTER TABLE gone RENAME TO \"%1\"").arg(c.table)));
    }
}

}  // namespace
