#include "masters/slipcustomerentry.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/customerblock.h"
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
        if (c.stored) {
            ASSERT_TRUE(t->DataDb.exec(
                u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"標準数量\") "
                  "VALUES ('山田', '', ?)"),
                {c.stored == std::string("null") ? QVariant() : QVariant(u(c.stored))}));
        }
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

// The record both slips register: the closing day is kept only as a day of the month, the
// print name only where the screen lets the operator type it, and an unset box is "".
TEST(SlipCustomerEntry, record_of_the_block) {
    struct Case {
        const char* closing;
        PrintName printName;
        std::optional<int> wantClosing;
        const char* wantPrintName;
    };
    const Case cases[] = {
        {"20", PrintName::Kept, 20, ""},
        {" 31 ", PrintName::FromBox, 31, "山田商店"},
        {"", PrintName::FromBox, std::nullopt, "山田商店"},
        {"0", PrintName::Kept, std::nullopt, ""},
        {"32", PrintName::Kept, std::nullopt, ""},
        {"abc", PrintName::FromBox, std::nullopt, "山田商店"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closing);
        core::CustomerBlock b;
        b.cmb顧客名 = u("山田");
        b.txt住所1 = u("東京都");
        b.cmb税区分 = u("内税");
        b.Chk顧客クイック = true;
        b.txt印刷名称 = u("山田商店");
        b.txt締日 = u(c.closing);
        const SlipCustomerEntry e = CustomerEntryOf(b, u("本社"), u("A"), c.printName);
        EXPECT_EQ(e.名称, u("山田"));
        EXPECT_EQ(e.住所1, u("東京都"));
        EXPECT_EQ(e.税区分, u("内税"));
        EXPECT_TRUE(e.クイック);
        EXPECT_EQ(e.締日, c.wantClosing);
        EXPECT_EQ(e.印刷名称, u(c.wantPrintName));
        EXPECT_EQ(e.請求先名, u("本社"));
        EXPECT_EQ(e.請求先グループ名, u("A"));
        EXPECT_FALSE(e.グループ名.isNull()) << "an unset group is stored as the empty text";
        EXPECT_FALSE(e.標準数量);
    }
}

}  // namespace
}  // namespace rivo::masters
