/*
 * Checks how the settings row of 自社情報 is read, saved and reset, against a real database.
 * AppSettings is filled by cleared() or read(), changed in memory and written by save(), while
 * ResetSettingsRow rewrites the row directly. The cases look at the stored columns through SQL
 * rather than through AppSettings, so an error made alike in read and save would still show. The
 * slip and receipt counters are also read through core, because they live in the same row and must
 * survive a reset.
 */
#include "settings/appsettings.h"

#include <gtest/gtest.h>

#include "core/companysettings.h"
#include "core/counters.h"
#include "platform/db/query.h"
#include "settings/settingsreset.h"
#include "support/testcontext.h"

using namespace rivo;
using settings::AppSettings;

namespace {

// The column name is put in by arg because SQL binds values, not identifiers. With no WHERE or
// ORDER BY the result is only definite while the table has one row, which is why the resets check
// rows() first. A missing result becomes an invalid QVariant, the same as the Null that the cases
// test with isValid().
QVariant stored(test::TestContext& tc, const QString& field) {
    return tc->DataDb.scalar(QStringLiteral("SELECT \"%1\" FROM \"自社情報\"").arg(field))
        .value_or(QVariant());
}

int rows(test::TestContext& tc) {
    return tc->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"自社情報\""))->toInt();
}

}  // namespace

TEST(AppSettings, empty_table_reads_nothing_and_saving_adds_one_row_of_the_cleared_values) {
    test::TestContext tc;
    // The test database starts with a row, so it has to go before read() can report that there is
    // nothing.
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
    AppSettings v = AppSettings::cleared();
    EXPECT_FALSE(v.read(tc->DataDb));
    ASSERT_TRUE(v.save(tc->DataDb));
    EXPECT_EQ(rows(tc), 1);
    EXPECT_EQ(stored(tc, QStringLiteral("税区分")).toString(), QStringLiteral("外税"));
    EXPECT_EQ(stored(tc, QStringLiteral("小数使用")).toString(), QStringLiteral("しない"));
    EXPECT_EQ(stored(tc, QStringLiteral("売伝行金額端数")).toString(), QStringLiteral("四捨五入"));
    EXPECT_EQ(stored(tc, QStringLiteral("顧客登録")).toInt(), 1);
    EXPECT_EQ(stored(tc, QStringLiteral("顧客クイック")).toInt(), 0);
    // A rate that was never set is stored as Null, not as 0.
    EXPECT_FALSE(stored(tc, QStringLiteral("税率")).isValid());
    EXPECT_FALSE(stored(tc, QStringLiteral("YubinLocalEria")).isValid());
}

TEST(AppSettings, empty_boxes_keep_the_stored_rates_date_and_slip_maximum) {
    test::TestContext tc;
    ASSERT_TRUE(
        tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税率\" = 5, \"税率2\" = 8, "
                                       "\"税実施\" = '1997/04/01', \"売上伝票番号MAX\" = 123")));
    AppSettings v = AppSettings::cleared();
    ASSERT_TRUE(v.read(tc->DataDb));
    EXPECT_EQ(v.税率, 5);
    EXPECT_EQ(v.税実施, QDate(1997, 4, 1));
    // An unset optional means "leave the column alone" for these four fields. Writing Null instead
    // would lose the rates 5 and 8, the date and the counter 123.
    v.税率.reset();
    v.税率2.reset();
    v.税実施.reset();
    v.売上伝票番号MAX.reset();
    ASSERT_TRUE(v.save(tc->DataDb));
    EXPECT_EQ(stored(tc, QStringLiteral("税率")).toInt(), 5);
    EXPECT_EQ(stored(tc, QStringLiteral("税率2")).toInt(), 8);
    EXPECT_EQ(stored(tc, QStringLiteral("税実施")).toString(), QStringLiteral("1997/04/01"));
    EXPECT_EQ(stored(tc, QStringLiteral("売上伝票番号MAX")).toInt(), 123);
}

TEST(AppSettings, slip_maximum_may_be_lowered_and_the_date_is_stored_as_slashed_text) {
    test::TestContext tc;
    ASSERT_TRUE(
        tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = 50")));
    AppSettings v = AppSettings::cleared();
    ASSERT_TRUE(v.read(tc->DataDb));
    v.売上伝票番号MAX = 10;
    v.税実施 = QDate(2019, 10, 1);
    ASSERT_TRUE(v.save(tc->DataDb));
    // The column holds the last number used and Get gives the one after it: 10 was saved over 50,
    // so the next slip is 11 and not 51.
    EXPECT_EQ(core::SlipNoCounter(tc.ctx(), QStringLiteral("売伝番号"), core::CounterOp::Get),
              QStringLiteral("11"));
    EXPECT_EQ(stored(tc, QStringLiteral("税実施")).toString(), QStringLiteral("2019/10/01"));
}

TEST(AppSettings, texts_outside_the_entries_round_trip_and_nulls_read_as_the_table_says) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"商品参照リスト\" = '独自順', \"売上一覧読込順\" = '日付逆順', "
        "\"税区分\" = '内税', \"年号\" = NULL, \"小数使用\" = NULL, \"売伝行金額端数\" = NULL, "
        "\"顧客登録\" = NULL, \"顧客クイック\" = 1")));
    AppSettings v = AppSettings::cleared();
    // Set before the read to show that a Null column replaces what the object held: the result
    // must be 西暦, neither 和暦 nor an empty text.
    v.年号 = QStringLiteral("和暦");
    ASSERT_TRUE(v.read(tc->DataDb));
    EXPECT_EQ(v.商品参照リスト, QStringLiteral("独自順"));
    EXPECT_EQ(v.売上一覧読込順, QStringLiteral("日付逆順"));
    EXPECT_EQ(v.税区分, QStringLiteral("内税"));
    EXPECT_EQ(v.年号, QStringLiteral("西暦"));
    EXPECT_EQ(v.売伝行金額端数, QStringLiteral("四捨五入"));
    // cleared() has this switch on, as the first case shows by the stored 1, so false here can
    // only come from reading the Null.
    EXPECT_FALSE(v.switches.value(QStringLiteral("顧客登録")));
    EXPECT_TRUE(v.switches.value(QStringLiteral("顧客クイック")));
    EXPECT_EQ(v.売上伝票番号MAX, 0);
    ASSERT_TRUE(v.save(tc->DataDb));
    EXPECT_EQ(stored(tc, QStringLiteral("商品参照リスト")).toString(), QStringLiteral("独自順"));
    EXPECT_EQ(stored(tc, QStringLiteral("売上一覧読込順")).toString(), QStringLiteral("日付逆順"));
    // The Null that was read as off is written back as a plain 0.
    EXPECT_EQ(stored(tc, QStringLiteral("顧客登録")).toInt(), 0);
}

TEST(AppSettings, a_failed_save_reports_false_and_keeps_the_row) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税区分\" = '内税'")));
    const QString path = tc->paths.DataDbPath;
    tc->DataDb.close();
    // Reopening the same file read-only makes the writes fail while stored() can still read the
    // row.
    ASSERT_TRUE(tc->DataDb.openReadOnly(path));
    // Never read from the row, so it carries the cleared 外税; a save that slipped through would
    // replace the 内税 checked at the end.
    AppSettings v = AppSettings::cleared();
    EXPECT_FALSE(v.save(tc->DataDb));
    EXPECT_FALSE(settings::ResetSettingsRow(tc->DataDb, settings::ResetKind::Defaults));
    EXPECT_EQ(stored(tc, QStringLiteral("税区分")).toString(), QStringLiteral("内税"));
}

TEST(SettingsReset, writes_the_default_row_and_keeps_rates_date_and_counters) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"自社名\" = '山田商店', \"税率\" = 5, \"税率2\" = 8, "
        "\"税実施\" = '1997/04/01', \"売上伝票番号MAX\" = 77, \"領収証番号max\" = 41, "
        "\"備考登録\" = 1, \"売上一覧用紙\" = 'LC-610', \"小数使用\" = '数量'")));
    ASSERT_TRUE(
        tc->DataDb.exec(QStringLiteral("INSERT INTO \"自社情報\" (\"自社名\") VALUES ('二行目')")));
    // Loads the company name into memory before the reset, so that the last check can tell whether
    // the reset touched the loaded settings as well as the table.
    core::LoadJisyaInfo(tc.ctx());
    const QString nameBefore = tc->settings.CompanyName;
    ASSERT_TRUE(settings::ResetSettingsRow(tc->DataDb, settings::ResetKind::Defaults));
    EXPECT_EQ(rows(tc), 1);
    // Three groups in one list: defaults the reset writes, values it carries over from the old
    // row, and columns it must leave Null, among them 備考登録 and 小数使用, which were filled above.
    const std::pair<const char16_t*, QVariant> expected[] = {
        {u"年号", QStringLiteral("西暦")},
        {u"売上伝票用紙", QStringLiteral("A4白紙")},
        {u"請求書用紙", QStringLiteral("A4白紙")},
        {u"税区分", QStringLiteral("外税")},
        {u"税端数", QStringLiteral("切り捨て")},
        {u"税処理", QStringLiteral("伝票")},
        {u"顧客登録", 1},
        {u"商品登録", 1},
        {u"単位登録", 1},
        {u"担当登録", 1},
        {u"敬称登録", 1},
        {u"単価数量ゼロ表示", 1},
        {u"請求書FAX", 1},
        {u"売伝名称2", 1},
        {u"税率", 5},
        {u"税率2", 8},
        {u"税実施", QStringLiteral("1997/04/01")},
        {u"売上伝票番号MAX", 77},
        {u"領収証番号max", 41},
        {u"自社名", QVariant()},
        {u"備考登録", QVariant()},
        {u"売上一覧用紙", QVariant()},
        {u"小数使用", QVariant()},
        {u"Version", QVariant()},
        {u"顧客クイック", QVariant()},
    };
    // Both sides are compared as text, so an integer 1 matches whatever number type the column
    // returns, and Null compares as an empty text.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(stored(tc, QString::fromUtf16(field)).toString(), value.toString())
            << QString::fromUtf16(field).toStdString();
    EXPECT_EQ(tc->settings.CompanyName, nameBefore);
}

TEST(SettingsReset, profile_delete_leaves_an_empty_name_and_the_counters) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"自社名\" = '山田商店', \"住所\" = '東京', \"税区分\" = '内税', "
        "\"売上伝票番号MAX\" = 77, \"領収証番号max\" = 41")));
    ASSERT_TRUE(settings::ResetSettingsRow(tc->DataDb, settings::ResetKind::EmptyProfile));
    EXPECT_EQ(rows(tc), 1);
    // The name must be an empty text and not Null; comparing whole QVariants keeps the two apart,
    // which toString() would not.
    EXPECT_EQ(stored(tc, QStringLiteral("自社名")), QVariant(QStringLiteral("")));
    EXPECT_FALSE(stored(tc, QStringLiteral("住所")).isValid());
    // The other kind of reset writes 外税 here; this one leaves the column Null.
    EXPECT_FALSE(stored(tc, QStringLiteral("税区分")).isValid());
    EXPECT_EQ(stored(tc, QStringLiteral("売上伝票番号MAX")).toInt(), 77);
    // The stored receipt number 41 is the last one used, so the next is 42.
    EXPECT_EQ(core::ReceiptNoCounter(tc.ctx(), core::CounterOp::Get), QStringLiteral("42"));
}
