/*
 * Checks the printed invoice list from the work table through to the recorded page and a real PDF.
 * Tests put rows straight into w請求一覧 with listRow, run Prn請求リスト, and read what the recording
 * target kept. With the last argument false the run shows a dialog and lands in target.printed;
 * with true it lands in target.previews without one. The target keeps its documents for the whole
 * test, so a test that prints twice has to clear them or look at the last.
 */
#include "invoicing/invoicelistprint.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "invoicelistfixture.h"
#include "platform/report/pdfwriter.h"
#include "support/golden.h"

using namespace rivo;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class InvoiceListPrint : public ::testing::Test, public test::InvoiceListFixture {
protected:
    InvoiceListPrint() {
        // The base fixture has already set 2005/11/15. Moving the clock to 11/25 gives a print
        // date that can't be mistaken for either end of the period.
        t.setNow(test::on(2005, 11, 25));
        t->settings.EraDisplaySetting = u("西暦");
    }
    // The balance is a QVariant so that a test can store NULL, which differs from zero in print. A
    // ticked row is stored as -1, an unticked one as 0.
    void listRow(bool ticked, const QString& name, const QVariant& balance,
                 const QString& address = u("東京都千代田区1-1"),
                 const QString& phone = u("03-1111-2222")) {
        ASSERT_TRUE(t->WorkDb.exec(
            u("INSERT INTO \"w請求一覧\" (\"prn\", \"請求先名\", \"請求先グループ名\", \"住所1\", "
              "\"電話番号\", \"残高\") VALUES (?, ?, 'G', ?, ?, ?)"),
            {ticked ? -1 : 0, name, address, phone, balance}));
    }
    // Returns the newest recorded document, or an empty one when nothing was recorded. After a
    // cancelled dialog that would be an earlier print, unless the test cleared target.printed
    // first.
    report::Document printed(std::optional<QDate> from = QDate(2005, 10, 21),
                             std::optional<QDate> to = QDate(2005, 11, 20)) {
        invoicing::Prn請求リスト(run, from, to, false);
        return target.printed.isEmpty() ? report::Document() : target.printed.last();
    }
};

TEST_F(InvoiceListPrint, every_row_prints_ticked_or_not_under_the_period_and_print_date) {
    listRow(true, u("青木商店"), 16600);
    listRow(false, u("井上's 食堂"), -1234, u("大阪府大阪市北区2-2"), u("06-3333-4444"));
    listRow(false, u("上田"), QVariant());
    const report::Document doc = printed();
    ASSERT_EQ(target.dialogsShown, 1);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.setup.leftMargin, 900);
    EXPECT_EQ(doc.setup.topMargin, 600);
    EXPECT_EQ(doc.setup.rightMargin, 0);
    EXPECT_EQ(doc.setup.bottomMargin, 400);
    const report::Page& page = doc.page(0);
    EXPECT_EQ(page.textOf(u("txt開始日付")), u("2005/10/21"));
    EXPECT_EQ(page.textOf(u("txt終了日付")), u("2005/11/20"));
    EXPECT_EQ(page.textOf(u("txt印刷日")), u("2005/11/25"));
    QStringList names, amounts;
    for (const auto& item : page.itemsOf(u("txt名称"))) names << item.text;
    for (const auto& item : page.itemsOf(u("txt金額"))) amounts << item.text;
    EXPECT_EQ(names, QStringList({u("青木商店"), u("井上's 食堂"), u("上田")}));
    // Three names but two amounts: the row with no balance adds no amount item, so amounts can't
    // be paired with names by index beyond that row.
    EXPECT_EQ(amounts, QStringList({u("16,600"), u("-1,234")})) << "a Null balance prints nothing";
    // value(1) yields a default item if the page has fewer than two, so a missing row fails the
    // comparison instead of breaking the index.
    EXPECT_EQ(page.itemsOf(u("txt住所1")).value(1).text, u("大阪府大阪市北区2-2"));
    EXPECT_EQ(page.itemsOf(u("txt電話番号")).value(1).text, u("06-3333-4444"));
    // The second row's amount has its left edge at 900 + 2880 = 3780 and its top at 600 + 1035 +
    // 300 = 1935, so item boxes include the page margins.
    EXPECT_EQ(page.itemsOf(u("txt金額")).value(1).box,
              QRectF(900 + 2880, 600 + 1035 + 300, 1620, 270));
    test::expectGolden(u("invoice_list_page.txt"), doc.dump());

    // The list and its ticks are left as they were.
    EXPECT_EQ(rows(u("w請求一覧"), {u("prn")}),
              QList<QStringList>({{u("-1")}, {u("0")}, {u("0")}}));
}

TEST_F(InvoiceListPrint, era_dates_and_empty_period_boxes) {
    listRow(false, u("青木商店"), 100);
    t->settings.EraDisplaySetting = u("和暦");
    report::Page page = printed().page(0);
    // 2005 is year 17 of Heisei (2005 - 1988), hence H17.
    EXPECT_EQ(page.textOf(u("txt開始日付")), u("H17/10/21"));
    EXPECT_EQ(page.textOf(u("txt終了日付")), u("H17/11/20"));
    EXPECT_EQ(page.textOf(u("txt印刷日")), u("H17/11/25"));

    page = printed(std::nullopt, std::nullopt).page(0);
    EXPECT_EQ(page.textOf(u("txt開始日付")), u(""));
    EXPECT_EQ(page.textOf(u("txt終了日付")), u(""));
    EXPECT_EQ(page.itemsOf(u("txt名称")).size(), 1) << "printed all the same";
}

TEST_F(InvoiceListPrint, preview_shows_without_a_dialog_and_pages_count_over_the_list) {
    // Enough rows to force a page break, which the page count below confirms.
    for (int i = 0; i < 60; ++i) listRow(i % 2 == 0, u("顧客%1").arg(i), i * 1000);
    invoicing::Prn請求リスト(run, QDate(2005, 10, 21), QDate(2005, 11, 20), true);
    EXPECT_EQ(target.dialogsShown, 0);
    EXPECT_TRUE(target.printed.isEmpty());
    ASSERT_EQ(target.previews.size(), 1);
    const report::Document& doc = target.previews[0];
    ASSERT_GT(doc.pageCount(), 1);
    int lines = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        // Summing over the pages shows that no page break drops or doubles a row: the total has to
        // be 60 again.
        lines += doc.page(p).itemsOf(u("txt名称")).size();
        EXPECT_EQ(doc.page(p).textOf(u("Field1")), QString::number(p + 1));
        EXPECT_EQ(doc.page(p).textOf(u("Field2")), QString::number(doc.pageCount()));
    }
    EXPECT_EQ(lines, 60);
}

TEST_F(InvoiceListPrint,
       an_empty_list_prints_its_header_only_and_a_cancelled_dialog_prints_nothing) {
    report::Document doc = printed();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.page(0).itemsOf(u("txt名称")).isEmpty());
    EXPECT_EQ(doc.page(0).textOf(u("Label1")), u("請求一覧"));

    listRow(false, u("青木商店"), 100);
    // Without this the document from the empty list would still be there and the final check would
    // fail.
    target.printed.clear();
    target.dialogAnswers = {false};
    printed();
    EXPECT_TRUE(target.printed.isEmpty());
}

TEST_F(InvoiceListPrint, the_list_renders_as_pdf) {
    listRow(true, u("青木商店"), 16600);
    QTemporaryDir dir;
    // Setting RIVO_KEEP_PDF keeps the directory after the test, so the PDF can be opened by hand.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/invoicelist.pdf";
    ASSERT_TRUE(report::writePdf(printed(), path));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    // Also false when pdftotext can't be started, so the tool has to be installed for this test to
    // pass.
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* want : {"請求一覧", "期間", "2005/10/21", "印刷日", "青木商店", "16,600",
                             "03-1111-2222", "電話番号"})
        EXPECT_TRUE(text.contains(u(want))) << want << "\n" << text.toStdString();
}

}  // namespace
