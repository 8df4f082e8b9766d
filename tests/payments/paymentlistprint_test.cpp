/*
 * Checks the printed payment list: texts, positions, page counts and the PDF. Rows are inserted
 * straight into "w入金一覧" and the header values are set in print.list, so the ledger and the list's
 * own read play no part. laidOut() builds a fresh layout from both on each call, which lets a test
 * change settings or rows and lay out again.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "layouts/frame/printcontext.h"
#include "payments/paymentlist.h"
#include "payments/rpt入金一覧.h"
#include "platform/report/pdfwriter.h"
#include "support/golden.h"
#include "support/printcheck.h"
#include "support/testcontext.h"

namespace rivo::payments {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Starts from an empty list table, western dates and a filled header; tests override what they
// need before calling laidOut().
class PaymentListPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsurePaymentListTable(t->WorkDb));
        // The source of the print date in the header.
        t.setNow(QDateTime(QDate(2005, 12, 2), QTime(9, 0)));
        t->settings.EraDisplaySetting = u("西暦");
        print.list.CustomerName = u("田中商店");
        print.list.PeriodFrom = u("2005/11/01");
        print.list.PeriodTo = u("2005/11/30");
        // The printed total is this text, not a sum of the rows: two rows of 1,000 still print
        // ¥12,345.
        print.list.SalesTotal = u("12,345");
    }
    // 値引 is left out of the insert, so it stays NULL and the rows print as ordinary payments.
    void rows(int count, const QVariant& amount = 1000) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(t->WorkDb.exec(
                u("INSERT INTO \"w入金一覧\" (\"日付\", \"名称\", \"入金額\", \"伝票区分\") "
                  "VALUES ('2005-11-05 23:59:59', ?, ?, '入金伝票')"),
                {u("顧客%1").arg(i), amount}));
    }
    report::Document laidOut() {
        rpt入金一覧 layout(t.ctx(), print);
        layout.restart();
        return layout.layOut();
    }

    test::TestContext t;
    layouts::PrintContext print;
};

TEST_F(PaymentListPrint, the_header_and_lines_stand_where_the_form_puts_them) {
    rows(2);
    const report::Document doc = laidOut();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.setup.leftMargin, 1300);
    EXPECT_EQ(doc.setup.rightMargin, 700);
    EXPECT_EQ(doc.setup.bottomMargin, 500);
    const report::Page& page = doc.page(0);
    EXPECT_EQ(page.textOf(u("txt顧客名")), u("田中商店"));
    EXPECT_EQ(page.textOf(u("txt開始日付")), u("2005/11/01"));
    EXPECT_EQ(page.textOf(u("txt終了日付")), u("2005/11/30"));
    EXPECT_EQ(page.textOf(u("txt印刷日")), u("2005/12/02"));
    EXPECT_EQ(page.textOf(u("txt合計")), u("¥12,345"));
    EXPECT_EQ(page.textOf(u("txt日付")), u("05/11/05"));
    EXPECT_EQ(page.textOf(u("txt入金額")), u("1,000"));
    const double top = doc.setup.topMargin;
    // Item 1 is the second row; its box is measured from the left margin checked above and the
    // page's top margin.
    EXPECT_EQ(page.itemsOf(u("txt名称")).value(1).box,
              QRectF(1300 + 1630, top + 1560 + 285, 4464, 283));
    test::expectGolden("payment_list_page.txt", doc.dump());
}

TEST_F(PaymentListPrint, era_dates_everywhere_unless_the_setting_is_western) {
    rows(1);
    // The header dates are handed over as western text and still print in the era. Heisei 1 is
    // 1989, so 2005 prints as H17.
    for (const char* setting : {"和暦", "元号"}) {
        SCOPED_TRACE(setting);
        t->settings.EraDisplaySetting = u(setting);
        const report::Page page = laidOut().page(0);
        EXPECT_EQ(page.textOf(u("txt開始日付")), u("H17/11/01"));
        EXPECT_EQ(page.textOf(u("txt終了日付")), u("H17/11/30"));
        EXPECT_EQ(page.textOf(u("txt印刷日")), u("H17/12/02"));
        EXPECT_EQ(page.textOf(u("txt日付")), u("H17/11/05"));
    }
}

TEST_F(PaymentListPrint, pages_count_over_the_whole_list_and_an_empty_list_prints_its_header) {
    // A null amount in each row, for the check below that NULL prints as empty and not as 0.
    rows(100, QVariant());
    const report::Document doc = laidOut();
    ASSERT_EQ(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(doc.page(p).textOf(u("Label7")), u("Page"));
        EXPECT_EQ(doc.page(p).textOf(u("Field2")), QString::number(p + 1));
        // The page total has to be known on page 1 already, so it is the same 3 on each page.
        EXPECT_EQ(doc.page(p).textOf(u("Field3")), u("3"));
    }
    EXPECT_EQ(doc.page(0).textOf(u("txt入金額")), u("")) << "a Null amount prints empty";

    ASSERT_TRUE(ClearPaymentList(t->WorkDb));
    // The header is reset too; otherwise the old customer and total would still print over the
    // empty list.
    print.list = {};
    const report::Document empty = laidOut();
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(empty.page(0).itemsOf(u("txt名称")).isEmpty());
    EXPECT_EQ(empty.page(0).textOf(u("txt開始日付")), u(""));
    EXPECT_EQ(empty.page(0).textOf(u("txt顧客名")), u(""));
    EXPECT_EQ(empty.page(0).textOf(u("txt合計")), u("¥0")) << "an empty month totals 0";
}

// Long payers over 25 rows with large amounts and discounts, in the Japanese era.
TEST_F(PaymentListPrint, a_full_list_of_long_payers_prints_fit_to_hand_out) {
    t->settings.EraDisplaySetting = u("和暦");
    print.list.CustomerName = u("医療法人社団北浜中央クリニック本院");
    print.list.SalesTotal = u("1,234,567,890");
    // Each third row, from row 0 on, is a discount of -660 with the mark set; the others carry
    // nine-digit amounts to fill the column.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(t->WorkDb.exec(
            u("INSERT INTO \"w入金一覧\" (\"日付\", \"名称\", \"入金額\", \"伝票区分\", \"値引\") "
              "VALUES ('2005-11-05 23:59:59', ?, ?, '入金伝票', ?)"),
            {u("医療法人社団北浜中央クリニック本院 北浜中央医療グループ%1").arg(i),
             i % 3 ? 123456789 : -660, i % 3 ? 0 : 1}));
    test::expectFitToHandOut(laidOut(), test::a4Portrait(), u("payment_list"));
}

TEST_F(PaymentListPrint, the_list_renders_as_pdf) {
    rows(3, 0);
    QTemporaryDir dir;
    // With the variable set, the directory outlives the test so that the PDF can be looked at.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/payments.pdf";
    ASSERT_TRUE(report::writePdf(laidOut(), path));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    // Needs pdftotext on the path: if the program cannot be started, waitForFinished returns false
    // and the test stops here.
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(u("入金一覧")));
    EXPECT_TRUE(text.contains(u("¥12,345")));
    // One per row: the title 入金一覧 does not contain this text.
    EXPECT_EQ(text.count(u("入金伝票")), 3);
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
}

}  // namespace
}  // namespace rivo::payments
