#include "core/schemaupgrade.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

#include <gtest/gtest.h>

using rivo::test::TestContext;

namespace {

// Turns the fresh data file into an "older version" one: `table` loses `dropped`, rows kept.
void dropFields(rivo::db::Database& db, const QString& table, const QStringList& dropped) {
    for (const QString& f : dropped)
        ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(table, f)))
            << db.lastError().toStdString();
}

}  // namespace

TEST(SchemaUpgrade, adds_exactly_the_missing_fields_and_keeps_existing_values) {
    TestContext t;
    auto& db = t->DataDb;
    db.exec(QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"締日\") VALUES ('甲', '', 20)"));
    dropFields(db, QStringLiteral("顧客マスタ"), {QStringLiteral("曜日指定"), QStringLiteral("Email"),
                                                 QStringLiteral("標準数量")});
    const int before = db.columns(QStringLiteral("顧客マスタ")).size();
    db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = '2.10'"));

    rivo::core::CreateNewTable(t.ctx());

    const auto cols = db.columns(QStringLiteral("顧客マスタ"));
    EXPECT_EQ(cols.size(), before + 3);
    QStringList added;
    for (int i = before; i < cols.size(); ++i) added << cols[i].name;
    EXPECT_EQ(added, (QStringList{QStringLiteral("Email"), QStringLiteral("標準数量"), QStringLiteral("曜日指定")}));
    EXPECT_EQ(cols[before].declaredType, QStringLiteral("VARCHAR(60)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"締日\" FROM \"顧客マスタ\""))->toInt(), 20);
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT \"Email\" FROM \"顧客マスタ\""))->isValid());
    EXPECT_TRUE(db.exec(QStringLiteral("UPDATE \"顧客マスタ\" SET \"Email\" = ''")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(), QStringLiteral("2.28"));
}

TEST(SchemaUpgrade, up_to_date_file_is_not_compared) {
    TestContext t;
    auto& db = t->DataDb;
    dropFields(db, QStringLiteral("商品マスタ"), {QStringLiteral("クイック")});
    rivo::core::CreateNewTable(t.ctx());  // Version already 2.28
    EXPECT_FALSE(db.hasColumn(QStringLiteral("商品マスタ"), QStringLiteral("クイック")));
}

TEST(SchemaUpgrade, settings_table_without_version_or_row_ends_with_one_row) {
    TestContext t;
    auto& db = t->DataDb;
    db.exec(QStringLiteral("DELETE FROM \"自社情報\""));
    dropFields(db, QStringLiteral("自社情報"), {QStringLiteral("Version")});
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""))->toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(), QStringLiteral("2.28"));
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT \"自社名\" FROM \"自社情報\""))->isValid());
}

TEST(SchemaUpgrade, field_differing_only_in_case_counts_as_present) {
    TestContext t;
    auto& db = t->DataDb;
    db.exec(QStringLiteral("ALTER TABLE \"顧客マスタ\" RENAME COLUMN \"Email\" TO \"EMAIL\""));
    db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = NULL"));
    const int before = db.columns(QStringLiteral("顧客マスタ")).size();
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(db.columns(QStringLiteral("顧客マスタ")).size(), before);
}
