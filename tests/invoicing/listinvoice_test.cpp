/*
 * Tests the invoices printed from the sales list, by pressing the panel's buttons as a user would.
 * list() fills w売上一覧; press() takes a paper and a button index, 0 to print and 1 to preview, with
 * preview as the default. A press refills the header in context.invoice and copies the lines to
 * w請求明細印刷, or to w請求明細 for A4白紙, before the layout runs. Tests then read the header, those tables,
 * the recorded documents and the messages shown. Header, documents and messages outlive a press,
 * so later checks in a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include "core/counters.h"
#include "core/printform/printformrecord.h"
#include "invoicing/saleslistinvoicelines.h"
#include "invoicing/saleslistinvoicepanel.h"
#include "listinvoicefixture.h"

using namespace rivo;

namespace {

class ListInvoice : public ::testing::Test, public test::ListInvoiceFixture {
protected:
    // Reads the slot the last press left in the context, so it says nothing useful before a press.
    // An empty result means that the slot holds no form.
    QString formPrinted() {
        const core::PrintFormRecord* form = t->printForms.at(context.PrintFormSlot);
        return form ? form->型番 : QString();
    }
    QList<QStringList> lines(const QStringList& columns) { return rows("w請求明細印刷", columns); }
};

TEST_F(ListInvoice, the_paper_names_the_form_and_an_unknown_paper_prints_on_b610) {
    list(2);
    // The last two papers, an unknown one and an empty one, both fall back to B610. With the six
    // known papers that makes the eight previews counted below.
    const std::pair<QString, QString> cases[] = {
        {"B-610", "B610"}, {"B-620", "B620"}, {"B-630", "B630"}, {"B-640", "B640"},
        {"B-650", "B650"}, {"A4白紙", "BA4"}, {"D-610", "B610"}, {"", "B610"}};
    for (const auto& [paper, form] : cases) {
        SCOPED_TRACE(paper.toStdString());
        ASSERT_TRUE(press(paper));
        EXPECT_EQ(formPrinted(), form);
    }
    EXPECT_EQ(target.previews.size(), 8);
    EXPECT_TRUE(t.messages().shown.isEmpty()) << "a preview never asks";
}

TEST_F(ListInvoice, print_asks_first_and_no_prints_nothing) {
    list(2);
    t.messages().answer(false);
    // Answering no still makes press return true; false is kept for a press that stops before the
    // question, as with an empty customer box.
    ASSERT_TRUE(press("B-620", 0));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, "請求書を印刷します。よろしいですか");
    EXPECT_EQ(t.messages().shown[0].title, "印刷の確認");
    EXPECT_TRUE(target.printed.isEmpty());

    t.messages().answer(true);
    press("B-620", 0);
    EXPECT_EQ(target.printed.size(), 1);
    // The count covers both presses, so 1 also proves that the refused press never reached the
    // print dialog.
    EXPECT_EQ(target.dialogsShown, 1);
    EXPECT_TRUE(target.previews.isEmpty());
}

TEST_F(ListInvoice, an_empty_customer_box_prints_nothing_and_asks_nothing) {
    list(2);
    screen.cmb顧客名.clear();
    // Both buttons stop alike, the print button before its confirmation question.
    for (int index : {0, 1}) EXPECT_FALSE(press("B-610", index));
    EXPECT_TRUE(target.previews.isEmpty());
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// A customer the master lacks prints its name alone, never the last loaded customer's block.
TEST_F(ListInvoice, a_customer_the_master_lacks_prints_without_an_earlier_address) {
    list(1);
    press("B-630");
    // A reference into the shared context, not a copy: after the next press the same h shows the
    // new header, which is how left-over values would be noticed.
    const layouts::InvoicePrintHeader& h = context.invoice;
    EXPECT_EQ(h.Address1, "渋谷区神宮前1-2-3");
    EXPECT_EQ(h.Phone, "03-5555-6666");
    EXPECT_EQ(h.Honorific.toString(), "様");

    // The master has no such customer, so the fields loaded by the first press have to be emptied
    // rather than kept.
    screen.cmb顧客名 = "未登録商店";
    press("B-630");
    EXPECT_EQ(h.CustomerName.toString(), "未登録商店");
    for (const QString& field : {h.PostalCode, h.Address1, h.Address2, h.Phone})
        EXPECT_TRUE(field.isEmpty()) << field.toStdString();
    EXPECT_TRUE(h.Honorific.toString().isEmpty());
    EXPECT_TRUE(h.PrintName.toString().isEmpty());
}

TEST_F(ListInvoice, header_takes_the_boxes_and_empty_boxes_count_as_zero) {
    list(1);
    press("B-610");
    const layouts::InvoicePrintHeader& h = context.invoice;
    EXPECT_EQ(h.PreviousBilling, Money::fromYen(10000));
    EXPECT_EQ(h.SalesTotal, Money::fromYen(12000));
    EXPECT_EQ(h.TaxTotal, Money::fromYen(1200));
    EXPECT_EQ(h.PaymentTotal, Money::fromYen(3000));
    EXPECT_EQ(h.PaymentDiscount, Money::fromYen(500));
    // The boxes agree with each other: 10000 + 12000 + 1200 - 3000 - 500 = 19700.
    EXPECT_EQ(h.BalanceTotal, Money::fromYen(19700));
    EXPECT_EQ(h.PeriodFrom, "2026/11/21");
    EXPECT_EQ(h.PeriodTo, "2026/12/20");
    EXPECT_EQ(h.IssueDate, QDate(2026, 12, 24));

    // The header still holds the amounts of the first press, so the zeros below show that an empty
    // box overwrites the old value instead of leaving it.
    for (auto* box : {&screen.txt繰越, &screen.txt売上計, &screen.txt税計, &screen.txt入金額,
                      &screen.txt入金値引, &screen.txt残高})
        box->reset();
    screen.txt開始.reset();
    screen.txt終了.reset();
    screen.dt請求書印刷日.reset();
    // Two papers whose lines go to different tables, so both ways of preparing an invoice are
    // tried with empty boxes.
    for (const QString paper : {"B-640", "A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        press(paper);
        for (const Money& m : {h.PreviousBilling, h.SalesTotal, h.TaxTotal, h.PaymentTotal,
                               h.PaymentDiscount, h.BalanceTotal})
            EXPECT_TRUE(m.isZero());
        EXPECT_TRUE(h.PeriodFrom.isEmpty() && h.PeriodTo.isEmpty());
        EXPECT_FALSE(h.IssueDate.isValid());
        EXPECT_FALSE(h.IssueDateA4.isValid());
        EXPECT_TRUE(h.IssueDateText.isEmpty());
    }
    EXPECT_EQ(target.previews.size(), 3);
}

// Dates and slip numbers repeat only where the line before shows the same; an empty one never
// matches. A row without a product name is a line like any other.
TEST_F(ListInvoice, line_copy_blanks_repeats_and_keeps_every_row) {
    // Repeats are judged on the source values, not on what was printed. Row 3's slip number 10 is
    // blanked against row 2's 10, although row 2 itself prints none. Row 3's empty date breaks the
    // run, so row 4 prints 2026/11/21 again. Row 6 repeats row 5's date, but its number 12 follows
    // an empty one and prints.
    list({{"2026/11/21", 10, "みかん"},
          {"2026/11/21", 10, "りんご"},
          {"", 10, "ぶどう"},
          {"2026/11/21", 11, QVariant()},
          {"2026/11/22", QVariant(), "入金"},
          {"2026/11/22", 12, ""}});
    press("B-640");
    EXPECT_EQ(lines({"行番号", "日付", "伝票番号", "商品名"}),
              (QList<QStringList>{{"1", "2026/11/21", "10", "みかん"},
                                  {"2", "", "", "りんご"},
                                  {"3", "", "", "ぶどう"},
                                  {"4", "2026/11/21", "11", ""},
                                  {"5", "2026/11/22", "", "入金"},
                                  {"6", "", "12", ""}}));
    EXPECT_EQ(context.invoice.LineCount, 6);
}

// The line before is the printed row before, however the source table numbers its rows: a row
// taken out leaves a gap, and the batch's copy passes over rows without a product name.
TEST_F(ListInvoice, the_line_before_is_the_printed_row_before) {
    const QString d1 = "2026/11/21", d2 = "2026/11/22";
    // The first column of the expected lines is the source's own row number, so gaps stay visible.
    // In the first case row 2 is deleted and row 3 is compared with row 1: same date, new number
    // 11. In the second the unnamed row is skipped, so row 2 opens the list and prints in full. In
    // the third row 3 is compared with row 1 across the skipped row and both its fields are
    // blanked.
    const struct {
        const char* name;
        QList<test::ListRow> rows;
        int removedRowid;
        bool namedOnly;
        QList<QStringList> lines;
    } cases[] = {
        {"gap",
         {{d1, 10, "a"}, {d1, 10, "b"}, {d1, 11, "c"}, {d2, 11, "d"}},
         2,
         false,
         {{"1", d1, "10"}, {"3", "", "11"}, {"4", d2, ""}}},
        {"unnamed row first",
         {{d1, 10, QVariant()}, {d1, 10, "a"}, {d1, 10, "b"}},
         0,
         true,
         {{"2", d1, "10"}, {"3", "", ""}}},
        {"unnamed row between",
         {{d1, 10, "a"}, {d2, 11, QVariant()}, {d1, 10, "b"}},
         0,
         true,
         {{"1", d1, "10"}, {"3", "", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list(c.rows);
        // Row ids start at 1 here, so a removedRowid of 0 deletes nothing.
        ASSERT_TRUE(t->WorkDb.exec("DELETE FROM \"w売上一覧\" WHERE rowid = ?", {c.removedRowid}));
        // Called directly because a press copies unnamed rows too and so can't reach the
        // named-only copy. The return value is the number of lines written.
        EXPECT_EQ(invoicing::FillInvoicePrintLines(t->WorkDb, "w売上一覧", c.namedOnly,
                                                   layouts::InvoiceDecimalForm::TwoDigit, "しない"),
                  c.lines.size());
        EXPECT_EQ(lines({"行番号", "日付", "伝票番号"}), c.lines);
    }
}

TEST_F(ListInvoice, decimals_in_the_two_digit_and_the_short_form) {
    // B-610, B-620 and B-630 follow the setting: with 数量 in it 2.25 splits into 2 and 25 and 1200
    // gets 00, without it the decimals stay empty and 2.5 shows as 2. B-640 and B-650 split
    // whatever the setting says, in a short form: 2.5 gives 5, 2.05 gives 05, and a whole number
    // gives two spaces. Zero has empty decimals in the first form and two spaces in the second. A
    // value between -1 and 0 keeps its full text in the whole part, so -0.5 doesn't lose its sign.
    const struct {
        const char* paper;
        const char* setting;
        QVariant value;
        QString whole, decimals;
    } cases[] = {
        {"B-610", "数量+単価", 2.25, "2", "25"},
        {"B-610", "数量+単価", 1200, "1200", "00"},
        {"B-610", "数量+単価", 0, "0", ""},
        {"B-610", "数量+単価", -2.25, "-2", "25"},
        {"B-610", "数量+単価", -0.5, "-0.5", "50"},
        {"B-620", "しない", 2.5, "2", ""},
        {"B-630", "単価", 2.5, "2", ""},
        {"B-640", "しない", 3, "3", "  "},
        {"B-640", "しない", 2.5, "2", "5"},
        {"B-650", "しない", 0, "0", "  "},
        {"B-650", "数量", 2.05, "2", "05"},
        {"B-640", "しない", -0.5, "-0.5", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + c.setting + " " +
                     c.value.toString().toStdString());
        // Set before the press, which reads the setting while it copies the lines.
        t->settings.DecimalUseSetting = c.setting;
        list({{"2026/11/21", 10, "品", c.value, 100}});
        press(c.paper);
        EXPECT_EQ(lines({"数量", "数量小数部"}), (QList<QStringList>{{c.whole, c.decimals}}));
    }
}

TEST_F(ListInvoice, quantity_and_price_split_each_by_their_own_setting) {
    // The second row has no quantity, which leaves both quantity parts empty, and a price of
    // -0.75, which keeps its full text in the whole part.
    list({{"2026/11/21", 10, "品", 1.5, 2.25, 3},
          {"2026/11/21", 10, "品", QVariant(), -0.75, 0},
          {"2026/11/21", 10, "品", 2.25, 2.25, 5}});
    // With 単価 alone the price splits and the quantity 1.5 shows as a bare 1; with 数量 alone it is
    // the other way round. B-650 splits both under しない and writes 1.5 as 1 and 5, where B-610
    // writes 50. The list is filled once, so the press in each case has to replace the lines of
    // the one before.
    const struct {
        const char* paper;
        const char* setting;
        QList<QStringList> rows;
    } cases[] = {
        {"B-610", "単価", {{"1", "", "2", "25"}, {"", "", "-0.75", "75"}, {"2", "", "2", "25"}}},
        {"B-610", "数量", {{"1", "50", "2", ""}, {"", "", "-0.75", ""}, {"2", "25", "2", ""}}},
        {"B-650",
         "しない",
         {{"1", "5", "2", "25"}, {"", "", "-0.75", "75"}, {"2", "25", "2", "25"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + c.setting);
        t->settings.DecimalUseSetting = c.setting;
        press(c.paper);
        EXPECT_EQ(lines({"数量", "数量小数部", "単価", "単価小数部"}), c.rows);
    }
}

TEST_F(ListInvoice, pages_and_copies_of_b640_and_b650) {
    // B-640 takes 10 lines a page and B-650 takes 14, rounded up: 21 lines on B-640 need 3 pages.
    // An invoice without lines still has one page.
    const struct {
        const char* paper;
        int lines;
        int pages;
    } cases[] = {{"B-640", 0, 1},  {"B-640", 10, 1}, {"B-640", 11, 2},
                 {"B-640", 21, 3}, {"B-650", 14, 1}, {"B-650", 15, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + std::to_string(c.lines));
        list(c.lines);
        press(c.paper);
        EXPECT_EQ(context.invoice.TotalPages.toInt(), c.pages);
        EXPECT_EQ(context.invoice.LineCount, c.lines);
    }
    // An empty or zero copies box counts as one copy. The number has to reach both the header and
    // the document's own setup.
    for (const auto& [copies, expected] :
         {std::pair<std::optional<qint64>, int>{std::nullopt, 1}, {0, 1}, {3, 3}}) {
        screen.nm印刷部数 = copies;
        press("B-650");
        EXPECT_EQ(context.invoice.Copies.toInt(), expected);
        EXPECT_EQ(target.previews.last().setup.copies, expected);
    }
}

TEST_F(ListInvoice, a4_copies_every_column_row_for_row) {
    // The second row has an empty date and no product name. On the other papers a repeated slip
    // number would be blanked; here it has to be copied as it stands.
    list({{"2026/11/21", 10, "みかん", 2.5, 120, 300, 5300},
          {"", 10, QVariant(), 1, 0, 0, 5300},
          {"2026/11/22", QVariant(), "入金", QVariant(), QVariant(), -1000, 4300}});
    // Gives 担当者 and 入金額 a value on the third row, so a copy that left out either column would
    // differ from its source.
    ASSERT_TRUE(
        t->WorkDb.exec("UPDATE \"w売上一覧\" SET \"担当者\" = '佐藤', \"入金額\" = 1000 "
                       "WHERE \"行番号\" = 3"));
    press("A4白紙");
    const QStringList all{"日付",   "表示伝票番号", "伝票番号", "伝票区分", "行番号",
                          "担当者", "商品名",       "単位",     "数量",     "単価",
                          "金額",   "入金額",       "残高",     "伝票名",   "入力伝票"};
    // Both tables are read in rowid order, so this compares the order of the rows as well as their
    // contents.
    EXPECT_EQ(rows("w請求明細", all), rows("w売上一覧", all));
    EXPECT_EQ(context.invoice.LineCount, 3) << "the row without a product name counts";
    EXPECT_EQ(context.invoice.IssueDateA4, QDate(2026, 12, 24));
    EXPECT_EQ(context.invoice.IssueDateText, "2026/12/24");
}

TEST_F(ListInvoice, b650_stub_prints_the_number_and_date_only_when_numbered) {
    list(1);
    // Two 但書 codes without a text, in place before the first press registers its proviso.
    for (const char* slot : {"01", "02"})
        ASSERT_TRUE(t->DataDb.exec(
            "INSERT INTO コードマスタ (kcode, code, sname) VALUES ('但書', ?, NULL)", {slot}));
    // Number and date are filled from the start, so their absence after the first press comes from
    // the form's setting and not from empty boxes.
    screen.receipt = {"お品代として", Money::fromYen(42), QDate(2026, 12, 20)};
    setForm("B650", {{"領収書番号印刷", false}});
    press("B-650");
    EXPECT_EQ(context.invoice.ReceiptNo.toString(), "");
    EXPECT_EQ(context.invoice.ReceiptDate.toString(), "");
    EXPECT_EQ(context.invoice.Proviso.toString(), "お品代として");
    EXPECT_EQ(provisoReloads, 1) << "the new proviso is registered and the list reloaded";

    setForm("B650", {{"領収書番号印刷", true}});
    press("B-650");
    EXPECT_EQ(context.invoice.ReceiptNo.toString(), "42");
    EXPECT_EQ(context.invoice.ReceiptDate.toString(), "2026/12/20");
    EXPECT_EQ(provisoReloads, 1) << "a proviso the list holds is not registered again";
    // Numbering is still on, so an empty date box alone is enough to leave the stub's date blank.
    screen.receipt.date.reset();
    press("B-650");
    EXPECT_EQ(context.invoice.ReceiptDate.toString(), "");
}

// The receipt frame proposes the counter's next number whichever numbering the form names;
// opening it again only reads the counter, printing raises it and a preview does not.
TEST_F(ListInvoice, receipt_frame_plan_and_the_counter) {
    // Get answers with the next number, not the stored one: after 41 is set the frame proposes 42,
    // and Get gives 42 until a print raises it to 43.
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    setForm("B650", {{"領収書番号印刷", false}});
    layouts::ReceiptPanelPlan plan = invoicing::PlanListReceiptPanel(t.ctx(), context);
    EXPECT_FALSE(plan.numbered);
    EXPECT_EQ(plan.outerHeight, 1875);
    // Numbering makes both heights 480 larger, 1875 to 2355 and 1755 to 2235, so the inner frame
    // stays 120 smaller than the outer.
    EXPECT_EQ(plan.innerHeight, 1755);
    for (const QVariant& kind : {QVariant(), QVariant("売上伝票"), QVariant("独自番号")}) {
        SCOPED_TRACE(kind.toString().toStdString());
        setForm("B650", {{"領収書番号印刷", true}, {"領収書番号区分", kind}});
        // The second opening has to propose 42 again; a plan that used up a number would give 43.
        for (int opening = 0; opening < 2; ++opening) {
            plan = invoicing::PlanListReceiptPanel(t.ctx(), context);
            EXPECT_TRUE(plan.numbered);
            EXPECT_EQ(plan.number, "42");
            EXPECT_EQ(plan.outerHeight, 2355);
            EXPECT_EQ(plan.innerHeight, 2235);
        }
    }
    list(1);
    screen.receipt.number = Money::fromYen(42);
    press("B-650", 1);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "42")
        << "a preview keeps the number";
    // The print button asks first, and the counter moves only if the answer is yes.
    t.messages().answer(true);
    press("B-650", 0);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");
}

// A line table that cannot be refilled stops the invoice before its layout runs.
TEST_F(ListInvoice, a_missing_work_table_is_told_and_prints_nothing) {
    list(2);
    for (const auto& [table, paper] :
         {std::pair<QString, QString>{"w請求明細印刷", "B-610"}, {"w請求明細", "A4白紙"}}) {
        SCOPED_TRACE(table.toStdString());
        // Renaming keeps the table and its columns for later, while the copy finds nothing under
        // the expected name.
        ASSERT_TRUE(t->WorkDb.exec(QString("ALTER TABLE \"%1\" RENAME TO \"gone\"").arg(table)));
        press(paper);
        EXPECT_TRUE(target.previews.isEmpty());
        ASSERT_FALSE(t.messages().shown.isEmpty());
        // Messages from both rounds pile up, so the newest one is read.
        EXPECT_EQ(t.messages().shown.last().category, "その他");
        EXPECT_EQ(t.messages().shown.last().kind, "メッセージ");
        // Has to be undone before the next round, which uses the name gone again.
        ASSERT_TRUE(t->WorkDb.exec(QString("ALTER TABLE \"gone\" RENAME TO \"%1\"").arg(table)));
    }
    ASSERT_TRUE(t->WorkDb.exec("DROP TABLE \"w売上一覧\""));
    // Drops the messages of the renamed tables, so the count of 1 below belongs to the missing
    // source table alone.
    t.messages().shown.clear();
    press("B-640");
    EXPECT_TRUE(target.previews.isEmpty());
    EXPECT_EQ(t.messages().shown.size(), 1);
}

}  // namespace
