#include "masters/slipcustomerentry.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <tuple>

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

// A branch's slip billed to a target the master does not hold registers the target, billed to
// itself, with the slip's closing day and rounding; the next branch's slip leaves that row as it
// is, and a target stored with a Null group is that target.
TEST(SlipCustomerEntry, a_billing_target_in_no_master_is_registered_from_its_first_slip) {
    struct Case {
        const char* what;
        bool autoEntry;
        const char* stored;  // nullptr: the master has no row of 本社
        const char* want;    // 本社's rows as "締日 税端数 請求先名", joined by "; "
    };
    const Case cases[] = {
        {"registered from the first slip", true, nullptr, "10 切り上げ 本社"},
        {"stored with a Null group", true, "NULL", "31 切り捨て "},
        {"no automatic registration", false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestContext t;
        t->settings.AutoEntryCustomer = c.autoEntry;
        if (c.stored)
            ASSERT_TRUE(t->DataDb.exec(
                u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"締日\", \"税端数\", "
                  "\"請求先名\") VALUES ('本社', NULL, 31, '切り捨て', '')")));
        for (const auto& [branch, closing, rounding] :
             {std::tuple{"南支店", 10, "切り上げ"}, std::tuple{"北支店", 20, "切り捨て"}}) {
            SlipCustomerEntry e;
            e.名称 = u(branch);
            e.グループ名 = u("");
            e.締日 = closing;
            e.税端数 = u(rounding);
            e.請求先名 = u("本社");
            e.請求先グループ名 = u("");
            ASSERT_TRUE(StoreSlipCustomer(t.ctx(), e));
        }
        db::Query q = t->DataDb.query(
            u("SELECT \"締日\", \"税端数\", \"請求先名\" FROM \"顧客マスタ\" WHERE \"名称\" = "
              "'本社' ORDER BY rowid"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' +
                        q.value(2).toString();
        EXPECT_EQ(rows.join(u("; ")), u(c.want));
    }
}

}  // namespace
}  // namespace rivo::masters
