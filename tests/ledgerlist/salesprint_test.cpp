/*
 * Checks the three printers of the sales ledger, the plain list and the LC-610 and LC-620 cards,
 * by page counts, drawn texts and golden dumps. Rows are added and walkAll is run before Read売上一覧
 * fetches the list, and only then does a print function draw it. The header figures travel
 * separately, as ready text in a SalesListPrint. The last argument of a print call picks the path:
 * true leaves a document in target.previews, false leaves its output in target.printed. The
 * recording target keeps what earlier calls left, so the loops that count documents clear it
 * first.
 */
#include "ledgerlist/ledgercardprint.h"
#include "ledgerlist/saleslistprint.h"
#include "ledgerlist/saleslistquery.h"
#include "platform/report/recordingprinttarget.h"
#include "salesledgerfixture.h"
#include "support/golden.h"
#include "support/printcheck.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }

class SalesPrint : public SalesLedgerTest {
protected:
    // n sales lines of 本店 in May, one a day from the 1st, one slip each.
    void sales(int n, int firstSlip = 100) {
        // After the 28th the day wraps and the minute moves on, so no two rows share a time: i =
        // 27 is May 28 at 9:00, i = 28 is May 1 at 9:01. The amount fits the line, 2.5 × 400 =
        // 1000.
        for (int i = 0; i < n; ++i)
            add({.customer = s(u"本店"),
                 .at = at(5, 1 + i % 28, 9, i / 28),
                 .slip = firstSlip + i,
                 .product = s(u"商品%1").arg(i + 1),
                 .qty = 2.5,
                 .price = 400,
                 .amount = 1000});
        walkAll();
    }
    // A failed ASSERT leaves only this helper, and the calling test would run on. The print calls
    // get no rows as an argument, so this read must come before them, and again after the ledger
    // changes.
    void readList(const QString& order = kOrderDateAscending) {
        ASSERT_TRUE(Read売上一覧(t.ctx(), view(s(u"本店"), order)).ok);
    }
    // The figures are fixed text and do not follow the rows a test adds, though they agree with
    // each other: 1,000 + 40,000 + 4,000 − 5,000 = 40,000. The print date lies in 2005, away from
    // the rows' 2024, so a card that took its date from the rows would show. The start line is
    // text because tests also pass one that is no number.
    SalesListPrint input(const QString& startLine = QStringLiteral("1")) {
        SalesListPrint in;
        in.customer = s(u"本店");
        in.start = QDate(2024, 5, 1);
        in.end = QDate(2024, 5, 31);
        in.carryOver = QStringLiteral("1,000");
        in.salesTotal = QStringLiteral("40,000");
        in.taxTotal = QStringLiteral("4,000");
        in.paymentTotal = QStringLiteral("5,000");
        in.balance = QStringLiteral("40,000");
        in.slipCount = QStringLiteral("40");
        in.printDate = QDate(2005, 11, 5);
        in.startLine = startLine;
        return in;
    }
    // A new PrintRun is made for each call, but it refers to the fixture's one target, where the
    // results gather.
    PrintRun run() { return {t.ctx(), print, target}; }

    report::RecordingPrintTarget target;
};

// The header writes the Western year in full and the row dates shorten it to two digits, while era
// dates look the same in both places. Reiwa counts 2019 as year 1, so 2024 prints as R06.
TEST_F(SalesPrint, the_plain_list_prints_two_pages_in_both_eras) {
    sales(40);
    // A 41st row with a 21-character product name, so that the golden dumps also hold a long name.
    add({.customer = s(u"本店"),
         .at = at(5, 30),
         .slip = 200,
         .product = s(u"あいうえおかきくけこさしすせそたちつてとな"),
         .qty = 1,
         .price = 5,
         .amount = 5});
    walkAll();
    readList();
    Prn売上一覧(run(), input(), true);
    ASSERT_EQ(target.previews.size(), 1);
    const report::Document& western = target.previews[0];
    ASSERT_EQ(western.pageCount(), 2);
    EXPECT_EQ(western.page(0).textOf(QStringLiteral("txt開始")), s(u"2024/05/01"));
    EXPECT_EQ(western.page(0).textOf(QStringLiteral("txtPages")), QStringLiteral("2"));
    EXPECT_EQ(western.page(0).textOf(QStringLiteral("txt日付")), s(u"24/05/01"));
    EXPECT_EQ(western.page(0).textOf(QStringLiteral("txt数量")), s(u"2.50"));
    test::expectGolden("sales_list_two_pages.txt", western.dump());

    // The list is read again once the setting has changed, so both the read and the print run
    // under era dates.
    t->settings.EraDisplaySetting = s(u"和暦");
    readList();
    Prn売上一覧(run(), input(), false);
    ASSERT_EQ(target.printed.size(), 1);
    // The count covers the preview above as well, so of the two calls only one brought up the
    // printer dialog.
    EXPECT_EQ(target.dialogsShown, 1);
    const report::Document& era = target.printed[0];
    EXPECT_EQ(era.page(0).textOf(QStringLiteral("txt開始")), s(u"R06/05/01"));
    EXPECT_EQ(era.page(0).textOf(QStringLiteral("txt日付")), s(u"R06/05/01"));
    test::expectGolden("sales_list_era.txt", era.dump());
}

// One start line as the user would type it, with what LC-610 should make of it. A null golden
// skips the dump comparison and leaves the page count and heading checks.
struct CardCase {
    const char* startLine;
    int listed;
    int pages;
    bool headingOnFirst;
    const char* golden;
};

TEST_F(SalesPrint, lc610_leaves_the_used_lines_and_heads_only_fresh_cards) {
    sales(35);
    readList();
    // A card has 30 lines, and the start line takes room from the first card only. For 35 rows,
    // start 1 gives 30 + 5, start 5 gives 26 + 9, and start 30 gives 1 + 30 + 4, hence three
    // pages. Text that is no number counts as 1, and 99 as 30.
    const CardCase cases[] = {{"1", 35, 2, true, "lc610_start1.txt"},
                              {"5", 35, 2, false, "lc610_start5.txt"},
                              {"30", 35, 3, false, "lc610_start30.txt"},
                              {"abc", 35, 2, true, nullptr},
                              {"99", 35, 3, false, nullptr}};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.startLine);
        target.previews.clear();
        PrnLC610(run(), input(QString::fromLatin1(c.startLine)), true);
        ASSERT_EQ(target.previews.size(), 1);
        const report::Document& doc = target.previews[0];
        EXPECT_EQ(doc.pageCount(), c.pages);
        // A first card begun further down is already in use, so its customer name must stay blank.
        // The second card is fresh in each case and gets its headings.
        EXPECT_EQ(doc.page(0).textOf(QStringLiteral("txt顧客名")),
                  c.headingOnFirst ? s(u"本店") : QString());
        EXPECT_EQ(doc.page(1).textOf(QStringLiteral("txt売上一覧タイトル")), s(u"売上元帳"));
        EXPECT_EQ(doc.page(1).textOf(QStringLiteral("txt年")), QStringLiteral("2005"));
        if (c.golden) test::expectGolden(c.golden, doc.dump());
    }
    // A start past the card's end takes its last line: the first listed row stands on line 30.
    const report::Document& last = target.previews[0];
    // The loop clears the previews on each round, so the one left is from start 99. Only one row
    // fits on its first card.
    const QList<report::DrawItem> names = last.page(0).itemsOf(QStringLiteral("txt商品名"));
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0].box.top(), 380 + 1800 + 29 * 455);
}

// 7,854 + 657,850 + 64,845 − 20,300 = 710,249: the payment figure includes the 300 payment
// discount, as on the invoices, so the printed header adds up.
TEST_F(SalesPrint, the_list_header_prints_payments_with_their_discount) {
    // No sales are added, as the figure under test comes from the header input alone.
    readList();
    // Payments and discount arrive as grouped text and are added as numbers: 1,000 and -1,200
    // print as -200. A blank counts as nothing beside a figure, but two blanks stay blank and do
    // not become 0.
    struct Case {
        const char* payments;
        const char* discount;
        const char* printed;
    } cases[] = {{"20,000", "300", "20,300"}, {"20,000", "", "20,000"},
                 {"", "300", "300"},          {"", "", ""},
                 {"20,000", "0", "20,000"},   {"1,000", "-1,200", "-200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        SalesListPrint in = input();
        in.carryOver = QStringLiteral("7,854");
        in.salesTotal = QStringLiteral("657,850");
        in.taxTotal = QStringLiteral("64,845");
        in.paymentTotal = QString::fromLatin1(c.payments);
        in.paymentDiscount = QString::fromLatin1(c.discount);
        in.balance = QStringLiteral("710,249");
        target.previews.clear();
        Prn売上一覧(run(), in, true);
        ASSERT_EQ(target.previews.size(), 1);
        EXPECT_EQ(target.previews[0].page(0).textOf(QStringLiteral("txt入金計")),
                  QString::fromLatin1(c.printed));
    }
}

// A long customer's month in the Japanese era: 25 sales lines with long names, fractions and
// large amounts, a payment and a payment discount. The list and both ledger cards print fit to
// hand out.
TEST_F(SalesPrint, a_long_customers_month_prints_fit_to_hand_out_on_the_list_and_cards) {
    // A name of two parts that fills the list's customer box.
    const QString clinic = s(u"医療法人社団さくら会 北浜中央クリニック本院");
    addCustomer(clinic, s(u"北浜中央医療グループ"), clinic);
    // Each fifth row (i = 4, 9, 14, 19, 24) is a return with negative quantity and amount, so that
    // minus signs must fit their boxes too.
    for (int i = 0; i < 25; ++i)
        add({.customer = clinic,
             .at = at(5, 1 + i, 9),
             .slip = 1000 + i,
             .product = s(u"特選北海道産低温殺菌牛乳 1000ml 業務用%1").arg(i + 1),
             .qty = i % 5 == 4 ? -1234.5 : 9.25 * (i + 1),
             .price = 12345,
             .amount = i % 5 == 4 ? -15240432 : 114197 * (i + 1)});
    add({.customer = clinic,
         .at = at(5, 28),
         .slip = 9999999,
         .kind = 21,
         .product = s(u"振込"),
         .paid = 12345678});
    // The discount shares date and slip number with the payment and differs by kind and line.
    // Together they make the header's payments, 12,345,678 + 660 = 12,346,338.
    add({.customer = clinic,
         .at = at(5, 28),
         .slip = 9999999,
         .kind = 23,
         .line = 2,
         .product = s(u"振込手数料"),
         .paid = 660});
    walkAll();
    t->settings.EraDisplaySetting = s(u"和暦");
    ASSERT_TRUE(Read売上一覧(t.ctx(), view(clinic, kOrderDateAscending)).ok);
    SalesListPrint in = input();
    in.customer = clinic;
    in.carryOver = QStringLiteral("123,456,789");
    in.salesTotal = QStringLiteral("123,456,789");
    in.taxTotal = QStringLiteral("12,345,678");
    in.paymentTotal = QStringLiteral("12,346,338");
    in.balance = QStringLiteral("246,912,918");
    Prn売上一覧(run(), in, true);
    PrnLC610(run(), in, true);
    PrnLC620(run(), in, true);
    // The documents stand in call order, so the index tells which paper size applies.
    ASSERT_EQ(target.previews.size(), 3);
    expectFitToHandOut(target.previews[0], a4Landscape(), QStringLiteral("sales_list"));
    expectFitToHandOut(target.previews[1], a4Portrait(), QStringLiteral("lc610"));
    expectFitToHandOut(target.previews[2], a4Portrait(), QStringLiteral("lc620"));
}

TEST_F(SalesPrint, lc620_prints_each_card_as_a_job_with_a_prompt_between) {
    const struct {
        int listed;
        const char* startLine;
        int jobs;
    } cases[] = {{25, "1", 1}, {26, "1", 2}, {51, "1", 3}, {24, "3", 2}, {0, "1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        // The ledger is emptied between cases, or the rows of earlier ones would be listed again
        // and raise the card count.
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\"")));
        sales(c.listed);
        readList();
        target.printed.clear();
        t.messages().shown.clear();
        PrnLC620(run(), input(QString::fromLatin1(c.startLine)), false);
        ASSERT_EQ(target.printed.size(), c.jobs);
        for (const report::Document& job : target.printed) {
            EXPECT_EQ(job.title, QStringLiteral("売上元帳 LC-620"));
            EXPECT_EQ(job.pageCount(), 1);
        }
        // The prompt stands between cards, so there is one fewer than jobs. The max keeps the
        // empty list at 0 and not at -1.
        ASSERT_EQ(t.messages().shown.size(), std::max(0, c.jobs - 1));
        for (const core::Message& m : t.messages().shown)
            EXPECT_EQ(m.text, s(u"次ページを印刷します。用紙の準備を確認をしてください。"));
    }
    // Only the first print of the run asked for a printer.
    EXPECT_EQ(target.dialogsShown, 1);
}

TEST_F(SalesPrint, lc620_counts_the_cards_of_heading_rows_too) {
    // The 24 rows and the one billed from 支店 would just fill a card of 25 lines. The two place
    // headings make 27 lines and force a second card.
    sales(24);
    add({.customer = s(u"支店"),
         .bill = s(u"本店"),
         .at = at(5, 3),
         .slip = 300,
         .product = s(u"b"),
         .qty = 1,
         .price = 10,
         .amount = 10});
    walkAll();
    readList(kOrderPlaceAscending);  // 25 rows and two headings
    PrnLC620(run(), input(), false);
    EXPECT_EQ(target.printed.size(), 2);
    EXPECT_EQ(target.printed.last().page(0).textOf(QStringLiteral("txt売上一覧タイトル")),
              s(u"売上元帳"));
    // A preview gathers the cards as pages of one document, where printing sends a job for each.
    PrnLC620(run(), input(), true);
    ASSERT_EQ(target.previews.size(), 1);
    EXPECT_EQ(target.previews[0].pageCount(), 2);
    test::expectGolden("lc620_with_headings.txt", target.previews[0].dump());
}

TEST_F(SalesPrint, card_lines_show_payments_decimals_and_dates_as_the_cards_want) {
    add({.customer = s(u"本店"),
         .at = at(5, 2),
         .slip = 1,
         .product = s(u"a"),
         .qty = 2.5,
         .price = 0,
         .amount = 1000});
    add({.customer = s(u"本店"),
         .at = at(5, 3, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .product = s(u"現金"),
         .paid = 5000});
    // Same day as the payment before it, so its date is left blank on the card. A discount (kind
    // 23) goes to the amount column as -300, while the payment (kind 21) has its own column.
    add({.customer = s(u"本店"),
         .at = at(5, 3, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .line = 2,
         .product = s(u"値引"),
         .paid = 300});
    walkAll();
    t->settings.DecimalUseSetting = s(u"数量+単価");
    t->settings.EraDisplaySetting = s(u"和暦");
    readList();
    PrnLC620(run(), input(), true);
    const report::Page& page = target.previews[0].page(0);
    // Collects the texts drawn for one control down the page. A blank row leaves no entry, so an
    // index here is not a row number.
    const auto texts = [&page](const char16_t* control) {
        QStringList out;
        for (const report::DrawItem& item : page.itemsOf(QString::fromUtf16(control)))
            out << item.text;
        return out;
    };
    // Blank texts draw nothing: the rows' printed texts in order.
    EXPECT_EQ(texts(u"txt日付"), (QStringList{"05/02", "05/03"}));
    EXPECT_EQ(texts(u"txt数量").value(0), QStringLiteral("2.50"));
    // A price of 0 draws nothing. value(0) gives an empty string when the list has no entry, where
    // an index operator would assert.
    EXPECT_EQ(texts(u"txt単価").value(0), QString());
    EXPECT_EQ(texts(u"txt金額"), (QStringList{"1000", "-300"}));
    EXPECT_EQ(texts(u"txt入金額"), QStringList{"5000"});
    // These boxes show the print date, not the rows' dates: 2005 is Heisei 17.
    EXPECT_EQ(page.textOf(QStringLiteral("txt年")), QStringLiteral("H17"));
    EXPECT_EQ(page.textOf(QStringLiteral("txt月")), QStringLiteral("11"));
    EXPECT_EQ(page.textOf(QStringLiteral("txt日")), QStringLiteral("05"));
}

}  // namespace
}  // namespace rivo::test
