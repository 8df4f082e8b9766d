/*
 * Puts a page of opening balances into the ledger and checks the ledger, the customer table and
 * the operator's messages afterwards. A test fills the page with line() and, where it needs
 * earlier or later trading, the ledger with row(), then calls Entry売上期首 with a date and reads the
 * result back with balances() or countRows(). The page lives in WorkDb, the ledger and the
 * customers in DataDb, so clearing the page between two registrations leaves what the first one
 * stored. Messages pile up in one list, which is why several tests empty it just before the step
 * they examine.
 */
#include "core/messages/showmsg.h"
#include "maintenance/openingbalancedeletion.h"
#include "maintenance/openingbalanceentry.h"
#include "maintenance/openingbalancetable.h"
#include "maintenancefixture.h"
#include "platform/db/query.h"
#include "support/unreadablerow.h"

using namespace rivo;
using namespace rivo::test;
using maintenance::Entry売上期首;
using maintenance::StepOutcome;

namespace {

const QDate kOpening(2001, 4, 1);
// The stamp an opening row carries: the first test reads back 00:00:01 of the opening date.
const QDateTime kOpeningAt(kOpening, QTime(0, 0, 1));
const QString A = QStringLiteral("青木商店");
const QString B = QStringLiteral("坂井工務店");

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class OpeningBalances : public MaintenanceTest {};

}  // namespace

TEST_F(OpeningBalances, a_line_becomes_an_opening_row_and_its_target_a_customer_once) {
    line(A, QString(), 12000);
    line(B, QStringLiteral("本社"), std::nullopt);  // no balance: skipped
    // The second pass meets its own row and customer from the first. It must replace the one and
    // find the other, or the counts below come out as 2.
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);

    // The columns stand in the order of `expected`, which is compared by position; a column added
    // here needs its value at the same place there.
    db::Query q = t->DataDb.query(QStringLiteral(
        "SELECT \"日付\", \"伝票番号\", \"伝票区分\", \"行番号\", \"商品名\", \"請求先名\", "
        "\"顧客名\", \"グループ名\", \"請求先グループ名\", \"金額\", \"残高\" FROM \"顧客元帳\""));
    ASSERT_TRUE(q.next());
    const QVariantList expected = {QStringLiteral("2001-04-01 00:00:01"),
                                   0,
                                   0,
                                   0,
                                   QStringLiteral("売上期首"),
                                   A,
                                   A,
                                   QStringLiteral(""),
                                   QStringLiteral(""),
                                   12000,
                                   12000};
    // Both sides are compared as text, so the integers of the list match whatever number type the
    // driver returns.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), expected[i].toString()) << "field " << i;
    // One row in all: B's empty balance gave none and the second pass added none.
    EXPECT_FALSE(q.next());
    // In SQL `= ''` does not match NULL, so this also requires both group columns to hold the
    // empty text.
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客マスタ"),
                        QStringLiteral("\"名称\" = ? AND \"グループ名\" = '' AND \"請求先名\" = ? "
                                       "AND \"請求先グループ名\" = ''"),
                        {A, A}),
              1);
    // Counted without a condition, so a customer made for B would show up here.
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客マスタ")), 1);
    EXPECT_EQ(texts().last(), QStringLiteral("データ  売掛期首 を登録しました。"));
}

TEST_F(OpeningBalances, a_missing_date_or_a_repeated_name_registers_nothing) {
    struct Case {
        const char16_t* secondGroup;
        bool date;
        const char16_t* message;
    };
    // The first case has both faults, a missing date and a repeated name, and expects the date's
    // message: the date is looked at first. The third shows that a name counts as repeated even
    // when its group differs.
    const Case cases[] = {
        {u"", false, u"日付が指定されていません。確認してください"},
        {u"", true, u"[青木商店] が重複しています。確認してください"},
        {u"本社", true, u"[青木商店] が重複しています。確認してください"},
    };
    // A balance registered beforehand; each refusal must leave these 700 as they are.
    row(A, QStringLiteral(""), QDateTime(kOpening, QTime(0, 0, 1)), 0, 700, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE("second group " + QString::fromUtf16(c.secondGroup).toStdString() +
                     (c.date ? "" : ", no date"));
        t.messages().shown.clear();
        ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
        line(B, QString(), 100);
        line(A, QString(), 100);
        line(A, QString::fromUtf16(c.secondGroup), 200);
        // The check is called by itself for its line number, then once more through Entry売上期首 for
        // the outcome. It tells the operator itself, so the messages are emptied in between to see
        // that the registration tells its reason just once.
        const maintenance::OpeningCheck check =
            maintenance::Chk売上期首(t.ctx(), c.date ? std::optional(kOpening) : std::nullopt);
        EXPECT_FALSE(check.ok);
        // Lines count from 0: B is 0 and the two lines of A are 1 and 2, so the first of the pair
        // is reported. Without a date no line is examined here.
        if (c.date) {
            EXPECT_EQ(check.line, 1);
        }
        t.messages().shown.clear();
        EXPECT_EQ(Entry売上期首(t.ctx(), c.date ? std::optional(kOpening) : std::nullopt),
                  StepOutcome::Refused);
        EXPECT_EQ(texts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{700}));
    }
}

TEST_F(OpeningBalances, emptied_lines_and_moved_dates_rewalk_every_target_they_touched) {
    const QDateTime later(QDate(2001, 5, 10), QTime(9, 0));
    line(A, QString(), 1000);
    line(B, QString(), 2000);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    // Balances as they stand with the opening on 1 April: A has 1000 + 500 = 1500. B's March sale
    // lies before its opening, so its 300 stands alone and May has 2000 + 400 = 2400.
    row(A, QStringLiteral(""), later, 1, 500, 1500);
    row(B, QStringLiteral(""), QDateTime(QDate(2001, 3, 20), QTime(9, 0)), 1, 300, 300);
    row(B, QStringLiteral(""), later, 1, 400, 2400);

    // A's balance emptied; B's opening moved before its March sale.
    ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
    line(A, QString(), std::nullopt);
    line(B, QString(), 2000);
    ASSERT_EQ(Entry売上期首(t.ctx(), QDate(2001, 3, 1)), StepOutcome::Done);
    // A's opening row is gone, so its sale is walked from nothing: 1500 becomes 500, although the
    // page no longer holds a balance for A.
    EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{500}));
    // The opening now comes first and carries the March sale: 2000, then 2000 + 300 = 2300, then
    // 2300 + 400 = 2700.
    EXPECT_EQ(balances(B), (QList<std::optional<qint64>>{2000, 2300, 2700}));
}

TEST_F(OpeningBalances, a_target_whose_key_a_customer_billed_elsewhere_holds_adds_no_customer) {
    // The customer holds the key of A with an empty group but is billed to B. Looking just for
    // customers billed to A would miss it and add a second one under the same key.
    customer(A, QStringLiteral(""), B, QStringLiteral(""));
    line(A, QString(), 3000);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客マスタ")), 1);
}

TEST_F(OpeningBalances, a_failed_step_keeps_the_registered_balances_and_says_so) {
    line(A, QString(), 1000);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    // The trigger aborts each insert into the customer table, which makes the registration fail
    // inside the database and not at a check of the page.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("CREATE TRIGGER no_customers BEFORE INSERT ON \"顧客マスタ\" BEGIN SELECT "
                       "RAISE(ABORT, 'disk'); END")));
    ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
    // B has to be a new target: A became a customer above, so a page with A would not reach the
    // trigger.
    line(B, QString(), 2000);
    t.messages().shown.clear();
    EXPECT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Failed);
    // The page no longer lists A, so a registration that went through would have removed this
    // balance. Finding it proves that the ledger changes were undone together with the failed
    // insert.
    EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{1000}));
    EXPECT_TRUE(balances(B).isEmpty());
    EXPECT_EQ(texts().last(), QStringLiteral("登録できませんでした。データは変更されていません。"));
}

// The page's second line cannot be read: registering or deleting what was read would replace
// every registered balance by the first line alone.
TEST_F(OpeningBalances, a_page_read_short_changes_no_balance_and_says_so) {
    line(A, QString(), 1000);
    // Marked, so that the deletion further down has a line to work on and can fail for no other
    // reason than the read.
    line(B, QString(), 2000, true);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    makeRowUnreadable(t->WorkDb, QStringLiteral("w売上期首"), 2);
    // A short read gives no list at all, not the one line that could be read.
    EXPECT_FALSE(maintenance::ReadOpeningLines(t->WorkDb));
    // Both steps run against the same unreadable page. The first element names std::function
    // because two lambdas have different types and the list needs a common one.
    for (const auto& step :
         {std::function<StepOutcome()>([&] { return Entry売上期首(t.ctx(), kOpening); }),
          std::function<StepOutcome()>([&] { return maintenance::LineDelete(t.ctx()); })}) {
        t.messages().shown.clear();
        EXPECT_EQ(step(), StepOutcome::Failed);
        EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{1000}));
        EXPECT_EQ(balances(B), (QList<std::optional<qint64>>{2000}));
        EXPECT_EQ(texts().last(), QString::fromUtf16(core::kReadFailedText));
    }
}

TEST_F(OpeningBalances, answering_no_or_an_empty_page_writes_nothing) {
    // Put in with the date and kind of an opening row, so a registration that went ahead would
    // replace it.
    row(A, QStringLiteral(""), kOpeningAt, 0, 900, 900);
    line(B, QString(), 100);
    answer(false);
    EXPECT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Declined);
    ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
    // An empty page is refused before the question and never told as registered.
    EXPECT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Refused);
    EXPECT_EQ(texts().last(), QString::fromUtf16(maintenance::kNoOpeningLinesText));
    EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{900}));
    EXPECT_TRUE(balances(B).isEmpty());
}

TEST_F(OpeningBalances, the_page_reads_back_the_registered_balances_and_their_total) {
    // The two large balances cancel out, which leaves the third line's 1 as the total: 999,999,999
    // - 999,999,999 + 1.
    line(A, QString(), 999'999'999);
    line(B, QStringLiteral("本社"), -999'999'999);
    line(QStringLiteral("C"), QString(), 1);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    // Emptied so that the lines read below can come from nowhere but the ledger.
    ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
    // An empty page has no total, which is not the same as a total of zero.
    EXPECT_FALSE(maintenance::Calc売上期首(t->WorkDb));
    const maintenance::OpeningRead read = maintenance::Read売上期首(t.ctx());
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.date, kOpening);
    const auto lines = maintenance::ReadOpeningLines(t->WorkDb).value();
    ASSERT_EQ(lines.size(), 3);
    // The lines come back in the order they were entered, with B second.
    EXPECT_EQ(lines[1].name, B);
    EXPECT_EQ(lines[1].group, QStringLiteral("本社"));
    EXPECT_EQ(maintenance::Calc売上期首(t->WorkDb), yen(1));
}

// A balance is never dropped without a word: a line with one and no name (blanks are no name)
// is refused by line, and so is a balance or a sum past what an amount holds. Nothing of the
// registered page changes.
TEST_F(OpeningBalances, nameless_and_too_large_balances_are_refused_by_line) {
    line(A, QString(), 700);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    struct Line {
        const char16_t* name;  // nullptr: Null
        const char* balance;
    };
    struct Case {
        const char* what;
        QList<Line> lines;
        int line;
        const char16_t* told;
    };
    const Case cases[] = {
        {"a name typed then cleared, and a balance alone",
         {{u"期首X", "500"}, {nullptr, "300"}, {nullptr, "200"}},
         1,
         u"2 行目は残高がありますが請求先名がありません。"},
        {"a name of one full-width blank",
         {{u"　", "300"}},
         0,
         u"1 行目は残高がありますが請求先名がありません。"},
        {"a balance near the money type's limit",
         {{u"期首X", "922337203685477"}},
         0,
         u"合計金額が大きすぎるため登録できません。1 行目の残高 が"},
        {"a sum past the limit",
         {{u"期首X", "9999999999"}, {u"期首Y", "1"}},
         -1,
         u"合計金額が大きすぎるため登録できません。残高の合計 が"},
        {"one name with and without blanks", {{u"期首X", "1"}, {u"期首X　", "2"}}, 0, u"[期首X] "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
        for (const Line& l : c.lines)
            ASSERT_TRUE(t->WorkDb.exec(
                QStringLiteral("INSERT INTO \"w売上期首\" (\"請求先名\", \"残高\") VALUES (?, ?)"),
                {l.name ? QVariant(QString::fromUtf16(l.name)) : QVariant(),
                 Money::parse(QString::fromLatin1(l.balance))->toVariant()}));
        t.messages().shown.clear();
        EXPECT_EQ(maintenance::Chk売上期首(t.ctx(), kOpening).line, c.line);
        // One message even where two lines lack a name: the check stops at the first.
        ASSERT_EQ(texts().size(), 1);
        // Just the start is compared, since the message may go on after it.
        EXPECT_TRUE(texts()[0].startsWith(QString::fromUtf16(c.told))) << texts()[0].toStdString();
        EXPECT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Refused);
        EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{700}));
        // A's opening row is still the sole one, so none of the refused page's lines got in.
        EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), 1);
    }
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// Names and groups are stored without the blanks around them, half- or full-width.
TEST_F(OpeningBalances, names_and_groups_are_stored_without_their_blanks) {
    // Half- and full-width blanks are mixed on both sides, so trimming one kind alone would leave
    // some behind and the lookups below would find nothing.
    line(QStringLiteral(" 　期首X　"), QStringLiteral("　本社 "), 500);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    EXPECT_EQ(balances(QStringLiteral("期首X"), QStringLiteral("本社")),
              (QList<std::optional<qint64>>{500}));
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客マスタ"),
                        QStringLiteral("\"名称\" = '期首X' AND \"グループ名\" = '本社'")),
              1);
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// An opening balance within the limit that carries a later balance past it is refused and the
// registered page kept.
TEST_F(OpeningBalances, an_opening_balance_carrying_a_later_balance_past_the_limit_is_refused) {
    line(A, QString(), 700);
    ASSERT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Done);
    row(A, QString(), QDateTime(kOpening.addDays(3), QTime(9, 0)), 1, 1000, 1700);
    ASSERT_TRUE(maintenance::Clear売上期首Lines(t->WorkDb));
    // The line itself fits, so the check of the page lets it pass. The walk then reaches
    // 9,999,999,000 + 1000 = 10,000,000,000, one more than the limit allows, hence Failed and not
    // Refused.
    line(A, QString(), 9'999'999'000);
    t.messages().shown.clear();
    EXPECT_EQ(Entry売上期首(t.ctx(), kOpening), StepOutcome::Failed);
    // Two messages at least: the one before the last names the target whose balance grew too
    // large.
    ASSERT_GE(texts().size(), 2);
    EXPECT_TRUE(texts()[texts().size() - 2].contains(QStringLiteral("「青木商店」の残高")));
    // 700 and 700 + 1000 = 1700, the balances from before the attempt.
    EXPECT_EQ(balances(A), (QList<std::optional<qint64>>{700, 1700}));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}
