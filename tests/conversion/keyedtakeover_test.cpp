/*
 * Converts small source files and compares the stored rows exactly, table by table. Where it
 * matters that a target row already exists, the test inserts it by SQL first. Results are mostly
 * read in rowid order, so an expected list also tells which rows were edited in place and which
 * were appended. Many tests convert the same file twice: the second run must find its rows again
 * by key and leave the same result.
 */
#include "conversion/keyedtakeover.h"

#include "conversionfixture.h"
#include "maintenance/balancerecalc.h"
#include "support/ledgercheck.h"

namespace rivo::test {
namespace {

using conversion::ConversionOutcome;
using conversion::Predecessor;

// The values passed for a ledger row must come in this order; the line helpers below fill in 伝票区分
// and 行番号 as 1.
const QStringList kLedgerFields = {qs(u"顧客コード"), qs(u"日付"),   qs(u"伝票番号"),
                                   qs(u"伝票区分"),   qs(u"行番号"), qs(u"商品名"),
                                   qs(u"金額"),       qs(u"残高")};

TEST_F(ConversionTest, settings_are_mapped_and_the_slip_counter_only_rises) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = 500, \"税率\" = 8")));
    old().row(qs(u"自社情報"),
              {qs(u"顧客名"), qs(u"名称2"), qs(u"住所1"), qs(u"税率"), qs(u"税実施"),
               qs(u"売上伝票番号MAX"), qs(u"顧客区分"), qs(u"入金値引")},
              {qs(u"ｵﾙﾑ商店"), qs(u"二行目"), qs(u"東京都"), null(), qs(u"1997-04-01 00:00:00"),
               120, 1, 1});
    // Only the first source row counts, so this name must not turn up in the result.
    old().row(qs(u"自社情報"), {qs(u"顧客名")}, {qs(u"二行目の行は読まない")});
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    const auto settings =
        rows(qs(u"自社情報"), qs(u"\"自社名\", \"自社名2\", \"住所\", \"税率\", \"税実施\", "
                                 u"\"売上伝票番号MAX\", \"顧客区分\", \"入金値引\""));
    ASSERT_EQ(settings.size(), 1);
    // The Null tax rate overwrites the stored 8, the time is cut from the date, and 顧客区分 stays
    // Null although the source has 1. The counter keeps the larger value: 500 against 120 gives
    // 500, and 50 against 120 in the second run gives 120.
    EXPECT_EQ(settings[0], (QVariantList{qs(u"ｵﾙﾑ商店"), qs(u"二行目"), qs(u"東京都"), null(),
                                         qs(u"1997-04-01"), 500, null(), 1}));
    // A higher counter is taken over.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = 50")));
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(scalar(qs(u"SELECT \"売上伝票番号MAX\" FROM \"自社情報\"")), 120);
}

TEST_F(ConversionTest, settings_without_a_target_row_add_one_and_an_empty_source_writes_nothing) {
    // The source table exists but has no row: the stored settings must stay as they are, not be
    // blanked.
    old().table(qs(u"自社情報"));
    const auto before = rows(qs(u"自社情報"));
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"自社情報")), before);
    // With no target row to edit, the run has to add one. Columns the source doesn't supply, such
    // as Version here, stay Null.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
    old().row(qs(u"自社情報"), {qs(u"顧客名")}, {qs(u"新")});
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"自社情報"), qs(u"\"自社名\", \"Version\"")),
              (QList<QVariantList>{{qs(u"新"), null()}}));
}

TEST_F(ConversionTest, customers_match_by_name_the_later_code_wins_and_quotes_are_plain_text) {
    // Two customers share the name and differ in group. The source row may touch only the one with
    // the empty group; the quotes in the name would break a statement or a match that did not
    // treat them as plain text.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"住所1\") VALUES "
                       "('O''Hara \"商店\"', '東', 'group'), ('O''Hara \"商店\"', '', 'plain')")));
    const QStringList f = {qs(u"code"), qs(u"名称"), qs(u"住所1")};
    // Stored before code 1 on purpose: rows are taken in order of code, so code 2 is written last
    // and "later" wins over "earlier".
    old().row(qs(u"顧客マスタ"), f, {2, qs(u"O'Hara \"商店\""), qs(u"later")});
    old().row(qs(u"顧客マスタ"), f, {1, qs(u"O'Hara \"商店\""), qs(u"earlier")});
    old().row(qs(u"顧客マスタ"), f, {3, qs(u"新規"), qs(u"new")});
    old().row(qs(u"顧客マスタ"), f, {4, null(), qs(u"no name")});
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    // The group customer is untouched. The edited row keeps its Null 請求先グループ名 while the added one
    // gets an empty text, and the source row without a name leaves nothing behind. Two runs still
    // give three rows.
    EXPECT_EQ(
        rows(qs(u"顧客マスタ"),
             qs(u"\"名称\", \"グループ名\", \"住所1\", \"請求先名\", \"請求先グループ名\", "
                u"\"クイック\"")),
        (QList<QVariantList>{
            {qs(u"O'Hara \"商店\""), qs(u"東"), qs(u"group"), null(), null(), null()},
            {qs(u"O'Hara \"商店\""), qs(u""), qs(u"later"), qs(u"O'Hara \"商店\""), null(), 1},
            {qs(u"新規"), qs(u""), qs(u"new"), qs(u"新規"), qs(u""), 1}}));
}

TEST_F(ConversionTest, products_and_code_lists_follow_their_keys) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\", \"単価\") VALUES ('手入力', 10);")));
    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("INSERT INTO \"コードマスタ\" VALUES ('単位', '01', '本')")));
    const QStringList f = {qs(u"code"), qs(u"名称"), qs(u"単価")};
    // The price is held as text and must arrive as the number 120.5.
    old().row(qs(u"商品マスタ"), f, {7, qs(u"牛乳"), qs(u"120.5")});
    old().row(qs(u"商品マスタ"), f, {8, qs(u"手入力"), 99});  // a name another product holds
    old().row(qs(u"商品マスタ"), f, {9, null(), 1});
    old().row(qs(u"コードマスタ"), {qs(u"kcode"), qs(u"code"), qs(u"sname")},
              {qs(u"単位"), qs(u"01"), null()});
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    // The product typed in by hand keeps its price of 10 and its Null code, since source row 8 is
    // left out for its name and row 9 for having none. 売上回数 stays 1 after two runs, so it is not
    // counted up.
    EXPECT_EQ(
        rows(qs(u"商品マスタ"), qs(u"\"名称\", \"code\", \"単価\", \"売上回数\", \"クイック\"")),
        (QList<QVariantList>{{qs(u"手入力"), null(), 10, null(), null()},
                             {qs(u"牛乳"), 7, 120.5, 1, 1}}));
    // The code row matches on 単位 and 01 and is overwritten, so the Null name replaces 本.
    EXPECT_EQ(rows(qs(u"コードマスタ")), (QList<QVariantList>{{qs(u"単位"), qs(u"01"), null()}}));
}

TEST_F(ConversionTest, headers_overwrite_by_slip_number_and_keep_what_they_do_not_map) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"入力伝票\", \"名称\") "
                       "VALUES (5, 'U', '旧')")));
    const QStringList f = {qs(u"伝票番号"), qs(u"日付"), qs(u"名称"), qs(u"金額"), qs(u"見積番号")};
    old().row(qs(u"顧客元帳ヘッダ"), f, {5, qs(u"2004/05/06 00:00:00"), qs(u"山田"), 1000, 3});
    old().row(qs(u"顧客元帳ヘッダ"), f, {6, qs(u"2004-05-07"), null(), qs(u"abc"), 4});
    old().row(qs(u"顧客元帳ヘッダ"), f, {null(), qs(u"2004-05-07"), qs(u"番号なし"), 1, 1});
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    // Slip 5 is edited: its U and its Null group survive, and the customer name also goes to 請求先名.
    // Slip 6 is added, with an empty group and a Null amount because abc is no number. The
    // estimate numbers 3 and 4 are not taken over, and the row without a slip number is left out.
    EXPECT_EQ(
        rows(qs(u"顧客元帳ヘッダ"),
             qs(u"\"伝票番号\", \"日付\", \"入力伝票\", \"名称\", \"請求先名\", "
                u"\"グループ名\", \"金額\", \"見積番号\", \"クイック\"")),
        (QList<QVariantList>{
            {5, qs(u"2004-05-06"), qs(u"U"), qs(u"山田"), qs(u"山田"), null(), 1000, null(), 1},
            {6, qs(u"2004-05-07"), null(), null(), null(), qs(u""), null(), null(), 1}}));
}

TEST_F(ConversionTest, ledger_rows_resolve_customer_codes_and_a_second_run_changes_nothing) {
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {1, qs(u"山田")});
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {2, qs(u"山田")});
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {3, null()});
    const auto line = [&](QVariant code, QVariant date, QVariant slip, QVariant amount,
                          QVariant balance = 0) {
        old().row(qs(u"顧客元帳"), kLedgerFields,
                  {code, date, slip, 1, 1, qs(u"牛乳"), amount, balance});
    };
    // Once its date is normalised this row has the same key as the next one, because codes 1 and 2
    // both resolve to 山田. The two become one row, with amount 200 rather than 300.
    line(1, qs(u"2004/05/06 10:20:30"), 10, 100);         // a date held as text
    line(2, qs(u"2004-05-06 10:20:30"), 10, 200);         // same key under the other code: wins
    line(9, qs(u"2004-05-07 00:00:00"), 11, 300);         // no such customer
    line(3, qs(u"2004-05-08 00:00:00"), 12, 400);         // a customer without a name
    line(1, qs(u"2004-05-09 00:00:00"), 13, qs(u"abc"));  // not an amount: left out
    line(1, qs(u"not a date"), 14, 1);                    // no date: the row is left out
    line(1, qs(u"2004-05-09 00:00:00"), null(), 1);       // no slip number: left out
    // Headers exist for just the four slips whose ledger rows are kept; slip 14 and the row
    // without a number get none.
    for (int slip = 10; slip <= 13; ++slip)
        old().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"日付")}, {slip, qs(u"2004-05-06")});
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    const auto first = rows(qs(u"顧客元帳"));
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"顧客元帳")), first);
    // Rows whose customer can't be resolved are kept under empty names. For slip 13 only the
    // unreadable amount is dropped: the row itself stays, with Null.
    EXPECT_EQ(
        rows(qs(u"顧客元帳"),
             qs(u"\"請求先名\", \"請求先グループ名\", \"顧客名\", \"グループ名\", \"日付\", "
                u"\"伝票番号\", \"金額\""),
             qs(u"\"伝票番号\"")),
        (QList<QVariantList>{
            {qs(u"山田"), qs(u""), qs(u"山田"), qs(u""), qs(u"2004-05-06 10:20:30"), 10, 200},
            {qs(u""), qs(u""), qs(u""), qs(u""), qs(u"2004-05-07 00:00:00"), 11, 300},
            {qs(u""), qs(u""), qs(u""), qs(u""), qs(u"2004-05-08 00:00:00"), 12, 400},
            {qs(u"山田"), qs(u""), qs(u"山田"), qs(u""), qs(u"2004-05-09 00:00:00"), 13, null()}}));
    // After the recalculation every balance follows from a walk of its target.
    t.messages().answer(true);
    EXPECT_EQ(maintenance::ExecRecalc残高(t.ctx(), {}), maintenance::StepOutcome::Done);
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

TEST_F(ConversionTest, rows_of_one_key_write_one_row_and_only_the_first_stored_row_is_edited) {
    // Two stored rows with the same key, told apart by their amounts 1 and 2.
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
                       "\"伝票番号\", \"伝票区分\", \"行番号\", \"商品名\", \"金額\") VALUES "
                       "('山田', '', '2004-05-07 00:00:00', 11, 1, 1, '旧', 1), "
                       "('山田', '', '2004-05-07 00:00:00', 11, 1, 1, '旧', 2)")));
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {1, qs(u"山田")});
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {2, qs(u"山田")});
    const auto line = [&](int code, const char16_t* date, int slip, QVariant name, QVariant amount,
                          QVariant balance) {
        old().row(qs(u"顧客元帳"), kLedgerFields,
                  {code, qs(date), slip, 1, 1, name, amount, balance});
    };
    line(1, u"2004-05-06 00:00:00", 10, qs(u"牛乳"), 100, 0);
    line(1, u"2004-05-07 00:00:00", 11, qs(u"パン"), 50, 0);
    // Read after the rows of customer 1: the same key as slip 10, its amount no amount.
    line(2, u"2004-05-06 00:00:00", 10, null(), qs(u"abc"), 5);
    // Has the earliest date but belongs to customer 2, so it is added after the rows of customer 1
    // and stands last.
    line(2, u"2004-05-01 00:00:00", 12, qs(u"卵"), 30, 0);
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    // The first slip 11 row is edited, the second keeps 旧 and 2. For slip 10 the later source row
    // overwrites the name with Null and the balance with 5, but its unreadable amount leaves the
    // 100 written just before.
    const QList<QVariantList> expected = {{11, qs(u"パン"), 50, 0},
                                          {11, qs(u"旧"), 2, null()},
                                          {10, null(), 100, 5},
                                          {12, qs(u"卵"), 30, 0}};
    const QString fields = qs(u"\"伝票番号\", \"商品名\", \"金額\", \"残高\"");
    EXPECT_EQ(rows(qs(u"顧客元帳"), fields), expected);
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"顧客元帳"), fields), expected);
}

// A Null code is looked up as "" but written as Null: the row never finds itself again.
TEST_F(ConversionTest, code_rows_without_a_code_are_each_added) {
    const QStringList f = {qs(u"kcode"), qs(u"code"), qs(u"sname")};
    old().row(qs(u"コードマスタ"), f, {qs(u"単位"), null(), qs(u"x")});
    old().row(qs(u"コードマスタ"), f, {qs(u"単位"), null(), qs(u"y")});
    old().row(qs(u"コードマスタ"), f, {qs(u"単位"), qs(u"01"), qs(u"z")});
    // One run only: a second would add x and y once more, while the row with code 01 would be
    // found and edited.
    EXPECT_EQ(run(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"コードマスタ")), (QList<QVariantList>{{qs(u"単位"), null(), qs(u"x")},
                                                              {qs(u"単位"), null(), qs(u"y")},
                                                              {qs(u"単位"), qs(u"01"), qs(u"z")}}));
}

TEST_F(ConversionTest, a_refused_row_is_left_out_and_a_lost_transaction_undoes_the_run) {
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {1, qs(u"山田")});
    for (int slip : {10, 11, 12})
        old().row(qs(u"顧客元帳"), kLedgerFields,
                  {1, qs(u"2004-05-06 00:00:00"), slip, 1, 1, qs(u"牛乳"), slip, 0});
    old().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称")}, {10, qs(u"山田")});
    // Replaces the trigger that refuses slip 11. In SQLite, RAISE(ABORT) undoes the failing
    // statement and leaves the transaction open, while RAISE(ROLLBACK) ends the whole transaction.
    const auto refuse = [&](const char* how) {
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.\"refuse\"")));
        ASSERT_TRUE(
            t->DataDb.exec(QStringLiteral("CREATE TEMP TRIGGER \"refuse\" BEFORE INSERT ON "
                                          "\"顧客元帳\" WHEN NEW.\"伝票番号\" = 11 BEGIN SELECT "
                                          "RAISE(%1, 'refused'); END")
                               .arg(QLatin1String(how))));
    };
    refuse("ABORT");
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"伝票番号\"")), (QList<QVariantList>{{10}, {12}}));
    // Both tables are emptied so that the checks after the second run can't be met or spoiled by
    // rows of the first.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\"")));
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳ヘッダ\"")));
    refuse("ROLLBACK");
    // Slip 10 went in before the refusal at 11, but its transaction is gone. The run must report
    // Failed and must not carry on with slip 12 outside a transaction.
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Failed);
    EXPECT_TRUE(rows(qs(u"顧客元帳")).isEmpty());
    EXPECT_TRUE(rows(qs(u"顧客元帳ヘッダ")).isEmpty());
}

TEST_F(ConversionTest, sales_record_counts_are_overwritten_not_summed) {
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {1, qs(u"山田")});
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {2, qs(u"山田")});
    const QStringList f = {qs(u"kcode"), qs(u"code"), qs(u"名称"), qs(u"回数")};
    // Customers 1 and 2 share a name, so their counts fall on one row. Taken in order of customer
    // code, 3 is written first and 5 replaces it; a sum would give 8. Customer 4 is unknown and is
    // stored under the empty name.
    old().row(qs(u"商品売上実績"), f, {2, 7, qs(u"牛乳"), 5});
    old().row(qs(u"商品売上実績"), f, {1, 7, qs(u"牛乳"), 3});
    old().row(qs(u"商品売上実績"), f, {4, 7, qs(u"牛乳"), 1});
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(run(Predecessor::Orma), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"商品売上実績"), qs(u"\"顧客名称\", \"code\", \"回数\"")),
              (QList<QVariantList>{{qs(u"山田"), 7, 5}, {qs(u""), 7, 1}}));
}

TEST_F(ConversionTest, missing_and_empty_tables_leave_the_other_steps_running) {
    old().table(qs(u"顧客元帳"));
    ASSERT_TRUE(old().db().exec(
        QStringLiteral("CREATE TABLE \"商品マスタ\" (\"名称\" VARCHAR(50))")));  // no code
    old().row(qs(u"コードマスタ"), {qs(u"kcode"), qs(u"code"), qs(u"sname")},
              {qs(u"担当"), qs(u"01"), qs(u"佐藤")});
    QStringList names;
    conversion::ConversionView view;
    view.rowName = [&](const QString& n) { names.append(n); };
    // The converter is called directly to pass a view, so the builder has to be dropped here as
    // run() would do.
    m_old.reset();
    EXPECT_EQ(conversion::ConvertOrma(t.ctx(), oldPath(), view), ConversionOutcome::Finished);
    // A name is reported per row handled. The empty ledger and the 商品マスタ without a code column
    // report none, and neither stops コードマスタ from being taken over.
    EXPECT_EQ(names, QStringList{qs(u"佐藤")});
    EXPECT_TRUE(rows(qs(u"商品マスタ")).isEmpty());
    EXPECT_EQ(rows(qs(u"コードマスタ")).size(), 1);
}

}  // namespace
}  // namespace rivo::test
