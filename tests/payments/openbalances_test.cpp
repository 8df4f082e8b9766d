/*
 * Checks how open ledger balances become proposed payment lines and how ticked lines are posted.
 * Tests write ledger rows, Read残高 replaces the work table's lines with one per open billing target
 * and returns their number, and ReadPaymentLines fetches them. A test then ticks lines, stores
 * them with setLines and lets Entryマーク伝票 post them back to the ledger. The work tables must exist
 * before any of this, and a ledger consistency check runs after each test, so seeded balances are
 * written as proper running sums.
 */
#include "payments/openbalances.h"

#include <gtest/gtest.h>

#include "paymentfixture.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "support/ledgercheck.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using payments::PostOutcome;

namespace {

// The slip date used for posting. Tests that post seed their opening rows three days earlier, so
// that the payment comes after them in the ledger.
const QDate kDay(2004, 5, 6);

class OpenBalances : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(payments::EnsurePaymentWorkTables(t->WorkDb)); }
    void TearDown() override { EXPECT_TRUE(ledgerConsistent(t.ctx())); }

    // Writes one ledger row with slip number 100. For kinds 21, 23 and 7 the amount goes into the
    // paid column, otherwise into the amount column; nullopt leaves a value unset, which makes a
    // note line. The balance is not worked out here: the caller passes the running value, such as
    // 1000 and then 3000 after a further 2000.
    void row(const QString& bill, const QString& group, const QDateTime& at, int kind,
             std::optional<qint64> amount, std::optional<qint64> balance,
             const QString& customerGroup = QStringLiteral("")) {
        LedgerRow r{.billName = bill, .billGroup = group, .at = at, .slip = 100, .kind = kind};
        if (kind == 21 || kind == 23 || kind == 7) {
            if (amount) r.paid = yen(*amount);
        } else if (amount) {
            r.amount = yen(*amount);
        }
        if (balance) r.balance = yen(*balance);
        addRow(t.ctx(), r);
        // Sets the customer's own group, as opposed to the billing group. It finds the row by
        // last_insert_rowid(), so no other insert on this connection may come between addRow and
        // this statement.
        ASSERT_TRUE(t->DataDb.exec(
            QStringLiteral("UPDATE \"顧客元帳\" SET \"グループ名\" = ? WHERE rowid = "
                           "last_insert_rowid()"),
            {customerGroup}));
    }
    // Message texts in the order shown since the list was last cleared; comparing the whole list
    // also proves that no further message appeared.
    QStringList texts() {
        QStringList out;
        for (const auto& m : t.messages().shown) out << m.text;
        return out;
    }

    TestContext t;
};

}  // namespace

// Six targets are seeded and four proposed: 伊藤 is left out because its latest balance is zero, 木村
// because it has no balance at all. A negative balance counts as open.
TEST_F(OpenBalances, every_target_with_a_balance_other_than_zero_is_proposed_in_name_order) {
    const QDateTime morning(kDay, QTime(9, 0));
    row(QStringLiteral("山田"), QStringLiteral(""), morning, 1, 4000, 4000);
    // Billed to the head office of group 本社 for a customer of group 支店; the latest row
    // is dated after the slip date and gives the balance.
    row(QStringLiteral("佐藤"), QStringLiteral("本社"), morning, 1, 1000, 1000,
        QStringLiteral("本店"));
    row(QStringLiteral("佐藤"), QStringLiteral("本社"), morning.addDays(3), 1, 2000, 3000,
        QStringLiteral("支店"));
    row(QStringLiteral("加藤"), QStringLiteral(""), morning, 0, -5000, -5000);  // overpaid
    row(QStringLiteral("伊藤"), QStringLiteral(""), morning, 1, 1000, 1000);
    row(QStringLiteral("伊藤"), QStringLiteral(""), morning.addDays(1), 21, 1000, 0);  // paid up
    row(QStringLiteral("木村"), QStringLiteral(""), morning, 1, std::nullopt, std::nullopt);
    // The latest of two rows of one moment is the later one in ledger order (slip number).
    row(QStringLiteral("安藤"), QStringLiteral(""), morning, 1, 700, 700);
    // Calls addRow directly because row() fixes the slip number at 100, and here 101 has to break
    // the tie between two rows of the same time: 700 + 100 gives 800.
    addRow(t.ctx(), {.billName = QStringLiteral("安藤"),
                     .at = morning,
                     .slip = 101,
                     .kind = 1,
                     .amount = yen(100),
                     .balance = yen(800)});
    setLines(t.ctx(), {paymentLine(QStringLiteral("消える"), 1)});  // unsaved lines are dropped

    ASSERT_EQ(payments::Read残高(t.ctx()), 4);
    const auto lines = payments::ReadPaymentLines(t->WorkDb).value();
    ASSERT_EQ(lines.size(), 4);
    struct Expected {
        const char16_t* bill;
        const char16_t* billGroup;
        const char16_t* group;
        qint64 amount;
    };
    // Binary order of the names as stored (UTF-8): 佐藤 (E4BD), 加藤 (E58A), 安藤 (E5AE), 山田.
    const Expected expected[] = {{u"佐藤", u"本社", u"支店", 3000},
                                 {u"加藤", u"", u"", -5000},
                                 {u"安藤", u"", u"", 800},
                                 {u"山田", u"", u"", 4000}};
    // The amount is the latest row's balance, not its own amount: 佐藤 gets 3000, not 2000. The
    // customer group comes from that same row, hence 支店 and not 本店.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].請求先名, QString::fromUtf16(expected[i].bill));
        EXPECT_EQ(lines[i].請求先グループ名, QString::fromUtf16(expected[i].billGroup));
        EXPECT_EQ(lines[i].名称, QString::fromUtf16(expected[i].bill));
        EXPECT_EQ(lines[i].グループ名, QString::fromUtf16(expected[i].group));
        EXPECT_EQ(lines[i].入金額, yen(expected[i].amount));
        // The tick starts unset, which posting treats as not marked, so a proposal posts nothing
        // until someone ticks it.
        EXPECT_FALSE(lines[i].チェック.has_value());
        EXPECT_TRUE(lines[i].金種.isNull());
        EXPECT_FALSE(lines[i].値引き.has_value());
    }
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(OpenBalances, a_ledger_without_open_balances_proposes_nothing) {
    row(QStringLiteral("伊藤"), QStringLiteral(""), QDateTime(kDay, QTime(9, 0)), 1, 0, 0);
    // The leftover line must go even when nothing is proposed, or an old entry could pass for an
    // open balance.
    setLines(t.ctx(), {paymentLine(QStringLiteral("消える"), 1)});
    EXPECT_EQ(payments::Read残高(t.ctx()), 0);
    EXPECT_TRUE(payments::ReadPaymentLines(t->WorkDb).value().isEmpty());
}

TEST_F(OpenBalances, marked_posting_posts_only_ticked_lines_without_a_completion_message) {
    row(QStringLiteral("山田"), QStringLiteral(""), QDateTime(kDay.addDays(-3), QTime(9, 0)), 1,
        4000, 4000);
    row(QStringLiteral("伊藤"), QStringLiteral(""), QDateTime(kDay.addDays(-3), QTime(9, 0)), 1,
        1000, 1000);
    ASSERT_EQ(payments::Read残高(t.ctx()), 2);

    // With no tick, posting stops at this one message, asks no question and leaves both proposed
    // lines in the work table for another try.
    EXPECT_EQ(payments::Entryマーク伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::NoMarkedLine);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("マークされた顧客はありません。")});
    EXPECT_EQ(payments::ReadPaymentLines(t->WorkDb).value().size(), 2);

    auto lines = payments::ReadPaymentLines(t->WorkDb).value();
    // Lines come in name order, 伊藤 before 山田, so index 1 is 山田 although it was seeded first.
    lines[1].チェック = true;  // 山田
    setLines(t.ctx(), lines);
    // Drops the earlier notice, so the comparison below sees this run alone: the question, and no
    // completion message after it.
    t.messages().shown.clear();
    EXPECT_EQ(payments::Entryマーク伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::Posted);
    EXPECT_EQ(texts(), QStringList{QStringLiteral(
                           " 04/05/06 のマークされた入金伝票 を登録します。よろしいですか")});
    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].billName, QStringLiteral("山田"));
    EXPECT_EQ(rows[0].kind, 21);
    EXPECT_EQ(rows[0].line, 0);
    EXPECT_TRUE(rows[0].product.isEmpty());
    EXPECT_EQ(rows[0].paid, yen(4000));
    EXPECT_EQ(rows[0].balance, yen(0));
}

TEST_F(OpenBalances, a_ticked_proposal_beside_a_payment_of_the_date_keeps_both) {
    row(QStringLiteral("山田"), QStringLiteral(""), QDateTime(kDay.addDays(-3), QTime(9, 0)), 1,
        4000, 4000);
    // An ordinary posting first: 山田 pays 1000 of 4000, and 伊藤, who owes nothing, pays 10 and so
    // ends up overpaid.
    setLines(t.ctx(), {paymentLine(QStringLiteral("山田"), 1000, QStringLiteral("現金")),
                       paymentLine(QStringLiteral("伊藤"), 10)});
    ASSERT_EQ(payments::Entry入金伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::Posted);
    ASSERT_EQ(payments::Read残高(t.ctx()), 2);  // 山田 3,000 and 伊藤 −10
    auto lines = payments::ReadPaymentLines(t->WorkDb).value();
    // Ticking both also posts the negative line: a payment of −10 against a balance of −10 brings
    // 伊藤 back to zero, just as 3000 does for 山田.
    for (auto& l : lines) l.チェック = true;
    setLines(t.ctx(), lines);
    ASSERT_EQ(payments::Entryマーク伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::Posted);

    const auto rows = paymentRows(t.ctx(), kDay);
    // Two rows from the ordinary posting and two from the marked one. Marked posting adds to the
    // payments of a date and does not replace them.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].line, 2);  // numbered after the date's rows 0 and 1
    EXPECT_EQ(rows[3].line, 3);
    const auto yamada = ledgerRows(t.ctx(), QStringLiteral("山田"));
    EXPECT_EQ(yamada.last().balance, yen(0));
    EXPECT_EQ(ledgerRows(t.ctx(), QStringLiteral("伊藤")).last().balance, yen(0));
}

// The open balance is that of the latest row holding one: a note line after it hides nothing.
// The blank target is proposed under the customer of its latest named row, so ticking every
// line posts (after a question); a blank target that names no customer is not proposed at all.
TEST_F(OpenBalances, a_note_line_hides_no_balance_and_the_blank_target_is_proposed_by_name) {
    const QDateTime morning(kDay.addDays(-3), QTime(9, 0));
    row(QStringLiteral("山田"), QStringLiteral(""), morning, 1, 1000, 1000);
    row(QStringLiteral("山田"), QStringLiteral(""), morning.addDays(1), 1, std::nullopt,
        std::nullopt);
    row(QStringLiteral(""), QStringLiteral(""), morning, 1, 500, 500);
    row(QStringLiteral(""), QStringLiteral(""), morning.addSecs(60), 1, 300, 800);
    // Names only the older of the two blank-target rows. The proposal must therefore take its name
    // from that row but its balance, 500 + 300 = 800, from the newer one.
    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"顧客名\" = '通りがかり' "
                                      "WHERE \"請求先名\" = '' AND \"金額\" = 500")));
    ASSERT_EQ(payments::Read残高(t.ctx()), 2);
    auto lines = payments::ReadPaymentLines(t->WorkDb).value();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].請求先名, QStringLiteral(""));
    EXPECT_EQ(lines[0].名称, QStringLiteral("通りがかり"));
    EXPECT_EQ(lines[0].入金額, yen(800));
    EXPECT_EQ(lines[1].名称, QStringLiteral("山田"));
    EXPECT_EQ(lines[1].入金額, yen(1000));

    for (auto& l : lines) l.チェック = true;
    setLines(t.ctx(), lines);
    t.messages().shown.clear();
    ASSERT_EQ(payments::Entryマーク伝票(t.ctx(), kDay, QStringLiteral("04/05/06")),
              PostOutcome::Posted);
    // Money for no billing target is posted only with a word.
    ASSERT_FALSE(t.messages().shown.isEmpty());
    // Checked as the first message, so this question comes ahead of any other that the posting
    // asks.
    EXPECT_EQ(
        t.messages().shown[0].text,
        QStringLiteral("1 行目の「通りがかり」の入金は請求先のない残高に入ります。よろしいですか"));
    EXPECT_EQ(ledgerRows(t.ctx(), QStringLiteral("")).last().balance, yen(0));
    EXPECT_EQ(ledgerRows(t.ctx(), QStringLiteral("山田")).last().balance, yen(0));

    // Posting brought both targets to zero. Clearing the names and adding 100 a day after the
    // posting opens the blank target again, so the 0 below comes from the missing name and not
    // from a settled balance.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"顧客名\" = NULL WHERE \"請求先名\" = ''")));
    row(QStringLiteral(""), QStringLiteral(""), kDay.addDays(1).startOfDay(), 1, 100, 100);
    ASSERT_EQ(payments::Read残高(t.ctx()), 0);
}
