/*
 * Damages a fresh data file or work file in a chosen way, runs CreateNewTable as a start of the
 * program would, and checks that the schema is whole again while stored rows keep their values.
 * The work file holds a catalogue, テーブル更新情報, with one row per field of the data file. That
 * catalogue has to be complete before a comparison can find what the data file lacks. The upgrade
 * also brings the version in 自社情報 to 2.28.
 */
#include "core/schemaupgrade.h"

#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "support/testcontext.h"

using rivo::test::TestContext;

namespace {

// Turns the fresh data file into an "older version" one: `table` loses `dropped`, rows kept.
void dropFields(rivo::db::Database& db, const QString& table, const QStringList& dropped) {
    // Table and column names cannot be bound as parameters, so they are put into the statement in
    // quotes. A failed ASSERT leaves this helper but not the test that called it.
    for (const QString& f : dropped)
        ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(table, f)))
            << db.lastError().toStdString();
}

bool hasIndex(rivo::db::Database& db, const QString& name) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                    "AND name = ?"),
                     {name})
               ->toInt() == 1;
}

}  // namespace

TEST(SchemaUpgrade, adds_exactly_the_missing_fields_and_keeps_existing_values) {
    TestContext t;
    auto& db = t->DataDb;
    ASSERT_TRUE(db.exec(QStringLiteral(
        "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"締日\") VALUES ('甲', '', 20)")));
    dropFields(db, QStringLiteral("顧客マスタ"),
               {QStringLiteral("曜日指定"), QStringLiteral("Email"), QStringLiteral("標準数量")});
    // Counted after the drop, so that the first field added back will stand at this index.
    const int before = db.columns(QStringLiteral("顧客マスタ")).size();
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = '2.10'")));

    rivo::core::CreateNewTable(t.ctx());

    const auto cols = db.columns(QStringLiteral("顧客マスタ"));
    EXPECT_EQ(cols.size(), before + 3);
    QStringList added;
    // SQLite appends an added column at the end, so the columns from this index on are the new
    // ones. They come as Email, 標準数量, 曜日指定, which is not the order they were dropped in.
    for (int i = before; i < cols.size(); ++i) added << cols[i].name;
    EXPECT_EQ(added, (QStringList{QStringLiteral("Email"), QStringLiteral("標準数量"),
                                  QStringLiteral("曜日指定")}));
    EXPECT_EQ(cols[before].declaredType, QStringLiteral("VARCHAR(60)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"締日\" FROM \"顧客マスタ\""))->toInt(), 20);
    // An added field is null in a row that was there before, and a null reads as an invalid value.
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT \"Email\" FROM \"顧客マスタ\""))->isValid());
    EXPECT_TRUE(db.exec(QStringLiteral("UPDATE \"顧客マスタ\" SET \"Email\" = ''")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
              QStringLiteral("2.28"));
}

// A file that already names this version still gains what it lacks: a later build may have
// added fields and indexes under the same version.
TEST(SchemaUpgrade, a_file_at_this_version_gains_missing_fields_and_indexes) {
    TestContext t;
    auto& db = t->DataDb;
    ASSERT_TRUE(
        db.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\", \"単価\", \"クイック\") "
                               "VALUES ('牛乳', 180, 1)")));
    // SQLite refuses to drop a column that an index uses, so the index has to go before the
    // column.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP INDEX \"ix_product_kana\"")));
    dropFields(db, QStringLiteral("商品マスタ"), {QStringLiteral("ふりがな")});
    ASSERT_TRUE(db.exec(QStringLiteral("DROP INDEX \"ix_ledger_billto_order\"")));
    // Dropping a table takes its indexes with it, which is why ix_order_pattern_key is checked
    // below along with the table.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE \"注文パターン\"")));

    rivo::core::CreateNewTable(t.ctx());

    EXPECT_TRUE(db.hasColumn(QStringLiteral("商品マスタ"), QStringLiteral("ふりがな")));
    // An index can be made only once its columns exist, so the upgrade has to add fields before
    // indexes.
    EXPECT_TRUE(hasIndex(db, QStringLiteral("ix_product_kana")));
    EXPECT_TRUE(hasIndex(db, QStringLiteral("ix_ledger_billto_order")));
    EXPECT_TRUE(db.hasTable(QStringLiteral("注文パターン")));
    EXPECT_TRUE(hasIndex(db, QStringLiteral("ix_order_pattern_key")));
    rivo::db::Query row = db.query(QStringLiteral(
        "SELECT \"名称\", \"単価\", \"クイック\", \"ふりがな\" FROM \"商品マスタ\""));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("牛乳"));
    EXPECT_EQ(row.value(1).toInt(), 180);
    EXPECT_EQ(row.value(2).toInt(), 1);
    EXPECT_FALSE(row.value(3).isValid());
}

// A work file of an earlier build: its catalogue lacks fields shipped since, and it may lack
// a table, a field or an index of its own schema. The data file's field still comes back.
TEST(SchemaUpgrade, an_older_work_file_is_completed_before_the_data_file_is_compared) {
    TestContext t;
    auto& work = t->WorkDb;
    // Without these rows the catalogue does not know 顧客マスタ, so the field dropped from the data
    // file below can be missed unless the catalogue is filled up first.
    ASSERT_TRUE(
        work.exec(QStringLiteral("DELETE FROM \"テーブル更新情報\" "
                                 "WHERE \"テーブル名\" = '顧客マスタ'")));
    dropFields(t->DataDb, QStringLiteral("顧客マスタ"), {QStringLiteral("曜日指定")});
    ASSERT_TRUE(work.exec(QStringLiteral("DROP TABLE \"専用伝票HELP\"")));
    dropFields(work, QStringLiteral("専用伝票"), {QStringLiteral("サイズ")});
    ASSERT_TRUE(work.exec(QStringLiteral("DROP INDEX \"ix_catalogue_table\"")));
    // As an earlier build left it: not marked with what this build ships.
    ASSERT_TRUE(work.exec(QStringLiteral("PRAGMA user_version = 0")));
    // Taken after the delete, so the count should grow by just the rows of 顧客マスタ, one per field,
    // 曜日指定 included.
    const int catalogued =
        work.scalar(QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\""))->toInt();

    rivo::core::CreateNewTable(t.ctx());

    EXPECT_TRUE(t->DataDb.hasColumn(QStringLiteral("顧客マスタ"), QStringLiteral("曜日指定")));
    // Looked for in last place because the field was added back to an existing table.
    EXPECT_EQ(t->DataDb.columns(QStringLiteral("顧客マスタ")).last().declaredType,
              QStringLiteral("VARCHAR(10)"));
    EXPECT_TRUE(work.hasTable(QStringLiteral("専用伝票HELP")));
    EXPECT_TRUE(work.hasColumn(QStringLiteral("専用伝票"), QStringLiteral("サイズ")));
    EXPECT_TRUE(hasIndex(work, QStringLiteral("ix_catalogue_table")));
    EXPECT_EQ(work.scalar(QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\""))->toInt(),
              catalogued + t->DataDb.columns(QStringLiteral("顧客マスタ")).size());
    // A second start adds nothing more.
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(work.scalar(QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\""))->toInt(),
              catalogued + t->DataDb.columns(QStringLiteral("顧客マスタ")).size());
}

TEST(SchemaUpgrade, settings_table_without_version_or_row_ends_with_one_row) {
    TestContext t;
    auto& db = t->DataDb;
    // Together with the next step this leaves neither a row nor a field to hold the version. An
    // UPDATE alone would touch nothing, so the upgrade has to add both the field and a row.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
    dropFields(db, QStringLiteral("自社情報"), {QStringLiteral("Version")});
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""))->toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
              QStringLiteral("2.28"));
    // The added row carries the version, while 自社名 stays null.
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT \"自社名\" FROM \"自社情報\""))->isValid());
}

TEST(SchemaUpgrade, field_differing_only_in_case_counts_as_present) {
    TestContext t;
    auto& db = t->DataDb;
    // SQLite compares column names without regard to case, so adding Email beside EMAIL would fail
    // as a duplicate.
    ASSERT_TRUE(
        db.exec(QStringLiteral("ALTER TABLE \"顧客マスタ\" RENAME COLUMN \"Email\" TO \"EMAIL\"")));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = NULL")));
    const int before = db.columns(QStringLiteral("顧客マスタ")).size();
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(db.columns(QStringLiteral("顧客マスタ")).size(), before);
}

// A start that finds the data file's schema as the last start left it compares nothing; one
// whose file changed since (a backup of an older build put back) compares it in full again.
TEST(SchemaUpgrade, a_data_file_changed_since_the_last_start_is_compared_again) {
    TestContext t;
    // Sets the state that the second start compares with. The drops come after it, so the second
    // start must notice them rather than skip the comparison.
    rivo::core::CreateNewTable(t.ctx());
    dropFields(t->DataDb, QStringLiteral("顧客マスタ"), {QStringLiteral("曜日指定")});
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DROP INDEX \"ix_ledger_opening\"")));
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_TRUE(t->DataDb.hasColumn(QStringLiteral("顧客マスタ"), QStringLiteral("曜日指定")));
    EXPECT_TRUE(hasIndex(t->DataDb, QStringLiteral("ix_ledger_opening")));
}
