/*
 * Checks how LoadJisyaInfo turns the row of 自社情報 into the settings in memory, with Null fields,
 * dropped columns, no row and no table. The tests change the table by SQL and then call the
 * loader, since the settings do not follow the table by themselves. What memory held before a load
 * matters, because some fields return to a default while others keep their value. The last test
 * follows a rate on into GetTaxRate.
 */
#include "core/companysettings.h"

#include <gtest/gtest.h>

#include "core/taxrate.h"
#include "support/testcontext.h"

using rivo::test::TestContext;

TEST(CompanySettings, row_with_only_version_gives_the_null_defaults) {
    TestContext t;
    // The test calls no loader itself; it reads what a newly built context already holds.
    const auto& s = t->settings;
    EXPECT_EQ(s.TaxModeSetting, QStringLiteral("外税"));
    EXPECT_EQ(s.TaxRoundingSetting, QStringLiteral("切り捨て"));
    EXPECT_EQ(s.TaxTimingSetting, QStringLiteral("伝票"));
    EXPECT_EQ(s.EraDisplaySetting, QStringLiteral("西暦"));
    EXPECT_EQ(s.SlipPaperSetting, QStringLiteral("D-610"));
    EXPECT_EQ(s.ListPaperSetting, QStringLiteral("A4白紙"));
    EXPECT_EQ(s.InvoicePaperSetting, QStringLiteral("B-610"));
    EXPECT_EQ(s.DecimalUseSetting, QStringLiteral("しない"));
    EXPECT_EQ(s.LineRoundingSetting, QStringLiteral("四捨五入"));
    EXPECT_TRUE(s.CustomerQuick);
    EXPECT_EQ(s.ProductListSetting, QStringLiteral("クイック"));
    EXPECT_FALSE(s.AutoEntryCustomer);
    EXPECT_FALSE(s.ShowTaxEquivalent);
    EXPECT_FALSE(s.AutoEntryProductClass);
    EXPECT_EQ(s.TaxRateSetting, 0);
    EXPECT_FALSE(s.TaxStartDateSetting.has_value());
    EXPECT_TRUE(s.CompanyName.isEmpty());
}

TEST(CompanySettings, stored_values_load_and_null_returns_to_default) {
    TestContext t;
    auto& db = t->DataDb;
    // The values are chosen to differ from the defaults above. 品名順 is not taken over as stored but
    // reads as すべて, and a stored 0 turns CustomerQuick off although Null leaves it on.
    ASSERT_TRUE(db.exec(
        QStringLiteral("UPDATE \"自社情報\" SET \"税区分\" = '内税', \"自社名\" = 'リボ商店', "
                       "\"税率\" = 5, \"税率2\" = 10, \"税実施\" = '2019-10-01', \"顧客登録\" = 1, "
                       "\"商品参照リスト\" = '品名順', \"顧客クイック\" = 0")));
    rivo::core::LoadJisyaInfo(t.ctx());
    // A reference, so the checks after the second load see the new values without fetching the
    // settings again.
    auto& s = t->settings;
    EXPECT_EQ(s.TaxModeSetting, QStringLiteral("内税"));
    EXPECT_EQ(s.CompanyName, QStringLiteral("リボ商店"));
    EXPECT_EQ(s.TaxRateSetting, 5);
    EXPECT_EQ(s.TaxRate2Setting, 10);
    EXPECT_EQ(*s.TaxStartDateSetting, QDate(2019, 10, 1));
    EXPECT_TRUE(s.AutoEntryCustomer);
    EXPECT_EQ(s.ProductListSetting, QStringLiteral("すべて"));
    EXPECT_FALSE(s.CustomerQuick);

    // Loading over filled settings tells the two kinds of field apart: the tax mode falls back to
    // 外税, while the name stays. TaxRate2Setting remains 10 because its column was not set to Null.
    ASSERT_TRUE(db.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"税区分\" = NULL, \"自社名\" = NULL, \"税率\" = NULL")));
    rivo::core::LoadJisyaInfo(t.ctx());
    EXPECT_EQ(s.TaxModeSetting, QStringLiteral("外税"));
    EXPECT_EQ(s.CompanyName, QStringLiteral("リボ商店"));  // company texts keep their value
    EXPECT_EQ(s.TaxRateSetting, 0);  // a Null rate reads as none at every load, as at start-up
    EXPECT_EQ(s.TaxRate2Setting, 10);
}

TEST(CompanySettings, unreadable_fields_and_rows) {
    TestContext t;
    auto& db = t->DataDb;
    // A column that is missing is not treated like a Null one: here AutoEntryCustomer comes out on
    // where Null gives off, and the product list becomes すべて where Null gives クイック.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE \"自社情報\" DROP COLUMN \"顧客登録\"")));
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE \"自社情報\" DROP COLUMN \"商品参照リスト\"")));
    rivo::core::LoadJisyaInfo(t.ctx());
    EXPECT_TRUE(t->settings.AutoEntryCustomer);
    // One unreadable column turns on its own switch only; the switch for products stays off.
    EXPECT_FALSE(t->settings.AutoEntryProduct);
    EXPECT_EQ(t->settings.ProductListSetting, QStringLiteral("すべて"));

    // No table at all: every switch on, the rest kept.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE \"自社情報\"")));
    rivo::core::LoadJisyaInfo(t.ctx());
    EXPECT_TRUE(t->settings.AutoEntryProduct);
    EXPECT_TRUE(t->settings.ShowTaxEquivalent);
    EXPECT_EQ(t->settings.TaxModeSetting, QStringLiteral("外税"));
}

TEST(CompanySettings, empty_table_changes_nothing) {
    TestContext t;
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("DELETE FROM \"自社情報\"")));
    // Set in memory to something other than the default 外税, so that a load which reset the field
    // would show.
    t->settings.TaxModeSetting = QStringLiteral("内税");
    rivo::core::LoadJisyaInfo(t.ctx());
    EXPECT_EQ(t->settings.TaxModeSetting, QStringLiteral("内税"));
    EXPECT_TRUE(t->settings.CustomerQuick);
}

// A file read while the program runs (a data copy read back) is taxed as after a restart: a
// Null rate gives up the rate held in memory and the 5 % rule applies.
TEST(CompanySettings, a_null_rate_read_later_taxes_as_after_a_restart) {
    TestContext running;
    auto& db = running->DataDb;
    ASSERT_TRUE(db.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"税率\" = 8, \"税率2\" = 10, \"税実施\" = '2019-10-01'")));
    rivo::core::LoadJisyaInfo(running.ctx());
    const QDate day(2024, 5, 1);
    // Rounds down, though 1000 yen gives whole amounts at the rates used: 100 at 10 % and 50 at 5
    // %.
    const auto taxOf1000 = [&](rivo::core::Context& ctx) {
        return rivo::core::GetTaxRate(ctx, day).taxOn(rivo::Money::fromYen(1000),
                                                      rivo::core::RoundingMode::Down);
    };
    // The day lies after the start date 2019-10-01, so 税率2 applies: 10 % of 1000 is 100.
    ASSERT_EQ(taxOf1000(running.ctx()), rivo::Money::fromYen(100));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"税率2\" = NULL")));
    rivo::core::LoadJisyaInfo(running.ctx());

    // This context never held the 10 % rate, so it stands for the program after a restart. Both
    // must give 50: the running one may neither keep its 10 % nor fall back to the 8 % in 税率.
    TestContext restarted;
    ASSERT_TRUE(restarted->DataDb.exec(QStringLiteral(
        "UPDATE \"自社情報\" SET \"税率\" = 8, \"税率2\" = NULL, \"税実施\" = '2019-10-01'")));
    rivo::core::LoadJisyaInfo(restarted.ctx());
    EXPECT_EQ(taxOf1000(restarted.ctx()), rivo::Money::fromYen(50));
    EXPECT_EQ(taxOf1000(running.ctx()), taxOf1000(restarted.ctx()));
}
