/*
 * Checks LoadCustomer, which takes its key from ctx.CurrentCustomer and writes the record it finds
 * back into the same place. The tests therefore fill 名称 and グループ名 before the call and read the
 * fields after it. Found has to be looked at first, because a miss leaves the earlier fields
 * standing.
 */
#include "core/customerinfo.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

using rivo::core::CustomerKey;
using rivo::core::LoadCustomer;
using rivo::test::TestContext;

namespace {

// The address is what tells two customers of the same name apart in the checks. Name and group are
// stored a second time as the billing name and group.
void addCustomer(rivo::core::Context& ctx, const QString& name, const QString& group,
                 const QVariant& taxMode, const QVariant& closing, const QString& address) {
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral(
            "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"税区分\", \"締日\", "
            "\"住所1\", \"請求先名\", \"請求先グループ名\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {name, group, taxMode, closing, address, name, group}));
}

}  // namespace

TEST(LoadCustomer, modes_find_by_name_or_group_and_name) {
    TestContext t;
    auto& ctx = t.ctx();
    // Both rows share a name and differ in group. The apostrophe would break a lookup that pasted
    // the name into quoted SQL.
    addCustomer(ctx, QStringLiteral("O'Neil 商店"), QStringLiteral(""), QStringLiteral(""),
                QVariant(), QStringLiteral("東京"));
    addCustomer(ctx, QStringLiteral("O'Neil 商店"), QStringLiteral("北"), QStringLiteral("非課税"),
                20, QStringLiteral("札幌"));
    // Set before the load, which fills an empty 税区分 from it, and unlike the default 外税, so that
    // the source of the value shows.
    ctx.settings.TaxModeSetting = QStringLiteral("内税");

    ctx.CurrentCustomer.名称 = QStringLiteral("O'Neil 商店");
    ctx.CurrentCustomer.グループ名 = QStringLiteral("");
    LoadCustomer(ctx, CustomerKey::GroupAndName);
    ASSERT_TRUE(ctx.CurrentCustomer.Found);
    EXPECT_EQ(ctx.CurrentCustomer.住所1, QStringLiteral("東京"));
    EXPECT_EQ(ctx.CurrentCustomer.税区分, QStringLiteral("内税"));  // empty → company setting
    // A Null closing day reads as 0.
    EXPECT_EQ(ctx.CurrentCustomer.締日, 0);

    // Only the group changes; the name is still the one from the load before.
    ctx.CurrentCustomer.グループ名 = QStringLiteral("北");
    LoadCustomer(ctx, CustomerKey::GroupAndName);
    EXPECT_EQ(ctx.CurrentCustomer.税区分, QStringLiteral("非課税"));
    EXPECT_EQ(ctx.CurrentCustomer.締日, 20);

    // The name alone fits both rows, so the test asks only whether one was found and not which.
    LoadCustomer(ctx, CustomerKey::Name);
    EXPECT_TRUE(ctx.CurrentCustomer.Found);

    // A group never set (a fresh record) is the empty group, not Null.
    ctx.CurrentCustomer = {};
    // The group is now a null QString. Bound as SQL NULL it would equal nothing, not even the
    // empty group stored in the 東京 row.
    ctx.CurrentCustomer.名称 = QStringLiteral("O'Neil 商店");
    LoadCustomer(ctx, CustomerKey::GroupAndName);
    ASSERT_TRUE(ctx.CurrentCustomer.Found);
    EXPECT_EQ(ctx.CurrentCustomer.住所1, QStringLiteral("東京"));
}

TEST(LoadCustomer, unknown_name_leaves_found_false_and_the_record_as_it_was) {
    TestContext t;
    auto& ctx = t.ctx();
    addCustomer(ctx, QStringLiteral("甲"), QStringLiteral(""), QVariant(), QVariant(),
                QStringLiteral("大阪"));
    ctx.CurrentCustomer.名称 = QStringLiteral("甲");
    LoadCustomer(ctx, CustomerKey::Name);
    // The address of 甲 is still there under the name 乙, so a caller that skipped Found would use
    // another customer's data.
    ctx.CurrentCustomer.名称 = QStringLiteral("乙");
    LoadCustomer(ctx, CustomerKey::Name);
    EXPECT_FALSE(ctx.CurrentCustomer.Found);
    EXPECT_EQ(ctx.CurrentCustomer.住所1, QStringLiteral("大阪"));
}

TEST(LoadCustomer, own_query_runs_the_callers_statement) {
    TestContext t;
    auto& ctx = t.ctx();
    addCustomer(ctx, QStringLiteral("甲"), QStringLiteral(""), QVariant(), 15,
                QStringLiteral("大阪"));
    // The key fields are left unset here: the row is found by its closing day, and 名称 comes from
    // the row.
    LoadCustomer(ctx, QStringLiteral("SELECT * FROM \"顧客マスタ\" WHERE \"締日\" = ?"), {15});
    EXPECT_TRUE(ctx.CurrentCustomer.Found);
    EXPECT_EQ(ctx.CurrentCustomer.名称, QStringLiteral("甲"));
}
