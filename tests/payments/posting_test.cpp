/*
 * Checks posting, reloading and deleting a day's payment slip against the customer ledger. A test
 * puts lines into the work table with setLines, calls the posting or deleting function, and then
 * compares the returned outcome, the messages shown and the ledger rows. Posted rows carry slip
 * number 9999999 and the time 23:59:59, and the balances of their billing target are recalculated
 * from that moment on. SetUp gives 田中 a sale before and one after that moment, so an error in the
 * recalculation shows in the last balance. TearDown checks the whole ledger after each test,
 * including those where posting is refused or fails.
 */
#include <gtest/gtest.h>

#include "core/messages/showmsg.h"
#include "paymentfixture.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "payments/paymentreadback.h"
#include "platform/db/query.h"
#include "support/filesizelimit.h"
#include "support/ledgercheck.h"
#include "support/testcontext.h"
#include "support/unreadablerow.h"

using namespace rivo;
using namespace rivo::test;
using payments::PostOutcome;

namespace {

const QDate kDay(2004, 5, 6);
// The date as the operator sees it. It is passed separately and appears in the questions.
const QString kDayText = QStringLiteral("04/05/06");
const QString kTanaka = QStringLiteral("田中");

// Without any payment 田中 ends at 23,000, the figure from which most balances below are worked out.
class Posting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(payments::EnsurePaymentWorkTables(t->WorkDb));
        // 20,000 billed on the morning of the day, 3,000 the day after.
        addSale(t.ctx(), kTanaka, QDateTime(kDay, QTime(9, 0)), 20000, 20000, 100);
        addSale(t.ctx(), kTanaka, QDateTime(kDay.addDays(1), QTime(9, 0)), 3000, 23000, 101);
    }
    // Runs after each test, so rows a test adds with a wrong balance must have been put right by
    // the posting.
    void TearDown() override { EXPECT_TRUE(ledgerConsistent(t.ctx())); }

    // Posts whatever the work table holds at that time; call setLines first.
    PostOutcome registerSlip(const QDate& day = kDay) {
        return payments::Entry入金伝票(t.ctx(), day, kDayText);
    }
    // The const_cast lets this const helper reach messages(); the messages are only read.
    QStringList texts() const {
        QStringList out;
        for (const auto& m : const_cast<TestContext&>(t).messages().shown) out << m.text;
        return out;
    }
    // The balance of the target's last ledger row, which includes sales after the payment day. It
    // is empty when the target has no rows.
    std::optional<Money> balanceAfterPayments(const QString& target = kTanaka) {
        const auto rows = ledgerRows(t.ctx(), target);
        return rows.isEmpty() ? std::nullopt : rows.last().balance;
    }

    TestContext t;
};

}  // namespace

TEST_F(Posting, a_payment_and_its_discount_of_one_customer_both_count) {
    setLines(t.ctx(), {paymentLine(kTanaka, 10000, QStringLiteral("現金")),
                       paymentLine(kTanaka, 500, QStringLiteral("入金値引き"), true)});
    EXPECT_EQ(registerSlip(), PostOutcome::Posted);
    // One question before posting and one completion after it.
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[0].text,
              QStringLiteral(" 04/05/06 の入金伝票 を登録します。よろしいですか"));
    EXPECT_EQ(t.messages().shown[1].text, QStringLiteral("データ  入金伝票 を登録しました。"));

    db::Query q = t->DataDb.query(QStringLiteral(
        "SELECT \"伝票番号\", \"日付\", \"伝票区分\", \"行番号\", \"請求先名\", "
        "\"請求先グループ名\", \"顧客名\", \"グループ名\", \"商品名\", \"入金額\", \"金額\", "
        "\"税区分\", \"入力伝票\", \"残高\" FROM \"顧客元帳\" WHERE \"伝票番号\" = 9999999 "
        "ORDER BY \"行番号\""));
    // The columns that differ between the two rows; the rest is checked with the same values for
    // both.
    struct Expected {
        int kind, line;
        const char16_t* product;
        qint64 paid, balance;
    };
    // 20,000 - 10,000 = 10,000 after the payment, then 10,000 - 500 = 9,500 after the discount.
    // Kind 21 is the payment and 23 the discount, and the line numbers count from 0 across both.
    const Expected expected[] = {{21, 0, u"現金", 10000, 10000}, {23, 1, u"入金値引き", 500, 9500}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(testing::Message() << "kind " << e.kind << " line " << e.line);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toLongLong(), 9999999);
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("2004-05-06 23:59:59"));
        EXPECT_EQ(q.value(2).toInt(), e.kind);
        EXPECT_EQ(q.value(3).toInt(), e.line);
        EXPECT_EQ(q.value(4).toString(), kTanaka);
        EXPECT_EQ(q.value(5).toString(), QStringLiteral(""));
        // The empty group is stored as empty text. A NULL would not match a comparison with '' in
        // SQL.
        EXPECT_FALSE(q.value(5).isNull());
        EXPECT_EQ(q.value(6).toString(), kTanaka);
        EXPECT_EQ(q.value(7).toString(), QStringLiteral(""));
        EXPECT_EQ(q.value(8).toString(), QString::fromUtf16(e.product));
        EXPECT_EQ(Money::fromVariant(q.value(9)), yen(e.paid));
        // 金額, 税区分 and 入力伝票 are NULL in payment rows.
        for (int empty : {10, 11, 12}) EXPECT_FALSE(q.value(empty).isValid());
        EXPECT_EQ(Money::fromVariant(q.value(13)), yen(e.balance));
    }
    EXPECT_FALSE(q.next());
    EXPECT_EQ(balanceAfterPayments(), yen(12500));  // the next day's sale moved on as well
}

TEST_F(Posting, registering_a_loaded_date_again_adds_nothing_and_renumbers_in_grid_order) {
    const QString sato = QStringLiteral("佐藤");
    addSale(t.ctx(), sato, QDateTime(kDay, QTime(8, 0)), 4000, 4000, 102);
    setLines(t.ctx(), {paymentLine(kTanaka, 10000, QStringLiteral("現金")),
                       paymentLine(sato, 1000, QStringLiteral("振込")),
                       paymentLine(kTanaka, 500, QStringLiteral("入金値引き"), true)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // Fills the work table from the posted rows, so the second posting sends back exactly what the
    // ledger already holds.
    ASSERT_TRUE(payments::Read入金伝票(t.ctx(), kDay));
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);

    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 3);
    // Read back in line order: 田中 0, 佐藤 1, 田中 2, and stored again as such.
    const QList<QString> names = {kTanaka, sato, kTanaka};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].line, i);
        EXPECT_EQ(rows[i].billName, names[i]);
    }
    // Still 20,000 - 10,500 + 3,000 = 12,500. Had the second posting added its rows to the first,
    // 2,000 would be left.
    EXPECT_EQ(balanceAfterPayments(), yen(12500));
    EXPECT_EQ(balanceAfterPayments(sato), yen(3000));
}

TEST_F(Posting, a_target_posted_again_on_a_new_slip_of_the_date_replaces_its_rows) {
    const QString sato = QStringLiteral("佐藤");
    addSale(t.ctx(), sato, QDateTime(kDay, QTime(8, 0)), 4000, 4000, 102);
    // Neither line names a kind; posting does not need one.
    setLines(t.ctx(), {paymentLine(kTanaka, 10000), paymentLine(sato, 1000)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // A new, empty slip names 田中 alone: 佐藤 is not on it and keeps its row.
    setLines(t.ctx(), {paymentLine(kTanaka, 7000, QStringLiteral("現金"))});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);

    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].billName, kTanaka);
    EXPECT_EQ(rows[0].paid, yen(7000));
    EXPECT_EQ(rows[1].billName, sato);
    // 23,000 - 7,000: the earlier 10,000 is gone from the balance as well.
    EXPECT_EQ(balanceAfterPayments(), yen(16000));
    EXPECT_EQ(balanceAfterPayments(sato), yen(3000));
}

TEST_F(Posting, empty_amounts_are_skipped_and_zero_is_posted) {
    // Gives 田中 a posted row, to show that a line without an amount does not remove it.
    setLines(t.ctx(), {paymentLine(kTanaka, 10000)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    const QString sato = QStringLiteral("佐藤");
    addSale(t.ctx(), sato, QDateTime(kDay, QTime(8, 0)), 4000, 4000, 102);
    // 田中's amount emptied: not posted, its row stays; 佐藤 at 0 takes line number 0.
    setLines(t.ctx(), {paymentLine(kTanaka, std::nullopt), paymentLine(sato, 0)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);

    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 2);
    // Both rows now have line number 0, as numbering counts only the lines posted. paymentRows
    // sorts stably, so the two stay in ledger order.
    EXPECT_EQ(rows[0].billName, kTanaka);
    EXPECT_EQ(rows[0].paid, yen(10000));
    EXPECT_EQ(rows[1].billName, sato);
    EXPECT_EQ(rows[1].line, 0);
    EXPECT_EQ(rows[1].paid, yen(0));
    // A payment of 0 is a real row and leaves the balance at the 4,000 of the sale.
    EXPECT_EQ(rows[1].balance, yen(4000));

    // A payment changed to 0 takes its old amount out of the later balances.
    setLines(t.ctx(), {paymentLine(kTanaka, 0)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // 20,000 - 0 + 3,000: the row is replaced by one of 0, unlike the emptied amount above.
    EXPECT_EQ(balanceAfterPayments(), yen(23000));
}

// Nothing to post is told as such, before any question, and never as registered.
TEST_F(Posting, a_slip_without_amounts_writes_nothing_and_says_so) {
    // An empty grid and a grid whose only line has no amount must end the same way.
    for (const QList<payments::PaymentLine>& lines :
         {QList<payments::PaymentLine>{}, {paymentLine(kTanaka, std::nullopt)}}) {
        setLines(t.ctx(), lines);
        t.messages().shown.clear();
        EXPECT_EQ(registerSlip(), PostOutcome::NoLine);
        EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
        // Exactly one message, so the question was not asked.
        EXPECT_EQ(texts(), QStringList{QString::fromUtf16(payments::kNoPaymentLineText)});
    }
}

TEST_F(Posting, a_line_never_looked_up_takes_its_own_customer_not_the_line_above) {
    // The billing target differs from the customer's name, so the result shows that the master was
    // read and the name was not simply copied.
    addCustomer(t.ctx(), QStringLiteral("鈴木"), QStringLiteral("A"), QStringLiteral("鈴木本社"),
                QStringLiteral("A"));
    // The quote in the name has to survive the lookup in the master.
    addCustomer(t.ctx(), QStringLiteral("O'Brien"), QStringLiteral(""), QStringLiteral("O'Brien"),
                QStringLiteral(""));
    auto unknown = paymentLine(QStringLiteral("鈴木"), 300, {}, false, {}, QStringLiteral("A"));
    unknown.請求先名 = QString();  // typed, never looked up
    unknown.請求先グループ名 = QString();
    // Looked up before the customer entered the master: the target is sought again.
    auto later = paymentLine(QStringLiteral("O'Brien"), 200);
    // Empty but not null stands for a lookup that found nothing; null, as in the line before, for
    // none at all. Posting looks both up.
    later.請求先名 = QStringLiteral("");
    setLines(t.ctx(), {paymentLine(kTanaka, 10000), unknown, later});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);

    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 3);
    // Taking the target of the line above would give 田中 here.
    EXPECT_EQ(rows[1].billName, QStringLiteral("鈴木本社"));
    EXPECT_EQ(rows[1].billGroup, QStringLiteral("A"));
    EXPECT_EQ(rows[2].billName, QStringLiteral("O'Brien"));
    EXPECT_EQ(rows[2].billGroup, QStringLiteral(""));
}

// Money posted to no billing target would be on no invoice: a line whose customer is not in
// the master, or has no billing target there, stops the slip before the question, named.
TEST_F(Posting, a_line_without_a_billing_target_refuses_the_slip_naming_the_line) {
    // One case per refusal: the first customer has no master row, the second has one whose billing
    // name is empty.
    struct Case {
        const char* name;
        const char* bill;  // nullptr: the customer is not in the master
        const char* says;
    } cases[] = {
        {"山本", nullptr,
         "3 行目の顧客「山本」は顧客マスタにありません。顧客マスタにある顧客を選んでください。"},
        {"O'Brien", "",
         "3 行目の顧客「O'Brien」には請求先が登録されていません。顧客情報で請求先を登録して"
         "ください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        if (c.bill) addCustomer(t.ctx(), name, QStringLiteral(""), QString::fromUtf8(c.bill), {});
        t.messages().shown.clear();
        // Both states of an unresolved target must be refused with the same text.
        for (const QString& target : {QString(), QStringLiteral("")}) {
            auto line = paymentLine(name, 500);
            line.請求先名 = target;  // never looked up, or looked up and not found
            setLines(t.ctx(), {paymentLine(kTanaka, 10000), paymentLine(QString(), {}), line});
            EXPECT_EQ(registerSlip(), PostOutcome::UnbilledLine);
        }
        // One message for each of the two targets tried, and no question in between.
        EXPECT_EQ(texts(), QStringList(2, QString::fromUtf8(c.says)));
        EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
    }
}

TEST_F(Posting, an_amount_without_a_customer_name_refuses_the_slip) {
    auto nameless = paymentLine(QString(), 300);
    // paymentLine would pass the null name on as the target; this spells out that no target was
    // looked up.
    nameless.請求先名 = QString();
    setLines(t.ctx(), {paymentLine(kTanaka, 10000), nameless});
    EXPECT_EQ(registerSlip(), PostOutcome::NamelessLine);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("顧客名が指定されていません。確認してください")});
    EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
    // A refusal leaves the work table alone, the valid line included.
    EXPECT_EQ(payments::ReadPaymentLines(t->WorkDb).value().size(),
              2);  // the lines stay to be mended
}

TEST_F(Posting, no_to_the_question_or_no_date_writes_nothing) {
    setLines(t.ctx(), {paymentLine(kTanaka, 10000)});
    // Answers the registration question with No.
    t.messages().answer(false);
    EXPECT_EQ(registerSlip(), PostOutcome::Cancelled);
    // Without a date both functions return before asking, so the message count below stays at the
    // one question already shown.
    EXPECT_EQ(payments::Entry入金伝票(t.ctx(), std::nullopt, {}), PostOutcome::NoDate);
    EXPECT_EQ(payments::Delete入金伝票(t.ctx(), std::nullopt, {}), PostOutcome::NoDate);
    EXPECT_EQ(t.messages().shown.size(), 1);
    EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
}

TEST_F(Posting, a_statement_failing_mid_posting_leaves_the_ledger_as_it_was) {
    setLines(t.ctx(), {paymentLine(kTanaka, 10000)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // Taken after a successful posting, so there are rows that the failing one would replace.
    const auto before = ledgerRows(t.ctx());
    // Refuses the insert for 佐藤 alone. 田中's line, first on the slip, passes the trigger, so its
    // change has to be undone.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"顧客元帳\" WHEN "
                       "NEW.\"顧客名\" = '佐藤' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    t.messages().shown.clear();
    // With the setting on, posting would also add the kind 小切手 to the code list; the count of 0
    // below shows that this is undone too.
    t->settings.AutoEntryPaymentKindSetting = true;
    setLines(t.ctx(), {paymentLine(kTanaka, 8000, QStringLiteral("小切手")),
                       paymentLine(QStringLiteral("佐藤"), 1000)});
    EXPECT_EQ(registerSlip(), PostOutcome::Failed);
    EXPECT_EQ(texts().last(), QStringLiteral("登録できませんでした。データは変更されていません。"));
    EXPECT_EQ(texts().size(), 2);  // the question and the failure, no completion
    const auto after = ledgerRows(t.ctx());
    ASSERT_EQ(after.size(), before.size());
    // Paid amounts and balances are compared row by row, as a half-done replacement could leave
    // the row count unchanged.
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].paid, before[i].paid);
        EXPECT_EQ(after[i].balance, before[i].balance);
    }
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("コードマスタ"), QStringLiteral("\"sname\" = ?"),
                        {QStringLiteral("小切手")}),
              0);

    // The second trigger has the same name, so the first must go before it can be created.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DROP TRIGGER refuse")));
    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON \"顧客元帳\" BEGIN "
                                      "SELECT RAISE(ABORT, 'refused'); END")));
    t.messages().answer(true);  // deleting asks with No as the default
    EXPECT_EQ(payments::Delete入金伝票(t.ctx(), kDay, kDayText), PostOutcome::Failed);
    // Deleting has its own failure text.
    EXPECT_EQ(texts().last(), QStringLiteral("削除できませんでした。データは変更されていません。"));
    EXPECT_EQ(paymentRows(t.ctx(), kDay).size(), 1);
}

// The slip's second line cannot be read: posting the first alone would replace the day's two
// rows by one, and deleting would walk only part of the slip.
TEST_F(Posting, lines_read_short_post_nothing_and_say_so) {
    const QList<payments::PaymentLine> day = {paymentLine(kTanaka, 10000, QStringLiteral("現金")),
                                              paymentLine(kTanaka, 5000, QStringLiteral("振込"))};
    setLines(t.ctx(), day);
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    setLines(t.ctx(), day);
    // Entryマーク伝票 works on marked lines, so all of them are marked to give that step something to
    // post.
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("UPDATE \"w入金伝票\" SET \"チェック\" = 1")));
    makeRowUnreadable(t->WorkDb, QStringLiteral("w入金伝票"), 2);
    // Posting, posting the marked lines and deleting each read the lines anew and must each stop
    // on the short read.
    const std::function<PostOutcome()> steps[] = {
        [&] { return registerSlip(); },
        [&] { return payments::Entryマーク伝票(t.ctx(), kDay, kDayText); },
        [&] {
            t.messages().answer(true);
            return payments::Delete入金伝票(t.ctx(), kDay, kDayText);
        },
    };
    for (const auto& step : steps) {
        t.messages().shown.clear();
        EXPECT_EQ(step(), PostOutcome::Failed);
        // Only the last message is compared, because a step may ask its question before it fails.
        EXPECT_EQ(texts().last(), QString::fromUtf16(core::kReadFailedText));
        EXPECT_EQ(paymentRows(t.ctx(), kDay).size(), 2);
        // Both payments still count: 23,000 - 10,000 - 5,000 = 8,000.
        EXPECT_EQ(balanceAfterPayments(), yen(8000));
    }
}

// A disk that takes no more of the data file is told as lack of room where the data lives.
TEST_F(Posting, a_full_disk_is_told_as_lack_of_room_and_posts_nothing) {
    setLines(t.ctx(), {paymentLine(kTanaka, 10000, QStringLiteral("現金"))});
    {
        // The limit lives only in this block, so the checks below and the ledger check in TearDown
        // run without it.
        test::FileSizeLimit full(4096);
        EXPECT_EQ(registerSlip(), PostOutcome::Failed);
    }
    // The text names the data folder, so the operator knows which disk needs room.
    EXPECT_EQ(texts().last(),
              QStringLiteral("%1 に空きが足りないため、登録できません。空きを作ってから、もう一度"
                             "登録してください。データは変更されていません。")
                  .arg(QDir::toNativeSeparators(QDir::cleanPath(t->paths.DataFolder))));
    EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
}

TEST_F(Posting, payment_kinds_enter_the_code_list_only_while_the_setting_is_on) {
    // One named kind and two entries without a name; the count below takes in only named ones.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES "
                       "('入金金種', '01', '現金'), ('入金金種', '02', NULL), "
                       "('入金金種', '03', NULL)")));
    const auto kindsListed = [&] {
        return countRows(t.ctx(), QStringLiteral("コードマスタ"),
                         QStringLiteral("\"kcode\" = '入金金種' AND \"sname\" IS NOT NULL"));
    };
    t->settings.AutoEntryPaymentKindSetting = false;
    setLines(t.ctx(), {paymentLine(kTanaka, 100, QStringLiteral("小切手"))});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // With the setting off the list stays at 現金, yet the ledger row still carries 小切手 as its
    // product.
    EXPECT_EQ(kindsListed(), 1);
    EXPECT_EQ(paymentRows(t.ctx(), kDay)[0].product, QStringLiteral("小切手"));

    t->settings.AutoEntryPaymentKindSetting = true;
    // Kinds of lines without an amount are registered too.
    setLines(t.ctx(), {paymentLine(kTanaka, 100, QStringLiteral("小切手")),
                       paymentLine(kTanaka, std::nullopt, QStringLiteral("手形"))});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // 現金, 小切手 and 手形. 小切手 was posted once before with the setting off and enters only now.
    EXPECT_EQ(kindsListed(), 3);
}

TEST_F(Posting, deleting_removes_the_dates_payments_of_every_target_and_keeps_slip_payments) {
    const QString sato = QStringLiteral("佐藤");
    addSale(t.ctx(), sato, QDateTime(kDay, QTime(8, 0)), 4000, 4000, 102);
    // A calendar slip's payment at the same moment.
    addRow(t.ctx(), {.billName = sato,
                     .at = QDateTime(kDay, QTime(23, 59, 59)),
                     .slip = 500,
                     .kind = 7,
                     .paid = yen(500),
                     .balance = yen(3500)});
    // 佐藤's balance falls from 4,000 to 3,500 by the calendar slip and to 2,500 by this payment.
    setLines(t.ctx(), {paymentLine(kTanaka, 10000), paymentLine(sato, 1000)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    EXPECT_EQ(balanceAfterPayments(sato), yen(2500));
    // 佐藤's line is removed from the grid before deleting: its balance is walked anyway.
    setLines(t.ctx(), {paymentLine(kTanaka, 10000)});
    t.messages().shown.clear();
    t.messages().answer(true);
    EXPECT_EQ(payments::Delete入金伝票(t.ctx(), kDay, kDayText), PostOutcome::Posted);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("伝票 04/05/06 を削除します。よろしいですか"),
                                    QStringLiteral("データ 入金伝票 を削除しました。")}));
    EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
    // The calendar slip's payment shares the date and time but is of kind 7, and it stays.
    EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳"), QStringLiteral("\"伝票区分\" = 7")),
              1);
    // 4,000 - 500: only the payment of 1,000 is given back.
    EXPECT_EQ(balanceAfterPayments(sato), yen(3500));
    EXPECT_EQ(balanceAfterPayments(), yen(23000));
}

TEST_F(Posting, the_walk_runs_from_the_payment_moment_after_the_days_other_rows) {
    // 田中 has: the day's sale (09:00), a calendar slip's payment at 23:59:59, the payment
    // slip's rows, then the next day's sale.
    addRow(t.ctx(), {.billName = kTanaka,
                     .at = QDateTime(kDay, QTime(23, 59, 59)),
                     .slip = 500,
                     .kind = 7,
                     .paid = yen(2000),
                     .balance = yen(999)});  // stale: rewritten by the walk
    // Two lines of the same customer and amount are two payments; they are not merged.
    setLines(t.ctx(), {paymentLine(kTanaka, 1000), paymentLine(kTanaka, 1000)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    const auto rows = ledgerRows(t.ctx(), kTanaka);
    ASSERT_EQ(rows.size(), 5);
    // The running balance is 20,000, then 18,000 after the calendar slip, 17,000 and 16,000 after
    // the two payments, and 19,000 after the next day's sale of 3,000. The stale 999 plays no
    // part.
    EXPECT_EQ(rows[0].balance, yen(20000));  // before the moment: untouched
    EXPECT_EQ(rows[1].kind, 7);
    EXPECT_EQ(rows[1].balance, yen(18000));
    EXPECT_EQ(rows[2].balance, yen(17000));
    EXPECT_EQ(rows[3].balance, yen(16000));
    EXPECT_EQ(rows[4].balance, yen(19000));
}

TEST_F(Posting, the_walk_starts_from_zero_without_an_earlier_balance) {
    const QString fresh = QStringLiteral("新規");
    // The only earlier row has neither amount nor balance, so the recalculation finds no figure to
    // start from.
    addRow(t.ctx(), {.billName = fresh,
                     .at = QDateTime(kDay.addDays(-1), QTime(9, 0)),
                     .slip = 103,
                     .kind = 1,
                     .amount = std::nullopt,
                     .balance = std::nullopt});
    setLines(t.ctx(), {paymentLine(fresh, 1500)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    // 0 - 1,500: a payment without a sale leaves a negative balance.
    EXPECT_EQ(balanceAfterPayments(fresh), yen(-1500));
}

TEST_F(Posting, a_loaded_date_shows_its_payment_and_discount_lines_and_totals) {
    // A kind 7 payment of the same moment, which the payment slip must not load as its own line.
    addRow(t.ctx(), {.billName = kTanaka,
                     .at = QDateTime(kDay, QTime(23, 59, 59)),
                     .slip = 500,
                     .kind = 7,
                     .paid = yen(2000),
                     .balance = yen(18000)});
    setLines(t.ctx(), {paymentLine(kTanaka, 10000, QStringLiteral("現金")),
                       paymentLine(kTanaka, 500, QStringLiteral("入金値引き"), true),
                       paymentLine(kTanaka, std::nullopt)});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    ASSERT_TRUE(payments::Read入金伝票(t.ctx(), kDay));
    const auto lines = payments::ReadPaymentLines(t->WorkDb).value();
    // The third line had no amount, so it was not posted and does not come back.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0].discount());
    // The discount mark is recovered from the ledger, where it is stored as kind 23.
    EXPECT_TRUE(lines[1].discount());
    EXPECT_EQ(lines[1].金種, QStringLiteral("入金値引き"));
    EXPECT_EQ(lines[1].行番号, 1);
    // Loaded lines come back unmarked, with no value at all.
    EXPECT_FALSE(lines[1].チェック.has_value());
    const payments::PaymentTotals totals = payments::Calc入金伝票(t.ctx());
    EXPECT_EQ(totals.count, 2);
    // The discount adds to the slip's total: 10,000 + 500.
    EXPECT_EQ(totals.total, yen(10500));

    // The next day has a sale but no payments, so loading it replaces the lines with none.
    ASSERT_TRUE(payments::Read入金伝票(t.ctx(), kDay.addDays(1)));
    EXPECT_EQ(payments::Calc入金伝票(t.ctx()).count, 0);
    // Without lines the total is absent, not 0.
    EXPECT_FALSE(payments::Calc入金伝票(t.ctx()).total.has_value());
}

// Payments are whole yen and their sum an amount the ledger holds; a line with an amount
// needs a name, blanks not counting. A refusal names its cause and posts nothing.
TEST_F(Posting, fractions_too_large_sums_and_blank_names_refuse_the_slip) {
    // Takes the amount as text because paymentLine accepts whole yen only. A name of blanks alone
    // loses its target, as if it had never been looked up.
    const auto line = [](const QString& name, const char* amount) {
        auto l = paymentLine(name, 0);
        l.入金額 = Money::parse(QString::fromLatin1(amount));
        if (name.trimmed().isEmpty()) l.請求先名 = QString();
        return l;
    };
    struct Case {
        const char* what;
        QList<payments::PaymentLine> lines;
        PostOutcome outcome;
        const char16_t* told;  // the start of the refusal
    };
    QList<payments::PaymentLine> eleven;
    // Eleven times 999,999,999 is 10,999,999,989; the refusal is about this sum, not about a
    // single line.
    for (int i = 0; i < 11; ++i) eleven << line(kTanaka, "999999999");
    const Case cases[] = {
        {"a fraction of a yen",
         {line(kTanaka, "0.005")},
         PostOutcome::BadAmount,
         u"1 行目の入金額 0.005 に円未満の端数"},
        {"half a yen on the second line",
         {line(kTanaka, "100"), line(kTanaka, "1234.5")},
         PostOutcome::BadAmount,
         u"2 行目の入金額 1234.5 に円未満の端数"},
        {"a sum past the limit", eleven, PostOutcome::BadAmount,
         u"合計金額が大きすぎるため登録できません。入金額の合計 が"},
        {"a name of one full-width blank",
         {line(QStringLiteral("　"), "300")},
         PostOutcome::NamelessLine,
         u"顧客名が指定されていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages().shown.clear();
        // Replaces the lines of the previous case.
        setLines(t.ctx(), c.lines);
        EXPECT_EQ(registerSlip(), c.outcome);
        // The refusal is the only message, so it comes before the question.
        ASSERT_EQ(texts().size(), 1);
        // Compared by its beginning only, as the text goes on after the cause.
        EXPECT_TRUE(texts()[0].startsWith(QString::fromUtf16(c.told))) << texts()[0].toStdString();
        EXPECT_TRUE(paymentRows(t.ctx(), kDay).isEmpty());
    }

    // A whole amount built by the same helper is posted, so the refusals above are not due to how
    // the lines are made.
    t.messages().shown.clear();
    setLines(t.ctx(), {line(kTanaka, "1235")});
    ASSERT_EQ(registerSlip(), PostOutcome::Posted);
    const auto rows = paymentRows(t.ctx(), kDay);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].paid, Money::fromYen(1235));
}
