#include "core/shippedfiles.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using rivo::test::TestContext;

TEST(ShippedFiles, missing_data_folder_is_laid_out_and_the_program_can_save) {
    TestContext t(false);
    EXPECT_FALSE(QFileInfo::exists(t->paths.DataFolder));
    t->openDatabases();
    // The read-only dictionary is not made up empty: its look-up reports it missing.
    EXPECT_FALSE(QFileInfo::exists(t->paths.PostalDbPath));
    ASSERT_TRUE(t->DataDb.isOpen());
    ASSERT_TRUE(t->WorkDb.isOpen());
    EXPECT_TRUE(t->DataDb.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\") VALUES (?)"),
                               {QStringLiteral("牛乳")}));
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
              QStringLiteral("2.28"));
}

TEST(ShippedFiles, data_file_has_every_table_and_the_catalogue_lists_every_field) {
    TestContext t;
    const QStringList expected = {
        QStringLiteral("自社情報"), QStringLiteral("顧客マスタ"), QStringLiteral("商品マスタ"),
        QStringLiteral("コードマスタ"), QStringLiteral("注文パターン"), QStringLiteral("売伝備考"),
        QStringLiteral("印刷フォーム"), QStringLiteral("OrmHint"), QStringLiteral("商品売上実績"),
        QStringLiteral("顧客元帳"), QStringLiteral("顧客元帳ヘッダ")};
    const QStringList tables = t->DataDb.tables();
    for (const QString& name : expected) EXPECT_TRUE(tables.contains(name)) << name.toStdString();

    int fields = 0;
    for (const QString& table : tables) {
        for (const auto& col : t->DataDb.columns(table)) {
            ++fields;
            const auto n = t->WorkDb.scalar(
                QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\" WHERE \"テーブル名\" = ? "
                               "AND \"フィールド名\" = ?"),
                {table, col.name});
            EXPECT_EQ(n->toInt(), 1) << QString(table + u'.' + col.name).toStdString();
        }
    }
    EXPECT_EQ(t->WorkDb.scalar(QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\""))->toInt(), fields);
    // A few fields whose names and kinds the whole program leans on.
    for (const auto& [table, field] : {std::pair{u"顧客元帳", u"残高"}, {u"顧客元帳ヘッダ", u"入力伝票"},
                                       {u"印刷フォーム", u"電話番号印刷"}, {u"自社情報", u"領収証番号max"}})
        EXPECT_TRUE(t->DataDb.hasColumn(QString::fromUtf16(table), QString::fromUtf16(field)));
    for (const QString& work : {QStringLiteral("専用伝票HELP"), QStringLiteral("専用伝票"),
                                QStringLiteral("OrmHint"), QStringLiteral("更新テーブル名")})
        EXPECT_TRUE(t->WorkDb.hasTable(work)) << work.toStdString();
}

TEST(ShippedFiles, existing_files_are_never_replaced) {
    TestContext t;
    t->DataDb.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\") VALUES ('残す')"));
    t->closeDatabases();
    t->openDatabases();
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"商品マスタ\""))->toInt(), 1);
}
