/*
 * Lays out the product list from rows written straight into the work table and checks box
 * positions in twips, header texts, page counts and a PDF read back with pdftotext. SetUp stores
 * four rows with filled, zero and Null values, and a test may add more before it calls laidOut().
 * Settings and print context are shared fixture state, so a change to them also has to come before
 * that call.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "layouts/lists/rpt商品リスト.h"
#include "masters/masterworktables.h"
#include "platform/report/pdfwriter.h"
#include "support/golden.h"
#include "support/printcheck.h"
#include "support/testcontext.h"

using namespace rivo;
using report::DrawItem;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class ProductListPrint : public ::testing::Test {
protected:
    // A fatal failure here, also one raised inside row(), keeps gtest from running the test body,
    // so the tests can count on these four rows.
    void SetUp() override {
        ASSERT_TRUE(masters::EnsureMasterWorkTables(t->WorkDb));
        t->settings.EraDisplaySetting = u("西暦");
        print.list.ListCaption = u("乳製品");
        row(u("牛乳"), u("乳製品"), u("本"), 1234567);
        row(u("無料サンプル"), u("乳製品"), QVariant(), 0);
        row(QVariant(), QVariant(), QVariant(), QVariant());  // a row appended by Enter
        row(u("価格未定"), u("乳製品"), u("個"), QVariant());
    }
    void row(const QVariant& name, const QVariant& cls, const QVariant& unit,
             const QVariant& price) {
        // A null QVariant is stored as SQL NULL, which the list treats unlike 0: the second row's
        // price prints as 0, a missing price prints nothing.
        ASSERT_TRUE(t->WorkDb.exec(u("INSERT INTO \"w商品マスタ\" (\"チェック\", \"名称\", "
                                     "\"商品区分\", \"単位\", \"単価\") VALUES (1, ?, ?, ?, ?)"),
                                   {name, cls, unit, price}));
    }
    void rows(int n) {
        for (int i = 1; i <= n; ++i) row(u("商品%1").arg(i), u("乳製品"), u("個"), i * 100);
    }
    // Builds a new layout per call, so one test can lay out again after changing a setting.
    // restart() comes before layOut().
    report::Document laidOut() {
        layouts::rpt商品リスト layout(t.ctx(), print);
        layout.restart();
        return layout.layOut();
    }

    test::TestContext t;
    layouts::PrintContext print;
};

TEST_F(ProductListPrint, header_and_lines_stand_where_the_layout_puts_them) {
    const report::Document doc = laidOut();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.setup.leftMargin, 1400);
    EXPECT_EQ(doc.setup.rightMargin, 300);
    const report::Page& page = doc.page(0);
    const double left = 1400, top = doc.setup.topMargin;
    EXPECT_EQ(page.itemsOf(u("Label1")).value(0).box, QRectF(left + 360, top + 180, 1440, 360));
    EXPECT_EQ(page.itemsOf(u("Label1")).value(0).font,
              (report::FontStyle{u("ＭＳ 明朝"), 16, true}));
    EXPECT_EQ(page.textOf(u("txt商品区分")), u("乳製品"));
    EXPECT_EQ(page.textOf(u("cday")), u("2026/12/17"));
    EXPECT_EQ(page.textOf(u("Cp")), u("1"));
    EXPECT_EQ(page.textOf(u("Field1")), u("1"));

    // One band per row at 300 twips; a Null value draws nothing, the row's rule always.
    ASSERT_EQ(page.itemsOf(u("Line1")).size(), 4) << "the empty row prints its rule too";
    // The fourth row starts 900 twips below the first and its rule stands 285 below the row's top:
    // 1845 + 900 + 285 = 3030 under the margin.
    EXPECT_EQ(page.itemsOf(u("Line1")).value(3).box.top(), top + 1845 + 3 * 300 + 285);
    EXPECT_EQ(page.itemsOf(u("txt名称")).value(0).box, QRectF(left + 75, top + 1845, 4680, 285));
    QStringList prices;
    // Turns a price's height back into its row index, 0 for the first row. A price standing 15
    // twips too low would read 0.05 and fail the comparison.
    for (const DrawItem& p : page.itemsOf(u("txt単価")))
        prices << QString::number((p.box.top() - top - 1845) / 300) + ":" + p.text;
    EXPECT_EQ(prices, (QStringList{u("0:1,234,567"), u("1:0")})) << "an empty price prints nothing";
}

TEST_F(ProductListPrint, print_date_and_class_follow_the_settings) {
    struct Case {
        const char* era;
        const char* caption;
        const char* date;
    };
    for (const Case c :
         {Case{"西暦", "", "2026/12/17"}, Case{"和暦", "パン", "令和 08年12月17日"}}) {
        SCOPED_TRACE(c.era);
        // The rows stay 乳製品 in both cases, so パン in the header shows that it comes from
        // ListCaption and not from the table.
        t->settings.EraDisplaySetting = u(c.era);
        print.list.ListCaption = u(c.caption);
        const report::Page page = laidOut().page(0);
        EXPECT_EQ(page.textOf(u("cday")), u(c.date));
        EXPECT_EQ(page.textOf(u("txt商品区分")), u(c.caption));
    }
}

// Catches layout drift: both pages of a list of 45 rows. RIVO_UPDATE_GOLDEN=1 rewrites the
// file; say why in the commit.
TEST_F(ProductListPrint, a_two_page_list_matches_its_golden_dump_and_counts_its_pages) {
    rows(41);
    const report::Document doc = laidOut();
    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(doc.page(p).textOf(u("Cp")), QString::number(p + 1));
        EXPECT_EQ(doc.page(p).textOf(u("Field1")), u("2"));
        EXPECT_EQ(doc.page(p).textOf(u("txt商品区分")), u("乳製品"));
    }
    test::expectGolden("product_list_two_pages.txt", doc.dump());
}

TEST_F(ProductListPrint, renders_a_pdf_whose_text_reads_back) {
    rows(41);
    QTemporaryDir dir;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/商品リスト.pdf";
    ASSERT_TRUE(report::writePdf(laidOut(), path));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    // Needs pdftotext on the path: waitForFinished() returns false for a process that could not
    // start.
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"商品情報", "印刷日", "2026/12/17", "乳製品", "1,234,567", "商品41", "4,100"})
        EXPECT_TRUE(text.contains(u(expected))) << expected;
    EXPECT_EQ(text.count(u("商品情報")), 2) << "one header per page";
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
}

// Long product names, categories and prices over two pages.
TEST_F(ProductListPrint, long_products_print_fit_to_hand_out) {
    // With the four rows of SetUp the list has 64. The price still fits a 32-bit int, whose limit
    // is 2,147,483,647.
    for (int i = 1; i <= 60; ++i)
        row(u("特選北海道産低温殺菌牛乳 1000ml 業務用特大サイズ%1").arg(i), u("乳製品・チルド飲料"),
            u("ケース入"), 1234567890);
    test::expectFitToHandOut(laidOut(), test::a4Portrait(), u("product_list"));
}

}  // namespace
