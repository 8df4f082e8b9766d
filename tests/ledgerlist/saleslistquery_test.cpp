/*
 * Runs Read売上一覧 against a small ledger and checks the work table it fills, column by column, along
 * with the choice of scope and the period check that go with it. Each test starts from the rows of
 * SetUp, adds its own, walks the balances again where they matter, reads the list and compares
 * columns as text. In date order the five May rows of SetUp come first, which is why many checks
 * look at the list from index 5 on.
 */
#include "ledgerlist/saleslistquery.h"

#include "layouts/lists/saleslisttable.h"
#include "ledgerlist/saleslistcheck.h"
#include "ledgerlist/salesscope.h"
#include "salesledgerfixture.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The base ledger has one sale of 1,000 in April as carry-over and five rows in May: 1,000, 300
// and 130 tax on slip 11, 500 delivered to 支店, and a payment of 800. The balance ends at 2,130.
class SalesListQuery : public SalesLedgerTest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the customers and fixes the clock and settings
        // the rows rely on.
        SalesLedgerTest::SetUp();
        add({.customer = s(u"本店"),
             .at = at(4, 20),
             .slip = 10,
             .product = s(u"りんご"),
             .qty = 2,
             .price = 500,
             .amount = 1000});
        add({.customer = s(u"本店"),
             .at = at(5, 2),
             .slip = 11,
             .product = s(u"りんご"),
             .qty = 2,
             .price = 500,
             .amount = 1000});
        add({.customer = s(u"本店"),
             .at = at(5, 2),
             .slip = 11,
             .line = 2,
             .product = s(u"みかん"),
             .qty = 1,
             .price = 300,
             .amount = 300});
        add({.customer = s(u"本店"),
             .at = at(5, 2),
             .slip = 11,
             .kind = 5,
             .product = s(u"　消費税"),
             .amount = 130,
             .taxMode = s(u"外税")});
        add({.customer = s(u"支店"),
             .bill = s(u"本店"),
             .at = at(5, 3, 11),
             .slip = 12,
             .product = s(u"りんご"),
             .qty = 1,
             .price = 500,
             .amount = 500});
        add({.customer = s(u"本店"),
             .at = at(5, 3, 23, 59, 59),
             .slip = 9999999,
             .kind = 21,
             .product = s(u"現金"),
             .paid = 800});
        // Tests that add rows later and look at balances must walk again, because these balances
        // do not know the new rows.
        walkAll();
    }
    SalesListRead read(const QString& customer, const QString& order) {
        return Read売上一覧(t.ctx(), view(customer, order));
    }
};

struct OrderCase {
    const char16_t* customer;
    QString order;
    QStringList products, dates, shownSlips, amounts, balances;
};

TEST_F(SalesListQuery, both_scopes_in_the_four_orders) {
    const QString d2 = s(u"2024/05/02"), d3 = s(u"2024/05/03");
    const QString 本 = s(u"●本店様分"), 支 = s(u"●支店様分");
    const QString a = s(u"りんご"), m = s(u"みかん"), tax = s(u"　消費税"), cash = s(u"現金");
    // In date order the balance is the ledger's own: 1,000 + 1,000 = 2,000, then 2,300, 2,430,
    // 2,930 and 2,130. Descending order turns the dates round but keeps the lines inside a slip,
    // so balances do not simply reverse. By delivery place the total runs 1,000 + 500 = 1,500,
    // then 2,500 and 2,800; tax and payment rows are passed over and show none. Date and slip
    // number appear on the first row of a slip only.
    const OrderCase cases[] = {
        {u"本店",
         kOrderDateAscending,
         {a, m, tax, a, cash},
         {d2, "", "", d3, d3},
         {"11", "", "", "12", ""},
         {"1000", "300", "130", "500", "-800"},
         {"2000", "2300", "2430", "2930", "2130"}},
        {u"本店",
         kOrderDateDescending,
         {cash, a, a, m, tax},
         {d3, d3, d2, "", ""},
         {"", "12", "11", "", ""},
         {"-800", "500", "1000", "300", "130"},
         {"2130", "2930", "2000", "2300", "2430"}},
        // Per delivery place: a heading per customer and a running total from the carry-over.
        {u"本店",
         kOrderPlaceAscending,
         {支, a, 本, a, m, tax, cash},
         {"", d3, "", d2, "", "", d3},
         {"", "12", "", "11", "", "", ""},
         {"", "500", "", "1000", "300", "130", "-800"},
         {"", "1500", "", "2500", "2800", "", ""}},
        {u"本店",
         kOrderPlaceDescending,
         {支, a, 本, cash, a, m, tax},
         {"", d3, "", d3, d2, "", ""},
         {"", "12", "", "", "11", "", ""},
         {"", "500", "", "-800", "1000", "300", "130"},
         {"", "1500", "", "", "2500", "2800", ""}},
        // Billed elsewhere: its own deliveries, no balances, no headings.
        {u"支店", kOrderDateAscending, {a}, {d3}, {"12"}, {"500"}, {""}},
        {u"支店", kOrderDateDescending, {a}, {d3}, {"12"}, {"500"}, {""}},
        {u"支店", kOrderPlaceAscending, {a}, {d3}, {"12"}, {"500"}, {"500"}},
        {u"支店", kOrderPlaceDescending, {a}, {d3}, {"12"}, {"500"}, {"500"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(QString(QString::fromUtf16(c.customer) + " " + c.order).toStdString());
        const SalesListRead r = read(QString::fromUtf16(c.customer), c.order);
        EXPECT_TRUE(r.ok);
        // Headings are not counted: by delivery place 本店 lists seven rows, yet the count stays
        // five.
        EXPECT_EQ(r.counted, QString::fromUtf16(c.customer) == s(u"本店") ? 5 : 1);
        EXPECT_EQ(column(s(u"商品名")), c.products);
        EXPECT_EQ(column(s(u"日付")), c.dates);
        EXPECT_EQ(column(s(u"表示伝票番号")), c.shownSlips);
        EXPECT_EQ(column(s(u"金額")), c.amounts);
        EXPECT_EQ(column(s(u"残高")), c.balances);
    }
}

// 140 rows, far past what one statement of bound rows could carry, keep their order although
// the fixture's connections hand every unordered read over backwards: each row's place is
// written with it.
TEST_F(SalesListQuery, a_long_list_keeps_its_order_in_every_order) {
    struct Line {
        QDateTime at;
        qint64 slip;
        int line;
        QString customer;
    };
    QList<Line> lines;
    for (int i = 0; i < 70; ++i) {
        // Slips alternate between two delivery customers of one billing target, so ordering by
        // place has to pull them apart. This test adds neither name to the customer master; an
        // unknown name is read as a billing target.
        const QString customer = i % 2 ? s(u"山田支") : s(u"山田");
        // Multiplying by 11 scatters the days (1, 12, 23, 6 and so on), so the order of insertion
        // is not the order of the list. Slips that share a day differ in hour, so no two slips
        // have the same moment.
        const QDateTime when = at(5, 1 + (i * 11) % 28, 8 + i % 9, i % 60);
        for (int line = 1; line <= 2; ++line) {
            lines.append({when, 300 + i, line, customer});
            add({.customer = customer,
                 .bill = s(u"山田"),
                 .at = when,
                 .slip = 300 + i,
                 .line = line,
                 .product = QStringLiteral("品%1").arg(line),
                 .qty = 1,
                 .price = 10,
                 .amount = 10});
        }
    }
    walkAll();
    // Builds the expected order from the inserted lines, without the query. Headings are included
    // for the place orders.
    const auto listedAs = [&](bool byPlace, bool ascending) {
        QList<Line> sorted = lines;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Line& a, const Line& b) {
            // Customers ascend in both place orders; only the dates turn round.
            if (byPlace && a.customer != b.customer) return a.customer < b.customer;
            if (a.at != b.at) return ascending ? a.at < b.at : a.at > b.at;
            // Slip and line numbers ascend even when the dates descend.
            return std::pair(a.slip, a.line) < std::pair(b.slip, b.line);
        });
        QStringList rows;
        QString customer;
        for (const Line& l : sorted) {
            // The assignment inside the expression remembers the customer just headed, so a
            // heading appears only when the name changes. The name starts empty, which gives the
            // first group its heading too.
            if (byPlace && l.customer != customer) rows << u"●" + (customer = l.customer) + u"様分";
            rows << QStringLiteral("%1-%2").arg(l.slip).arg(l.line);
        }
        return rows;
    };
    for (const QString& order :
         {kOrderDateAscending, kOrderDateDescending, kOrderPlaceAscending, kOrderPlaceDescending}) {
        SCOPED_TRACE(order.toStdString());
        const SalesListRead r = read(s(u"山田"), order);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.counted, 140);
        const QStringList slips = column(s(u"伝票番号")), numbers = column(s(u"行番号")),
                          products = column(s(u"商品名"));
        QStringList rows;
        for (int i = 0; i < slips.size(); ++i)
            rows << (slips[i].isEmpty() ? products[i] : slips[i] + u'-' + numbers[i]);
        // The two flags are read from the order's own text: 納品先別 groups by delivery place and 正順
        // means ascending dates.
        EXPECT_EQ(rows, listedAs(order.contains(s(u"納品先別")), order.contains(s(u"正順"))));
    }
}

// A delivery customer's name with quotes, a backslash and blanks reaches its heading as typed,
// and a running total below zero (a payment before the period larger than the sales) keeps its
// sign.
TEST_F(SalesListQuery, odd_names_and_negative_running_totals_are_listed_as_they_are) {
    const QString odd = s(u"O\"Neil \\ 支 \"店\"");
    addCustomer(odd, s(u""), s(u"本店"));
    // Dated before the period, the payment never appears as a row and acts through the carry-over
    // alone.
    add({.customer = s(u"本店"),
         .at = at(4, 25, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .product = s(u"現金"),
         .paid = 5000});
    add({.customer = odd,
         .bill = s(u"本店"),
         .at = at(5, 4),
         .slip = 13,
         .product = s(u"りんご"),
         .qty = 1,
         .price = 250,
         .amount = 250});
    walkAll();
    ASSERT_TRUE(read(s(u"本店"), kOrderPlaceAscending).ok);
    const QStringList products = column(s(u"商品名"));
    ASSERT_EQ(products.first(), u"●" + odd + u"様分");
    // Carry-over 1,000 − 5,000; then the sales lines of each delivery customer in turn.
    EXPECT_EQ(column(s(u"残高")).mid(0, 3), (QStringList{"", "-3750", ""}));
    // The sale of 250 lifts -4,000 to -3,750, and the 500 of 支店 gives -3,250. The blanks are
    // heading rows, the last one that of 本店.
    EXPECT_EQ(column(s(u"残高")).mid(3, 2), (QStringList{"-3250", ""}));
}

TEST_F(SalesListQuery, slip_names_kinds_and_amounts_of_special_rows) {
    // A payment of kind 7 carries a real slip number, so it is listed under 売上伝票 with its number
    // and origin, unlike the payments numbered 9999999.
    add({.customer = s(u"本店"),
         .at = at(5, 20, 23, 59, 59),
         .slip = 20,
         .kind = 7,
         .product = s(u"入金"),
         .paid = 100,
         .origin = s(u"C")});
    add({.customer = s(u"本店"),
         .at = at(5, 20, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .product = s(u"値引"),
         .paid = 300});
    add({.customer = s(u"本店"),
         .at = at(5, 21, 0, 0, 1),
         .slip = 0,
         .kind = 0,
         .product = s(u"繰越"),
         .amount = 5000});
    add({.customer = s(u"本店"),
         .at = at(5, 31, 23, 59, 50),
         .slip = 0,
         .kind = 15,
         .product = s(u"消費税"),
         .amount = 100,
         .taxMode = s(u"混在"),
         .innerTax = 50});
    walkAll();
    ASSERT_TRUE(read(s(u"本店"), kOrderDateAscending).ok);
    const QStringList names = column(s(u"伝票名")).mid(5);
    EXPECT_EQ(names, (QStringList{s(u"売上伝票"), s(u"入金伝票"), s(u"入金伝票"), s(u"入金伝票")}));
    // The payment discount at the same moment still shows its date: the slip name changed.
    EXPECT_EQ(column(s(u"日付")).mid(5), (QStringList{s(u"2024/05/20"), s(u"2024/05/20"),
                                                      s(u"2024/05/21"), s(u"2024/05/31")}));
    // Payments are listed as negative amounts. The mixed period tax row shows its outer and inner
    // parts together, 100 + 50.
    EXPECT_EQ(column(s(u"金額")).mid(5), (QStringList{"-100", "-300", "5000", "150"}));
    // The numbers 0 and 9999999 are placeholders in the ledger and come out blank in the list.
    EXPECT_EQ(column(s(u"伝票番号")).mid(5), (QStringList{"20", "", "", ""}));
    EXPECT_EQ(column(s(u"入力伝票")).mid(5, 1), QStringList{s(u"C")});
}

TEST_F(SalesListQuery, the_running_total_adds_priced_lines_exactly_and_passes_over_the_rest) {
    // A common base for the five rows on slip 50; the copies below change only what sets them
    // apart.
    const SalesRow line{.customer = s(u"本店"), .at = at(5, 10), .slip = 50, .qty = 1};
    SalesRow tenth = line, fifth = line, sample = line, inner = line, outer = line;
    tenth.product = s(u"一割");
    // The prices 1 and 2 become amounts of 0.1 and 0.2 in the UPDATE below, since SalesRow can
    // hold whole yen only.
    tenth.price = 1;
    fifth.line = 2;
    fifth.product = s(u"二割");
    fifth.price = 2;
    sample.line = 3;
    sample.product = s(u"見本");
    sample.price = 0;
    sample.amount = 0;
    inner.kind = 6;
    inner.line = 9;
    inner.product = s(u"消費税相当額");
    inner.amount = 9;
    inner.taxMode = s(u"内税");
    outer.kind = 5;
    outer.line = 9;
    outer.product = s(u"消費税");
    outer.amount = 7;
    outer.taxMode = s(u"外税");
    for (const SalesRow& r : {tenth, fifth, sample, inner, outer}) add(r);
    // Tenths of a yen: summed as doubles they would not come back as 2800.3.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "UPDATE \"顧客元帳\" SET \"金額\" = \"単価\" / 10.0 WHERE \"伝票番号\" = 50 AND "
        "\"伝票区分\" = 1")));
    // Must follow the UPDATE, so that the balances are walked over the fractional amounts.
    walkAll();
    ASSERT_TRUE(read(s(u"本店"), kOrderPlaceAscending).ok);
    const QStringList products = column(s(u"商品名"));
    const QStringList balances = column(s(u"残高"));
    const int first = products.indexOf(s(u"一割"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(products.mid(first),
              (QStringList{s(u"一割"), s(u"二割"), s(u"見本"), s(u"消費税"), s(u"消費税相当額")}));
    // The total stands at 2,800 before these rows: 1,000 carried over, 500, 1,000 and 300. It
    // grows by 0.1 and 0.2, is blank on the sample priced 0 and on the outer tax row, and is
    // repeated on the inner tax row without adding its 9.
    EXPECT_EQ(balances.mid(first), (QStringList{"2800.1", "2800.3", "", "", "2800.3"}));
    EXPECT_EQ(column(s(u"金額")).mid(first, 2), (QStringList{"0.1", "0.2"}));
}

TEST_F(SalesListQuery, a_payment_between_rows_of_one_slip_number_leaves_the_number_shown_once) {
    add({.customer = s(u"本店"),
         .at = at(5, 12),
         .slip = 60,
         .product = s(u"りんご"),
         .qty = 1,
         .price = 100,
         .amount = 100});
    add({.customer = s(u"本店"),
         .at = at(5, 12, 23, 59, 59),
         .slip = 9999999,
         .kind = 21,
         .product = s(u"現金"),
         .paid = 50});
    // The same slip number on the next day, with the payment sorted between its two rows.
    add({.customer = s(u"本店"),
         .at = at(5, 13),
         .slip = 60,
         .line = 2,
         .product = s(u"みかん"),
         .qty = 1,
         .price = 30,
         .amount = 30});
    walkAll();
    ASSERT_TRUE(read(s(u"本店"), kOrderDateAscending).ok);
    // The payment does not restart the display: the second row of slip 60 still hides its number,
    // though the plain number column below keeps it.
    EXPECT_EQ(column(s(u"表示伝票番号")).mid(5), (QStringList{"60", "", ""}));
    EXPECT_EQ(column(s(u"伝票番号")).mid(5), (QStringList{"60", "", "60"}));
    // The payment shows its date although the day is unchanged, because it is another kind of
    // slip; the last row shows its date because the day is new.
    EXPECT_EQ(column(s(u"日付")).mid(5),
              (QStringList{s(u"2024/05/12"), s(u"2024/05/12"), s(u"2024/05/13")}));
}

TEST_F(SalesListQuery, settings_hide_inner_tax_rows_and_zero_quantities) {
    add({.customer = s(u"本店"),
         .at = at(5, 25),
         .slip = 30,
         .product = s(u"見本"),
         .qty = 0,
         .price = 0,
         .amount = 0});
    add({.customer = s(u"本店"),
         .at = at(5, 25),
         .slip = 30,
         .kind = 6,
         .product = s(u"消費税相当額"),
         .amount = 40,
         .taxMode = s(u"内税")});
    // This row has inner tax but no amount, so the list must take the 70 from the inner tax.
    add({.customer = s(u"本店"),
         .at = at(5, 31, 23, 59, 50),
         .slip = 0,
         .kind = 15,
         .product = s(u"消費税相当額"),
         .taxMode = s(u"内税"),
         .innerTax = 70});
    t->settings.ShowTaxEquivalent = false;
    t->settings.ShowZeroQtyPrice = false;
    // The balances are not walked again, as nothing here looks at them.
    ASSERT_TRUE(read(s(u"本店"), kOrderDateAscending).ok);
    const QStringList products = column(s(u"商品名"));
    EXPECT_FALSE(column(s(u"伝票区分")).contains(QStringLiteral("6")));
    EXPECT_EQ(column(s(u"金額")).last(), QStringLiteral("70"));  // the period's row stays
    const int sample = products.indexOf(s(u"見本"));
    // With the setting off, a quantity or price of 0 is listed as blank, while the row itself
    // stays in the list.
    EXPECT_EQ(column(s(u"数量")).at(sample), QString());
    EXPECT_EQ(column(s(u"単価")).at(sample), QString());
}

TEST_F(SalesListQuery, the_product_filter_is_an_exact_bound_match) {
    add({.customer = s(u"本店"),
         .at = at(5, 6),
         .slip = 14,
         .product = s(u"O'Neil 100%"),
         .qty = 1,
         .price = 10,
         .amount = 10});
    SalesListView v = view(s(u"本店"), kOrderDateAscending);
    v.product = s(u"O'Neil 100%");
    EXPECT_EQ(Read売上一覧(t.ctx(), v).counted, 1);
    v.product = s(u"%");
    // A percent sign is compared as a character and not as a wildcard, so no product matches.
    EXPECT_EQ(Read売上一覧(t.ctx(), v).counted, 0);
    v.product = s(u"りんご");
    // The sales of 2 and 3 May match; the one of 20 April lies before the period.
    EXPECT_EQ(Read売上一覧(t.ctx(), v).counted, 2);
    // Six rows from SetUp and the one added here: reading with a quote in the filter leaves the
    // ledger whole.
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\""))->toInt(), 7);
}

TEST_F(SalesListQuery, odd_periods_and_a_missing_work_table_list_nothing_or_recover) {
    SalesListView v = view(s(u"本店"), kOrderDateAscending);
    // The start now lies after the end of 31 May, which gives an empty list and no error.
    v.start = QDate(2024, 6, 1);
    EXPECT_EQ(Read売上一覧(t.ctx(), v).counted, 0);
    // A missing start is also a successful read of nothing.
    v.start.reset();
    SalesListRead r = Read売上一覧(t.ctx(), v);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.counted, 0);
    // The next read has to create the work table again before it can fill it.
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DROP TABLE \"w売上一覧\"")));
    r = read(s(u"本店"), kOrderDateAscending);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.counted, 5);
}

TEST_F(SalesListQuery, the_scope_comes_from_the_customer_of_that_name_and_group) {
    addCustomer(s(u"山田"), s(u"東"), s(u"本店"));  // billed elsewhere, found first by name
    addCustomer(s(u"山田"), s(u"西"), s(u"山田"));
    // With no bill given, add bills the row to 山田 itself in group 西, in line with the master entry
    // above.
    add({.customer = s(u"山田"),
         .group = s(u"西"),
         .at = at(5, 7),
         .slip = 40,
         .product = s(u"なし"),
         .qty = 1,
         .price = 70,
         .amount = 70});
    walkAll();
    EXPECT_EQ(DecideScope(t.ctx(), s(u"山田"), s(u"西")), SalesScope::BillToScope);
    EXPECT_EQ(DecideScope(t.ctx(), s(u"山田"), s(u"東")), SalesScope::CustomerScope);
    // A group the master does not know falls back to the first row of the name.
    EXPECT_EQ(DecideScope(t.ctx(), s(u"山田"), s(u"南")), SalesScope::CustomerScope);
    // A name missing from the master counts as a billing target.
    EXPECT_EQ(DecideScope(t.ctx(), s(u"未登録"), s(u"")), SalesScope::BillToScope);
    ASSERT_EQ(Read売上一覧(t.ctx(), view(s(u"山田"), kOrderDateAscending, s(u"西"))).counted, 1);
    // The stored balance is listed because this 山田 pays for itself; read as the one in 東, billed
    // elsewhere, the column would be blank.
    EXPECT_EQ(column(s(u"残高")), QStringList{"70"});
}

TEST_F(SalesListQuery, the_period_check_fills_empty_boxes_then_insists) {
    struct Case {
        int closingDay;
        QDate start, end;
    } cases[] = {{0, {2024, 5, 1}, {2024, 5, 31}},
                 {31, {2024, 5, 1}, {2024, 5, 31}},
                 {20, {2024, 4, 21}, {2024, 5, 20}},
                 {10, {2024, 5, 11}, {2024, 6, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closingDay);
        SalesListView v;
        v.closingDay = c.closingDay;
        // The check writes the defaults into the view it is given, so v is read again afterwards.
        EXPECT_TRUE(chk売上一覧(t.ctx(), v).ok);
        EXPECT_EQ(v.start, c.start);
        EXPECT_EQ(v.end, c.end);
    }
    // Dates already filled in are kept as they are, even when start and end are reversed, and no
    // message appears.
    SalesListView kept = view(s(u"本店"), kOrderDateAscending);
    kept.start = QDate(2024, 7, 1);  // after the end: not refused
    EXPECT_TRUE(chk売上一覧(t.ctx(), kept).ok);
    EXPECT_EQ(kept.start, QDate(2024, 7, 1));
    EXPECT_TRUE(t.messages().shown.isEmpty());

    t->clock = [] { return QDateTime(); };  // no today: no default either
    SalesListView empty;
    // Both boxes are empty, but the check stops at the start and shows a single message.
    const PeriodCheck check = chk売上一覧(t.ctx(), empty);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.missing, PeriodBox::Start);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, s(u"開始日付指定されていません。確認してください"));
    // With the start filled in by hand, the same check moves on to the missing end.
    empty.start = QDate(2024, 5, 1);
    EXPECT_EQ(chk売上一覧(t.ctx(), empty).missing, PeriodBox::End);
    EXPECT_EQ(t.messages().shown.last().text, s(u"終了日付指定されていません。確認してください"));
}

}  // namespace
}  // namespace rivo::test
