/*
 * Lays out the three customer printouts, the short list, the detail list and the address labels,
 * from rows put straight into their work tables. A test inserts its rows, sets the caption and era
 * style, and calls laidOut, which builds a fresh layout and returns the finished pages. Checks
 * then look at texts, at positions in twips and at golden dumps. Long names and addresses go
 * through a separate fitness check, and one label sheet is written as a PDF and read back.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "layouts/lists/rptTack2601.h"
#include "layouts/lists/rpt顧客一覧.h"
#include "layouts/lists/rpt顧客詳細.h"
#include "masters/masterworktables.h"
#include "platform/report/pdfwriter.h"
#include "support/golden.h"
#include "support/printcheck.h"
#include "support/testcontext.h"

using namespace rivo;
using report::DrawItem;

namespace {

// Decodes the literals as UTF-8 and gives a QString, on which arg() can be called directly.
QString u(const char* s) { return QString::fromUtf8(s); }

class CustomerPrints : public ::testing::Test {
protected:
    void SetUp() override {
        // The work tables must exist before the row helpers below can insert into them.
        ASSERT_TRUE(masters::EnsureMasterWorkTables(t->WorkDb));
        // The clock is fixed because the print date appears on the pages, which would otherwise
        // differ from the golden dumps from day to day.
        t.setNow(QDateTime(QDate(2000, 5, 3), QTime(9, 0)));
        t->settings.EraDisplaySetting = u("西暦");
    }
    // The group is an empty string, while the closing day is Null unless given; the detail list
    // test relies on both printing nothing.
    void detailRow(const char* name, const char* kana, const QVariant& closingDay = {}) {
        ASSERT_TRUE(t->WorkDb.exec(u("INSERT INTO \"w顧客マスタ\" (\"名称\", \"グループ名\", "
                                     "\"ふりがな\", \"郵便番号\", \"締日\", \"クイック\") "
                                     "VALUES (?, '', ?, '123-4567', ?, 1)"),
                                   {u(name), u(kana), closingDay}));
    }
    void listRow(int i) {
        ASSERT_TRUE(t->WorkDb.exec(
            u("INSERT INTO \"w顧客一覧印刷\" (\"チェック\", \"名称\", \"グループ名\", "
              "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\") VALUES (1, ?, '東', '1234567', "
              "'東京都', '一丁目', '03-1234-5678')"),
            {u("顧客%1").arg(i)}));
    }
    // A label row; a blank one has every field Null.
    void label(const QVariant& postal, const QVariant& name) {
        // The insert names no columns, so the values must match the table's columns in number and
        // order: postal code, name, then the two address lines.
        ASSERT_TRUE(
            t->WorkDb.exec(u("INSERT INTO \"wタックシール印刷\" VALUES (?, ?, ?, ?)"),
                           {postal, name, name.isNull() ? QVariant() : u("東京都"), QVariant()}));
    }
    // Reads whatever the work tables hold at the time of the call, so rows and settings have to be
    // in place first.
    template <class Layout>
    report::Document laidOut() {
        Layout layout(t.ctx(), print);
        layout.restart();
        return layout.layOut();
    }

    test::TestContext t;
    layouts::PrintContext print;
};

TEST_F(CustomerPrints, the_customer_list_prints_two_lines_per_customer_and_its_header) {
    print.list.ListCaption = u("法人");
    // 30 customers at 605 twips need 18,150, more than the 16,838 of an upright A4 sheet, so the
    // list has to run on to a second page.
    for (int i = 1; i <= 30; ++i) listRow(i);
    const report::Document doc = laidOut<layouts::rpt顧客一覧>();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.setup.leftMargin, 600);
    EXPECT_EQ(doc.setup.bottomMargin, 500);
    const report::Page& page = doc.page(0);
    const double top = doc.setup.topMargin;
    EXPECT_EQ(page.textOf(u("txt顧客区分")), u("法人"));
    EXPECT_EQ(page.textOf(u("txt印刷日")), u("2000/05/03"));
    // The first page already shows 2 here, the number of pages and not its own.
    EXPECT_EQ(page.textOf(u("Field3")), u("2"));
    // 605 twips a customer at run time, below the 1,215 twips header.
    EXPECT_EQ(page.itemsOf(u("txt住所1")).value(1).box,
              QRectF(600 + 1630, top + 1215 + 605 + 300, 5102, 284));
    EXPECT_EQ(page.textOf(u("txt郵便番号")), u("1234567")) << "as stored";
    test::expectGolden("customer_list_two_pages.txt", doc.dump());
}

TEST_F(CustomerPrints, the_detail_list_reads_in_kana_order_and_dates_by_the_era_setting) {
    // The rows go in out of kana order, so the sorted names below cannot come from the order of
    // insertion.
    detailRow("山田", "やまだ", 20);
    detailRow("青木", "あおき");
    detailRow("井上", "いのうえ");
    t->settings.EraDisplaySetting = u("和暦");
    print.list.ListCaption = QString();
    const report::Document doc = laidOut<layouts::rpt顧客詳細>();
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.page(0);
    // In the era style the year 2000 is the twelfth of Heisei, written H12.
    EXPECT_EQ(page.textOf(u("txt印刷日")), u("H12/05/03"));
    QStringList names;
    for (const DrawItem& i : page.itemsOf(u("txt名称"))) names << i.text;
    EXPECT_EQ(names, (QStringList{u("青木"), u("井上"), u("山田")}));
    EXPECT_EQ(page.itemsOf(u("txt締日")).size(), 1) << "a Null closing day prints nothing";
    EXPECT_EQ(page.itemsOf(u("txt名称")).value(1).font.bold, true);
    EXPECT_EQ(page.itemsOf(u("txtグループ名")).size(), 0);
    // Line2 of the third customer: the header of 840, two full blocks of 2,460 and 2,415 into the
    // third make 8,175 twips below the margin.
    EXPECT_EQ(page.itemsOf(u("Line2")).value(2).box.top(),
              doc.setup.topMargin + 840 + 2 * 2460 + 2415);
    test::expectGolden("customer_detail_page.txt", doc.dump());
}

// Cell i of a sheet stands at left 1059 + (i mod 2) x 4895, top 1207 + (i div 2) x 2408.
TEST_F(CustomerPrints, labels_fill_the_cells_across_then_down_from_the_start_cell) {
    struct Case {
        int blanks;
        int customers;
        int pages;
    };
    // The second case starts in the last cell: its first customer takes cell 11 of sheet 1 and the
    // other one cell 0 of sheet 2. In the third, the thirteenth customer alone goes over to a new
    // sheet.
    for (const Case c : {Case{0, 3, 1}, Case{11, 2, 2}, Case{0, 13, 2}}) {
        SCOPED_TRACE(testing::Message() << c.blanks << "+" << c.customers);
        // Labels from the previous case would shift all the cells, so the table is emptied first.
        ASSERT_TRUE(t->WorkDb.exec(u("DELETE FROM \"wタックシール印刷\"")));
        for (int i = 0; i < c.blanks; ++i) label({}, {});
        for (int i = 0; i < c.customers; ++i) label(u("123-4567"), u("顧客%1　様").arg(i));
        const report::Document doc = laidOut<layouts::rptTack2601>();
        ASSERT_EQ(doc.pageCount(), c.pages);
        for (int i = 0; i < c.customers; ++i) {
            // Blank labels use up cells like real ones. With 11 blanks, customer 1 has index 12,
            // which gives cell 12 % 12 = 0 on page 12 / 12 = 1.
            const int cell = (c.blanks + i) % 12;
            const report::Page& page = doc.page((c.blanks + i) / 12);
            bool found = false;
            for (const DrawItem& item : page.itemsOf(u("txt名称")))
                if (item.text == u("顧客%1　様").arg(i)) {
                    found = true;
                    // The name box sits 270 right and 1,260 below the corner of its cell. For cell
                    // 11 that gives left 1059 + 4895 + 270 = 6224 and top 1207 + 5 x 2408 + 1260 =
                    // 14507.
                    EXPECT_EQ(item.box.topLeft(), QPointF(1059 + (cell % 2) * 4895 + 270,
                                                          1207 + (cell / 2) * 2408 + 1260))
                        << "customer " << i << " in cell " << cell;
                }
            EXPECT_TRUE(found) << i;
        }
        // Counts the marks on the first sheet alone. With 11 blanks there is room for one
        // customer, so one mark is expected; with 13 customers and no blanks, 12.
        EXPECT_EQ(doc.page(0).itemsOf(u("Label1")).size(), std::min(c.customers, 12 - c.blanks))
            << "blank cells print no mark";
    }
}

TEST_F(CustomerPrints, a_label_without_postal_code_prints_no_mark_and_the_sheet_matches_its_dump) {
    // Four kinds of postal code: with a hyphen, without one, Null and empty. The first two print
    // as stored with a mark; the other two must print none.
    label(u("123-4567"), u("山田　様"));
    label(u("123456"), u("青木　"));
    label(QVariant(), u("井上　様"));
    label(u(""), u("佐藤　様"));
    const report::Document doc = laidOut<layouts::rptTack2601>();
    const report::Page& page = doc.page(0);
    QStringList marks;
    for (const DrawItem& i : page.itemsOf(u("Label1"))) marks << QString::number(i.box.left());
    // The marks' left edges show which labels have one: 1059 + 270 = 1329 is the left column and
    // 4,895 more, 6224, the right.
    EXPECT_EQ(marks, (QStringList{u("1329"), u("6224")}));
    EXPECT_EQ(page.itemsOf(u("txt郵便番号")).value(1).text, u("123456"));
    EXPECT_EQ(doc.setup.paper, report::PaperKind::A4);
    test::expectGolden("address_labels_page.txt", doc.dump());
}

// Customers whose names and addresses fill their boxes, on the customer list and the detail list.
TEST_F(CustomerPrints, long_customers_print_fit_to_hand_out_on_both_lists) {
    t->settings.EraDisplaySetting = u("和暦");
    print.list.ListCaption = u("医療法人");
    for (int i = 0; i < 30; ++i) {
        const QString name = u("医療法人社団北浜中央クリニック附属北浜第二診療所%1").arg(i);
        ASSERT_TRUE(t->WorkDb.exec(
            u("INSERT INTO \"w顧客一覧印刷\" (\"チェック\", \"名称\", \"グループ名\", "
              "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\") VALUES (1, ?, ?, '5410041', ?, ?, "
              "'06-6222-1111')"),
            {name, u("北浜中央医療グループ"), u("大阪府大阪市中央区北浜三丁目5番29号"),
             u("北浜中央ビルディング12階 総務部受付")}));
        // The same customer goes into a second table because the two printouts read from different
        // ones: the short list from w顧客一覧印刷, the detail list from w顧客マスタ.
        ASSERT_TRUE(t->WorkDb.exec(
            u("INSERT INTO \"w顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", "
              "\"郵便番号\", \"住所1\", \"住所2\", \"電話番号\", \"fax\", \"Email\", "
              "\"印刷名称\", \"締日\", \"クイック\") VALUES (?, ?, ?, '541-0041', ?, ?, "
              "'06-6222-1111', '06-6222-1112', ?, ?, 20, 1)"),
            {name, u("北浜中央医療グループ"), u("いりょうほうじんしゃだんきたはまちゅうおう"),
             u("大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビルディング12階"),
             u("総務部受付 北浜中央医療グループ事務局"),
             u("kitahama-chuo-clinic.second-office@example.co.jp"),
             u("医療法人社団 北浜中央クリニック 第二診療所")}));
    }
    test::expectFitToHandOut(laidOut<layouts::rpt顧客一覧>(), test::a4Portrait(),
                             u("customer_list"));
    test::expectFitToHandOut(laidOut<layouts::rpt顧客詳細>(), test::a4Portrait(),
                             u("customer_detail"));
}

// Long addresses wrap within their own lines of the label, long names between their words
// (never 「北浜中央クリ」|「ニック」 or 「レストラ」|「ン部門」), and the sheet is fit to hand out.
TEST_F(CustomerPrints, labels_with_long_addresses_print_fit_to_hand_out) {
    // One name is a single long run up to its suffix, while the other two have a space inside
    // where a line may break.
    const char* names[] = {"医療法人社団北浜中央クリニック附属北浜第二診療所%1　御中",
                           "医療法人社団さくら会 北浜中央クリニック%1　御中",
                           "北浜グランドホテル株式会社 レストラン部門%1　御中"};
    // Twelve labels fill one sheet exactly, and taking the names in turn puts each of them in both
    // columns.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(t->WorkDb.exec(u("INSERT INTO \"wタックシール印刷\" VALUES (?, ?, ?, ?)"),
                                   {u("541-0041"), u(names[i % 3]).arg(i),
                                    u("大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビルディング"),
                                    u("12階 総務部受付 北浜中央医療グループ事務局")}));
    test::expectFitToHandOut(laidOut<layouts::rptTack2601>(), test::a4Portrait(), u("labels"));
}

TEST_F(CustomerPrints, the_label_sheet_renders_as_pdf) {
    for (int i = 0; i < 5; ++i) label(u("123-4567"), u("山田%1　様").arg(i));
    QTemporaryDir dir;
    // The directory and its PDF are deleted when `dir` goes out of scope, unless this variable
    // asks to keep them for viewing.
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) dir.setAutoRemove(false);
    const QString path = dir.path() + "/labels.pdf";
    ASSERT_TRUE(report::writePdf(laidOut<layouts::rptTack2601>(), path));
    QProcess p;
    // The test needs the pdftotext program on the path. The final "-" sends the text to standard
    // output, where it is read once the process has ended.
    p.start("pdftotext", {"-layout", path, "-"});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // One mark for each of the five labels. Finding it, and the name of the last label, shows that
    // the PDF holds readable text and not just drawn shapes.
    EXPECT_EQ(text.count(u("〒")), 5);
    EXPECT_TRUE(text.contains(u("山田4")));
    if (qEnvironmentVariableIsSet("RIVO_KEEP_PDF")) qInfo("kept %s", qPrintable(path));
}

}  // namespace
