/*
 * Checks three customer searches against rows put into the customer master: quick customers in
 * reading order, the names of one group, and a lookup by name with an optional group. The first
 * two return names, while FindSlipCustomer returns whether it found a row and leaves that customer
 * in the context's CurrentCustomer, which the test reads after a hit.
 */
#include "slip/slipcustomers.h"

#include <gtest/gtest.h>

#include "masters/customernames.h"
#include "support/testcontext.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

void addCustomer(core::Context& ctx, const QVariant& name, const QString& group,
                 const QString& kana, bool quick, const QString& address = {}) {
    ASSERT_TRUE(ctx.DataDb.exec(
        u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", \"クイック\", "
          "\"住所1\") VALUES (?, ?, ?, ?, ?)"),
        {name, group, kana, quick ? 1 : 0, address}));
}

TEST(QuickCustomerNames, lists_quick_customers_by_reading_and_skips_null_names) {
    test::TestContext t;
    EXPECT_FALSE(masters::QuickCustomerNames(t.ctx(), masters::QuickCustomers::All).has_value())
        << "no quick customer: list unchanged";

    addCustomer(t.ctx(), u("鈴木"), u(""), u("すずき"), true);
    addCustomer(t.ctx(), u("青木"), u("北"), u("あおき"), true);
    addCustomer(t.ctx(), u("加藤"), u(""), u("かとう"), false);
    addCustomer(t.ctx(), QVariant(), u(""), u("ん"), true);
    // The same name in another group is a second customer, so 鈴木 is expected twice. The row with
    // the NULL name is quick too and is still left out.
    addCustomer(t.ctx(), u("鈴木"), u("南"), u("すずき"), true);
    const auto names = masters::QuickCustomerNames(t.ctx(), masters::QuickCustomers::All);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (QStringList{u("青木"), u("鈴木"), u("鈴木")}));
}

TEST(GroupCustomerNames, lists_only_that_group) {
    test::TestContext t;
    addCustomer(t.ctx(), u("鈴木"), u("北"), u("すずき"), false);
    addCustomer(t.ctx(), u("青木"), u("北"), u("あおき"), false);
    addCustomer(t.ctx(), u("加藤"), u("南"), u("かとう"), true);
    // Neither 鈴木 nor 青木 is quick, so the flag plays no part in a group's list.
    EXPECT_EQ(masters::GroupCustomerNames(t.ctx(), u("北")), (QStringList{u("青木"), u("鈴木")}));
    EXPECT_TRUE(masters::GroupCustomerNames(t.ctx(), u("西")).isEmpty());
}

TEST(FindSlipCustomer, group_narrows_the_search_and_no_group_takes_any) {
    test::TestContext t;
    addCustomer(t.ctx(), u("鈴木"), u("北"), u("すずき"), false, u("札幌"));
    addCustomer(t.ctx(), u("佐藤"), u(""), u("さとう"), false, u("東京"));

    EXPECT_TRUE(FindSlipCustomer(t.ctx(), u("鈴木"), u("")));
    EXPECT_EQ(t->CurrentCustomer.グループ名, u("北"));
    EXPECT_EQ(t->CurrentCustomer.住所1, u("札幌"));

    // 鈴木 belongs to 北 and 佐藤 to no group, so a given group that differs is a miss although the
    // name exists.
    EXPECT_FALSE(FindSlipCustomer(t.ctx(), u("鈴木"), u("南")));
    EXPECT_FALSE(FindSlipCustomer(t.ctx(), u("佐藤"), u("北")));
    EXPECT_TRUE(FindSlipCustomer(t.ctx(), u("佐藤"), u("")));
    EXPECT_EQ(t->CurrentCustomer.住所1, u("東京"));
    // The quote and the SQL words are part of the name searched for and must simply match no
    // customer.
    EXPECT_FALSE(FindSlipCustomer(t.ctx(), u("O'Neil; DROP TABLE x"), u("")));
}

}  // namespace
}  // namespace rivo::slip
