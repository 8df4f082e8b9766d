/*
 * Checks the bulk deletions, the deletion of one customer and the restore of the hint texts
 * against a small seeded data file. SetUp writes three ledger rows, three customers and a few list
 * entries, so counting rows afterwards tells what was cleared from what was kept. The operator is
 * scripted: answer() queues a reply before the call that asks, and texts() gives the wording
 * shown. Where a refusal is tried it comes first, since the accepted run removes the very rows
 * that prove nothing was touched.
 */
#include "core/counters.h"
#include "maintenance/bulkdeletion.h"
#include "maintenance/hintrestore.h"
#include "maintenancefixture.h"
#include "platform/db/query.h"

using namespace rivo;
using namespace rivo::test;
using maintenance::BulkDeletion;
using maintenance::StepOutcome;

namespace {

const QDateTime kDay(QDate(2004, 2, 1), QTime(10, 0));
const QString A = QStringLiteral("青木");
const QString C = QStringLiteral("千葉");

class Deletions : public MaintenanceTest {
protected:
    void SetUp() override {
        // The statement has no WHERE and relies on the settings row being there already. Slip
        // number 41 makes 42 the next one handed out, and receipt number 7 is later expected to
        // survive a full clearing.
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "UPDATE \"自社情報\" SET \"自社名\" = '青空', \"税率\" = 8, \"税実施\" = "
            "'2014-04-01', \"税率2\" = 10, \"売上伝票番号MAX\" = 41, \"領収証番号max\" = 7")));
        // One code slot has a name and the other is NULL, so blanking the names (1 filled slot
        // becomes 0) can be told apart from removing the slots (2 rows become 0).
        for (const char* sql :
             {"INSERT INTO \"商品マスタ\" (\"名称\") VALUES ('牛乳')",
              "INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES ('単位', "
              "'01', '本'), ('単位', '02', NULL)",
              "INSERT INTO \"売伝備考\" (\"sname\", \"Cnt\") VALUES ('朝', 2)",
              "INSERT INTO \"注文パターン\" (\"顧客名\", \"グループ名\") VALUES ('青木', 'X')"})
            ASSERT_TRUE(t->DataDb.exec(QString::fromUtf8(sql)));
        // A in groups X and Y; C billed to A; A in group Z billed to C.
        customer(A, QStringLiteral("X"), A, QStringLiteral("X"));
        customer(A, QStringLiteral("Y"), A, QStringLiteral("Y"));
        customer(C, QStringLiteral(""), A, QStringLiteral("X"));
        // Kind 1 makes row() write a header with its own slip number for each row, which gives
        // three ledger rows and three headers.
        row(A, QStringLiteral("X"), kDay, 1, 100, 100);
        row(A, QStringLiteral("Y"), kDay, 1, 200, 200);
        // Written as C's own account with balance 300. The update below moves the row to A's group
        // X, where it follows A's 100, hence the balance 100 + 300 = 400.
        row(C, QStringLiteral(""), kDay, 1, 300, 300);
        // C's slip is billed to A: its header names C, its row is billed to A.
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"請求先名\" = ?, "
                                                  "\"請求先グループ名\" = 'X', \"残高\" = 400 "
                                                  "WHERE \"請求先名\" = ?"),
                                   {A, C}));
    }
    // The default condition holds for every row, so leaving it out counts the whole table.
    int count(const char* table, const char* where = "1") {
        return countRows(t.ctx(), QString::fromUtf8(table), QString::fromUtf8(where));
    }
};

}  // namespace

// Rows are chosen by the billed name and headers by the customer name, which is why C loses its
// ledger row but keeps its header. The group plays no part: A goes from both X and Y.
TEST_F(Deletions, one_customer_takes_every_group_and_every_row_billed_to_it) {
    t.messages().shown.clear();
    EXPECT_EQ(maintenance::DelSiteiKokyaku(t.ctx(), QString()), StepOutcome::Refused);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("顧客名が指定されていません。確認してください")});
    answer(false);
    EXPECT_EQ(maintenance::DelSiteiKokyaku(t.ctx(), A), StepOutcome::Declined);
    EXPECT_EQ(count("顧客元帳"), 3);

    answer(true);
    EXPECT_EQ(maintenance::DelSiteiKokyaku(t.ctx(), A), StepOutcome::Done);
    EXPECT_EQ(texts().last(), QStringLiteral("青木の顧客情報、売上伝票、見積書 を削除しました。"));
    EXPECT_EQ(count("顧客マスタ"), 1);      // C stays
    EXPECT_EQ(count("顧客元帳"), 0);        // C's row was billed to A
    EXPECT_EQ(count("顧客元帳ヘッダ"), 1);  // C's header stays
    EXPECT_EQ(count("注文パターン"), 1);
    answer(true);
    // A name that matches nothing is still asked about and reported as done, not refused; only the
    // missing name above is refused.
    EXPECT_EQ(maintenance::DelSiteiKokyaku(t.ctx(), QStringLiteral("無名")), StepOutcome::Done);
    // C's header has no rows left; the check is about the rows that remain.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳ヘッダ\"")));
}

// One deletion and what it must leave. The subject is the part of the messages that differs
// between deletions, and the numbers are the rows expected afterwards. The ledger count serves for
// the headers too and decides the expected slip counter.
struct ButtonCase {
    const char* name;
    BulkDeletion which;
    const char16_t* subject;
    int ledger, customers, products, filledSlots, remarks;
};

class DeletionButton : public Deletions, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DeletionButton, clears_its_portions_and_keeps_the_rest) {
    const ButtonCase& c = GetParam();
    answer(false);
    EXPECT_EQ(maintenance::RunBulkDeletion(t.ctx(), c.which), StepOutcome::Declined);
    EXPECT_EQ(count("顧客元帳"), 3);
    answer(true);
    EXPECT_EQ(maintenance::RunBulkDeletion(t.ctx(), c.which), StepOutcome::Done);
    const QString subject = QString::fromUtf16(c.subject);
    // The last three messages are the question that was declined, the same question accepted, and
    // the completion.
    EXPECT_EQ(texts().mid(texts().size() - 3),
              (QStringList{subject + QStringLiteral(" を削除します。よろしいですか"),
                           subject + QStringLiteral(" を削除します。よろしいですか"),
                           subject + QStringLiteral(" を削除しました。")}));
    EXPECT_EQ(count("顧客元帳"), c.ledger);
    EXPECT_EQ(count("顧客元帳ヘッダ"), c.ledger);
    EXPECT_EQ(count("顧客マスタ"), c.customers);
    EXPECT_EQ(count("商品マスタ"), c.products);
    // Clearing the code lists empties the names inside the slots, so filled slots are counted
    // apart from the slots themselves.
    EXPECT_EQ(count("コードマスタ", "\"sname\" IS NOT NULL"), c.filledSlots);
    EXPECT_EQ(count("コードマスタ"), 2);  // the slots stay
    EXPECT_EQ(count("売伝備考"), c.remarks);
    EXPECT_EQ(count("注文パターン"), 1);
    // Get returns the stored maximum plus one: 41 gives 42 while the slips are kept. Once they are
    // cleared the counter is empty and numbering starts at 1.
    EXPECT_EQ(core::SlipNoCounter(t.ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              c.ledger ? QStringLiteral("42") : QStringLiteral("1"));
}

// The numbers follow the field order: ledger, customers, products, filled slots, remarks. The seed
// is 3, 3, 1, 1, 1, so each zero marks a portion that the deletion clears. The code lists take the
// slip remarks with them, hence their two zeros.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DeletionButton,
    ::testing::Values(
        ButtonCase{"all_slips", BulkDeletion::AllSlips, u"すべての売上伝票", 0, 3, 1, 1, 1},
        ButtonCase{"all_products", BulkDeletion::AllProducts, u"すべての商品情報", 3, 3, 0, 1, 1},
        ButtonCase{"code_lists", BulkDeletion::CodeLists, u"すべてのコード表", 3, 3, 1, 0, 0},
        ButtonCase{"customers_and_slips", BulkDeletion::CustomersAndSlips,
                   u"すべての顧客情報、売上伝票", 0, 0, 1, 1, 1},
        ButtonCase{"everything", BulkDeletion::Everything, u"すべてのデータ", 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Deletions, everything_resets_the_settings_row_but_keeps_tax_rates_and_counters) {
    answer(true);
    ASSERT_EQ(maintenance::RunBulkDeletion(t.ctx(), BulkDeletion::Everything), StepOutcome::Done);
    EXPECT_EQ(count("自社情報"), 1);
    db::Query q = t->DataDb.query(QStringLiteral("SELECT * FROM \"自社情報\""));
    ASSERT_TRUE(q.next());
    // The tax rates, the tax date and the receipt number are the values SetUp wrote; the others
    // are what the reset itself must put in the row.
    const QMap<QString, QVariant> expected = {
        {QStringLiteral("請求書用紙"), QStringLiteral("B-610")},
        {QStringLiteral("売上伝票用紙"), QStringLiteral("D-610")},
        {QStringLiteral("税区分"), QStringLiteral("内税")},
        {QStringLiteral("税端数"), QStringLiteral("切り捨て")},
        {QStringLiteral("税処理"), QStringLiteral("伝票")},
        {QStringLiteral("小数使用"), QStringLiteral("しない")},
        {QStringLiteral("税率"), 8},
        {QStringLiteral("税実施"), QStringLiteral("2014-04-01")},
        {QStringLiteral("税率2"), 10},
        {QStringLiteral("領収証番号max"), 7},
    };
    const QStringList yes = {"顧客登録", "顧客グループ登録", "商品登録", "単位登録",
                             "担当登録", "敬称登録",         "入金金種", "単価数量ゼロ表示",
                             "顧客区分", "商品区分",         "売上実績"};
    // Walking every column of the row means that a column in neither list must be NULL, among them
    // the company name and the slip maximum of 41 that SetUp wrote.
    for (const QString& field : q.fieldNames()) {
        const QVariant v = q.value(field);
        // Compared as text, so the type the database returns for a number or a date does not
        // matter.
        if (expected.contains(field))
            EXPECT_EQ(v.toString(), expected[field].toString()) << field.toStdString();
        else if (yes.contains(field))
            EXPECT_EQ(v.toInt(), 1) << field.toStdString();
        else  // the slip counter was emptied with the slips; the profile and version are gone
            EXPECT_FALSE(v.isValid()) << field.toStdString();
    }
}

TEST_F(Deletions, hints_come_back_as_shipped_and_a_work_file_without_them_changes_nothing) {
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "INSERT INTO \"OrmHint\" (\"FormName\", \"CtlName\", \"Contents\") VALUES ('メモ', "
        "'memo', '牛乳屋さんへ電話')")));
    // Without a WHERE this spoils every hint, the one just added included, so a restore that only
    // filled in missing rows would be noticed.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"OrmHint\" SET \"Contents\" = 'x'")));
    // The work file holds the shipped hints the restore copies from, so its count is the one to
    // expect.
    const int shipped =
        t->WorkDb.scalar(QStringLiteral("SELECT count(*) FROM \"OrmHint\""))->toInt();
    // The single queued refusal is used up by the first call; the second call finds nothing queued
    // and goes ahead.
    answer(false);
    EXPECT_EQ(maintenance::RestoreHints(t.ctx()), StepOutcome::Declined);
    EXPECT_EQ(maintenance::RestoreHints(t.ctx()), StepOutcome::Done);
    EXPECT_EQ(texts().last(), QStringLiteral("ヒントをオリジナルに戻しました。"));
    EXPECT_EQ(count("OrmHint"), shipped);
    EXPECT_EQ(count("OrmHint", "\"FormName\" = 'メモ' OR \"Contents\" = 'x'"), 0);
    EXPECT_EQ(count("OrmHint", "\"FormName\" = 'Hosyu'"), 4);

    // With its source gone the restore must fail without having emptied the hints in the data
    // file.
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DROP TABLE \"OrmHint\"")));
    EXPECT_EQ(maintenance::RestoreHints(t.ctx()), StepOutcome::Failed);
    EXPECT_EQ(count("OrmHint"), shipped);
}
