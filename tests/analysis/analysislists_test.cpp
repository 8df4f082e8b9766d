/*
 * Lays out the four sales lists from work tables that the analysis reads have just filled, and
 * checks page count, texts, stored dumps and whether the texts fit their boxes. Each test fills
 * the tables, sets the header values in the shared print context by hand and then runs the
 * layouts. The date style and decimal settings take effect at layout time, so a test can change
 * them and lay the same rows out again.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>

#include "analysis/customerranking.h"
#include "analysis/dailytotals.h"
#include "analysis/monthlytotals.h"
#include "analysis/productranking.h"
#include "analysis/rpt売上商品順位.h"
#include "analysis/rpt売上日計.h"
#include "analysis/rpt売上順位.h"
#include "analysis/rpt月別集計.h"
#include "layouts/frame/printcontext.h"
#include "platform/report/fontmap.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/textfit.h"
#include "salesfixture.h"
#include "support/golden.h"
#include "support/printcheck.h"

using namespace rivo;
using namespace rivo::analysis;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
const QDate kMarch1(2005, 3, 1), kMarch31(2005, 3, 31);

struct Lists : ::testing::Test, test::SalesFixture {
    // Shared by the layouts of one test, so header values set for one list stay until they are
    // overwritten or cleared.
    layouts::PrintContext print;
    template <class Layout>
    report::Document laidOut() {
        Layout layout(t.ctx(), print);
        layout.restart();
        return layout.layOut();
    }
    void era(const char* setting) { t->settings.EraDisplaySetting = u(setting); }
};

TEST_F(Lists, rankings_print_period_total_pages_and_the_customer_line) {
    era("西暦");
    // Sixty targets of 10 yen each add 600 to the fixture's 1,130 for March, the 1,730 in the
    // header below; with the fixture's own targets the list runs on to a second page.
    for (int i = 0; i < 60; ++i)
        row(u("T%1").arg(i, 2, 10, QChar('0')), "", "2005-03-02 10:00:00", 1, u("P"), {}, 1, 10);
    ASSERT_TRUE(
        CustomerRanking::Read売上順位表(t.ctx(), {{kMarch1, kMarch31}, {}, u("すべて"), u("金額")})
            .ok);
    print.list = {};
    print.list.PeriodFrom = u("05/03/01");
    print.list.PeriodTo = u("05/03/31");
    print.list.SalesTotal = u("1,730");
    const report::Document doc = laidOut<rpt売上順位>();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(1).textOf(u("Cp")), u("2"));
    EXPECT_EQ(doc.page(1).textOf(u("Field1")), u("2"));
    // The header holds a two-digit year; the layout is expected to print four digits in the
    // western style.
    EXPECT_EQ(doc.page(0).textOf(u("txt開始日付")), u("2005/03/01"));
    EXPECT_EQ(doc.page(0).textOf(u("txt合計")), u("¥1,730"));
    test::expectGolden("customer_ranking_two_pages.txt", doc.dump());

    era("和暦");
    t->settings.DecimalUseSetting = u("数量");
    ASSERT_TRUE(ProductRanking::Read商品売上順位(
                    t.ctx(), {{kMarch1, kMarch31}, {}, {}, u("１０"), u("金額")})
                    .ok);
    print.list.PeriodFrom = u("平成 17年03月01日");
    print.list.PeriodTo = u("平成 17年03月31日");
    print.list.CustomerName = u("a1");
    report::Document products = laidOut<rpt売上商品順位>();
    // The long era date set above comes out in the short form, H17 for 平成 17.
    EXPECT_EQ(products.page(0).textOf(u("txt終了日付")), u("H17/03/31"));
    EXPECT_EQ(products.page(0).textOf(u("txt顧客名")), u("a1"));
    EXPECT_TRUE(products.page(0).textOf(u("txt数量")).contains(u("12.00")));
    test::expectGolden("product_ranking_era_customer.txt", products.dump());

    // Only the setting changes, the ranking is not read again: the stored quantity 12 now has to
    // print without its decimals.
    t->settings.DecimalUseSetting = u("しない");
    print.list.CustomerName.clear();
    products = laidOut<rpt売上商品順位>();
    EXPECT_TRUE(products.page(0).itemsOf(u("lbl顧客名")).isEmpty()) << "no customer line";
    EXPECT_TRUE(products.page(0).textOf(u("txt数量")).startsWith(u("12")));
    EXPECT_FALSE(products.page(0).textOf(u("txt数量")).contains(u("12.00")));
}

TEST_F(Lists, daily_and_monthly_lists_in_both_eras) {
    era("西暦");
    ASSERT_TRUE(DailyTotals::Read日別集計(t.ctx(), kMarch1).ok);
    print.list.PeriodFrom = u("2005/03/01");
    print.list.SalesTotal = u("1,130");
    report::Document doc = laidOut<rpt売上日計>();
    EXPECT_EQ(doc.page(0).textOf(u("txt開始日付")), u("05/03"));
    EXPECT_EQ(doc.page(0).textOf(u("txt合計")), u("¥1,130"));
    // value() returns a default item for a missing index, so a short list fails the comparison
    // instead of ending the test program.
    EXPECT_EQ(doc.page(0).itemsOf(u("txt日")).value(0).text, u("03/01"));
    test::expectGolden("daily_totals_western.txt", doc.dump());

    era("和暦");
    ASSERT_TRUE(MonthlyTotals::Read月別集計(t.ctx(), QDate(2005, 3, 1), QDate(2005, 11, 30)).ok);
    print.list.PeriodFrom = u("平成 17年03月");
    doc = laidOut<rpt月別集計>();
    EXPECT_EQ(doc.page(0).textOf(u("txt開始日付")), u("H17/03"));
    // Nine months from March to November, so index 8 is the last.
    EXPECT_EQ(doc.page(0).itemsOf(u("txt月")).value(8).text, u("H17/11"));
    test::expectGolden("monthly_totals_era.txt", doc.dump());

    QTemporaryDir dir;
    // With the variable set, the folder outlives the test so the PDF can be looked at.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/月別売上.pdf";
    ASSERT_TRUE(report::writePdf(doc, path));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    // Also false when pdftotext cannot be started, so the test needs that program on the path.
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"月別売上", "H17/03", "¥1,130", "H17/11"})
        EXPECT_TRUE(text.contains(u(expected))) << expected;
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
}

// Texts that do not fit their box's width in the faces they print in; numbers are left out,
// the engine prints those smaller until they fit.
std::string overflowing(const report::Document& doc) {
    // Collects one entry for each text that is too wide; an empty result means that the first
    // page's texts fit.
    QStringList out;
    for (const report::DrawItem& item : doc.page(0).items) {
        if (item.kind != report::DrawItem::Kind::Text || report::TextFit::isNumber(item.text))
            continue;
        // Trailing blanks print nothing.
        const QString shown = item.text.trimmed();
        const double width = QFontMetricsF(report::twipFont(item.font)).horizontalAdvance(shown);
        // One unit of slack is allowed: in a box 1000 wide, a text of 1001 passes and one of
        // 1001.5 is reported.
        if (width > item.box.width() + 1)
            out << u("%1 \"%2\" %3 > %4").arg(item.source, shown).arg(width).arg(item.box.width());
    }
    return out.join(u("; ")).toStdString();
}

// Thirty long billing targets and products with amounts near a billion, in the Japanese era: the
// four lists print fit to hand out.
TEST_F(Lists, long_names_and_large_amounts_print_fit_to_hand_out_on_the_four_lists) {
    // Even and odd rows take different name stems and the number makes each name distinct. The day
    // is 1 + i % 28, so rows 28 and 29 fall on the 1st and 2nd again and every date stays inside
    // March.
    for (int i = 0; i < 30; ++i)
        row(u(i % 2 ? "社会福祉法人北浜福祉会 特別養護老人ホーム%1"
                    : "医療法人社団北浜中央クリニック附属第二診療所%1")
                .arg(i),
            u("北浜中央医療グループ"),
            QString("2005-03-%1 10:00:00").arg(1 + i % 28, 2, 10, QChar('0')), 1,
            u("特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(i), u("乳製品・チルド飲料"),
            1234567.25, 987654321 + i, u("医療法人"));
    ASSERT_TRUE(
        CustomerRanking::Read売上順位表(t.ctx(), {{kMarch1, kMarch31}, {}, u("すべて"), u("金額")})
            .ok);
    ASSERT_TRUE(ProductRanking::Read商品売上順位(
                    t.ctx(), {{kMarch1, kMarch31}, {}, {}, u("すべて"), u("金額")})
                    .ok);
    ASSERT_TRUE(DailyTotals::Read日別集計(t.ctx(), kMarch1).ok);
    ASSERT_TRUE(MonthlyTotals::Read月別集計(t.ctx(), kMarch1, QDate(2005, 12, 1)).ok);
    era("和暦");
    // Eleven digits, the width that thirty amounts of nearly a billion add up to.
    print.list.SalesTotal = u("29,629,629,645");
    print.list.CustomerName = u("医療法人社団北浜中央クリニック附属第二診療所0");
    print.list.PeriodFrom = u("平成 17年03月01日");
    print.list.PeriodTo = u("平成 17年03月31日");
    const QSizeF a4 = test::a4Portrait();
    test::expectFitToHandOut(laidOut<rpt売上順位>(), a4, u("customer_ranking"));
    test::expectFitToHandOut(laidOut<rpt売上商品順位>(), a4, u("product_ranking"));
    test::expectFitToHandOut(laidOut<rpt売上日計>(), a4, u("daily_totals"));
    // The monthly list takes a year and month without a day, so the start text is replaced before
    // its run.
    print.list.PeriodFrom = u("平成 17年03月");
    test::expectFitToHandOut(laidOut<rpt月別集計>(), a4, u("monthly_totals"));
}

TEST_F(Lists, every_text_of_the_four_lists_fits_its_box_in_both_eras) {
    ASSERT_TRUE(
        CustomerRanking::Read売上順位表(t.ctx(), {{kMarch1, kMarch31}, {}, u("すべて"), u("金額")})
            .ok);
    ASSERT_TRUE(ProductRanking::Read商品売上順位(
                    t.ctx(), {{kMarch1, kMarch31}, {}, {}, u("すべて"), u("金額")})
                    .ok);
    ASSERT_TRUE(DailyTotals::Read日別集計(t.ctx(), kMarch1).ok);
    ASSERT_TRUE(MonthlyTotals::Read月別集計(t.ctx(), kMarch1, QDate(2005, 12, 1)).ok);
    print.list.SalesTotal = u("1,130");
    print.list.CustomerName = u("a1");
    // The rows were read once; only the date style and the header texts change between the rounds.
    for (const char* setting : {"西暦", "和暦"}) {
        SCOPED_TRACE(setting);
        era(setting);
        const bool western = QString::fromUtf8(setting) == u("西暦");
        print.list.PeriodFrom = western ? u("05/03/01") : u("平成 17年03月01日");
        print.list.PeriodTo = western ? u("05/03/31") : u("平成 17年03月31日");
        EXPECT_EQ(overflowing(laidOut<rpt売上順位>()), "");
        EXPECT_EQ(overflowing(laidOut<rpt売上商品順位>()), "");
        // In the western style the rankings are given a two-digit year, the daily list four digits
        // and the monthly list no day.
        print.list.PeriodFrom = western ? u("2005/03/01") : u("平成 17年03月01日");
        EXPECT_EQ(overflowing(laidOut<rpt売上日計>()), "");
        print.list.PeriodFrom = western ? u("05/03") : u("平成 17年03月");
        EXPECT_EQ(overflowing(laidOut<rpt月別集計>()), "");
    }
}

}  // namespace
