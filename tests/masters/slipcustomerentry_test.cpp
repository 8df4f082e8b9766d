#include "masters/slipcustomerentry.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The slip's standard quantity fills the customer's only where none is stored (Null or 0), and
// is stored as the exact decimal given.
TEST(SlipCustomerEntry, standard_quantity_fills_only_an_empty_one_and_stays_exact) {
    struct Case {
        const char* stored;  // nullptr: no customer yet; "null": a stored Null
        const char* given;   // nullptr: the slip gives none
        const char* want;    // nullptr: Null
    };
    const Case cases[] = {
        {nullptr, "1.5", "1.5"},     {nullptr, nullptr, nullptr},
        {"null", "2.25", "2.25"},    {"0", "-0.75", "-0.75"},
        {"0", nullptr, "0"},         {"3", "1.5", "3"},
        {"0.5", "999999.99", "0.5"}, {"null", "999999.99", "999999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "none") + " / " +
                     (c.given ? c.given : "none"));
        test::TestContext t;
        t->settings.AutoEntryCustomer = true;
        if (c.stored)
            ASSERT_TRUE(t->DataDb.exec(
                u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"標準数量\") "
                  "VALUES ('山田', '', ?)"),
                {c.stored == std::string("null") ? QVariant() : QVariant(u(c.stored))}));
        SlipCustomerEntry e;
        e.名称 = u("山田");
        e.グループ名 = u("");
        if (c.given) e.標準数量 = Money::parse(u(c.given));
        ASSERT_TRUE(StoreSlipCustomer(t.ctx(), e));
        db::Query q = t->DataDb.query(u("SELECT \"標準数量\" FROM \"顧客マスタ\""));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(Money::fromVariant(q.value(0)), c.want ? Money::parse(u(c.want)) : std::nullopt);
        EXPECT_FALSE(q.next());
    }
}

}  // namespace
}  // namespace rivo::masters
