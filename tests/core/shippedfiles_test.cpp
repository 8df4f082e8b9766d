/*
 * Checks what openDatabases lays out when the data folder is missing, and that it leaves existing
 * files as they are. TestContext t(false) starts without the folder, and openDatabases then makes
 * the files with their starting content; a plain TestContext is a blank shop whose files are there
 * already. A new file therefore has a tax rate, switches and code lists, while an existing one
 * keeps its blanks through a reopening and CreateNewTable.
 */
#include "core/shippedfiles.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/codelists/autoentrycode.h"
#include "core/codelists/readcodelist.h"
#include "core/companysettings.h"
#include "core/schemaupgrade.h"
#include "core/taxrate.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

using rivo::test::TestContext;

TEST(ShippedFiles, missing_data_folder_is_laid_out_and_the_program_can_save) {
    TestContext t(false);
    // Guards the test itself: were the folder there already, nothing below would show that
    // openDatabases made it.
    EXPECT_FALSE(QFileInfo::exists(t->paths.DataFolder));
    t->openDatabases();
    // The read-only dictionary is not made up empty: its look-up reports it missing.
    EXPECT_FALSE(QFileInfo::exists(t->paths.PostalDbPath));
    ASSERT_TRUE(t->DataDb.isOpen());
    ASSERT_TRUE(t->WorkDb.isOpen());
    EXPECT_TRUE(t->DataDb.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\") VALUES (?)"),
                               {QStringLiteral("牛乳")}));
    // The version is there without a call to CreateNewTable, so it comes with the file as laid
    // out.
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
              QStringLiteral("2.28"));
}

TEST(ShippedFiles, data_file_has_every_table_and_the_catalogue_lists_every_field) {
    TestContext t;
    const QStringList expected = {QStringLiteral("自社情報"),      QStringLiteral("顧客マスタ"),
                                  QStringLiteral("商品マスタ"),    QStringLiteral("コードマスタ"),
                                  QStringLiteral("注文パターン"),  QStringLiteral("売伝備考"),
                                  QStringLiteral("印刷フォーム"),  QStringLiteral("OrmHint"),
                                  QStringLiteral("商品売上実績"),  QStringLiteral("顧客元帳"),
                                  QStringLiteral("顧客元帳ヘッダ")};
    const QStringList tables = t->DataDb.tables();
    for (const QString& name : expected) EXPECT_TRUE(tables.contains(name)) << name.toStdString();

    // Counts the fields of the data file while each is looked up in the work file's catalogue.
    // Exactly one row is right: 0 means the field was left out, 2 that it was entered twice.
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
    // With one row proven for each field, equal totals leave no room for a stray one: an entry for
    // a field that does not exist would make the count fields + 1.
    EXPECT_EQ(
        t->WorkDb.scalar(QStringLiteral("SELECT count(*) FROM \"テーブル更新情報\""))->toInt(),
        fields);
    // A few fields whose names and kinds the whole program leans on.
    for (const auto& [table, field] : {std::pair{u"顧客元帳", u"残高"},
                                       {u"顧客元帳ヘッダ", u"入力伝票"},
                                       {u"印刷フォーム", u"電話番号印刷"},
                                       {u"自社情報", u"領収証番号max"}})
        EXPECT_TRUE(t->DataDb.hasColumn(QString::fromUtf16(table), QString::fromUtf16(field)));
    for (const QString& work : {QStringLiteral("専用伝票HELP"), QStringLiteral("専用伝票"),
                                QStringLiteral("OrmHint"), QStringLiteral("更新テーブル名")})
        EXPECT_TRUE(t->WorkDb.hasTable(work)) << work.toStdString();
}

TEST(ShippedFiles, existing_files_are_never_replaced) {
    TestContext t;
    ASSERT_TRUE(
        t->DataDb.exec(QStringLiteral("INSERT INTO \"商品マスタ\" (\"名称\") VALUES ('残す')")));
    // Opening is when files are laid out, so closing and opening again is what could put a fresh
    // file over this one. The row inserted above must still be there, and alone.
    t->closeDatabases();
    t->openDatabases();
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"商品マスタ\""))->toInt(), 1);
}

// A new shop can start at once: its tax, its registration switches and the honorifics and
// units most shops use are there, and every code list has free slots to grow into.
TEST(ShippedFiles, a_new_data_file_holds_the_settings_and_code_lists_a_shop_starts_with) {
    TestContext t(false);
    t->openDatabases();
    rivo::core::CreateNewTable(t.ctx());
    // Fills t->settings, which s refers to, so it has to run before the switches are read.
    rivo::core::LoadJisyaInfo(t.ctx());
    const rivo::core::CompanySettings& s = t->settings;
    // The rate depends on the day: 800 hundredths of a percent, or 8 %, on the eve of the day held
    // in 税実施, and 1000, or 10 %, from that day.
    EXPECT_EQ(rivo::core::GetTaxRate(t.ctx(), QDate(2019, 9, 30)).hundredthsOfPercent(), 800);
    EXPECT_EQ(rivo::core::GetTaxRate(t.ctx(), QDate(2019, 10, 1)).hundredthsOfPercent(), 1000);
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT \"税実施\" FROM \"自社情報\""))->toString(),
              QStringLiteral("2019-10-01"));
    for (bool on : {s.AutoEntryCustomer, s.AutoEntryProduct, s.AutoEntryStaff, s.AutoEntryUnit,
                    s.AutoEntryHonorific, s.AutoEntryProductClass, s.AutoEntryCustomerClass})
        EXPECT_TRUE(on);
    EXPECT_EQ(rivo::core::ReadCodeList(t->DataDb, QStringLiteral("敬称")),
              (QStringList{QStringLiteral("様"), QStringLiteral("御中"), QStringLiteral("殿")}));
    EXPECT_EQ(rivo::core::ReadCodeList(t->DataDb, QStringLiteral("単位")),
              (QStringList{QStringLiteral("個"), QStringLiteral("本"), QStringLiteral("箱"),
                           QStringLiteral("式"), QStringLiteral("kg")}));
    // Counts codes, not names: 担当 has 99 numbered slots from the start.
    EXPECT_EQ(t->DataDb
                  .scalar(QStringLiteral("SELECT count(DISTINCT \"code\") FROM "
                                         "\"コードマスタ\" WHERE \"kcode\" = '担当'"))
                  ->toInt(),
              99);
    // Typed values reach their lists.
    EXPECT_TRUE(rivo::core::AutoEntryCode(t.ctx(), QStringLiteral("単位"), QStringLiteral("袋")));
    // A new value joins the end of the units in use, after kg.
    EXPECT_EQ(rivo::core::ReadCodeList(t->DataDb, QStringLiteral("単位")).last(),
              QStringLiteral("袋"));
    EXPECT_TRUE(rivo::core::AutoEntryCode(t.ctx(), QStringLiteral("担当"), QStringLiteral("佐藤")));
    // The name takes the first slot, 01, rather than a new code after 99.
    EXPECT_EQ(t->DataDb
                  .scalar(QStringLiteral("SELECT \"code\" FROM \"コードマスタ\" "
                                         "WHERE \"sname\" = '佐藤'"))
                  ->toString(),
              QStringLiteral("01"));
}

// The starting content belongs to a new file only: an existing file's rows stay as they are.
TEST(ShippedFiles, an_existing_file_never_takes_the_starting_content) {
    TestContext t;  // a blank shop: its settings row holds only the version
    // Sets a rate that differs from the 8 % and 10 % of a new file, so that starting content
    // written over this row would show. The fields left null must stay null for the same reason.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税率\" = 5")));
    t->closeDatabases();
    t->openDatabases();
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT \"税率\" FROM \"自社情報\""))->toInt(), 5);
    EXPECT_FALSE(
        t->DataDb.scalar(QStringLiteral("SELECT \"税実施\" FROM \"自社情報\""))->isValid());
    EXPECT_FALSE(
        t->DataDb.scalar(QStringLiteral("SELECT \"顧客登録\" FROM \"自社情報\""))->isValid());
    // A new file has 99 codes for 担当 alone, so 0 rows shows that no code list was added here.
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"コードマスタ\""))->toInt(),
              0);
}
