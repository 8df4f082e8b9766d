/*
 * Exercises the functions that register values in コードマスタ, count remarks in 売伝備考, read a code list
 * and refill a work table. Each test builds its own context, lays the slots with makeSlots, calls
 * the function, then reads the rows back by SQL, so that what was reported and what was stored are
 * checked apart. The slots have to exist before a value is registered: registering fills a free
 * row and adds none.
 */
#include <gtest/gtest.h>

#include "core/codelists/autoentrycode.h"
#include "core/codelists/countupremark.h"
#include "core/codelists/readcodelist.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/testcontext.h"

namespace rivo::core {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Creates the 99 slots of a kind, the first ones holding `used` (a Null entry leaves that
// slot free).
void makeSlots(Context& ctx, const QString& kind, const QVariantList& used = {}) {
    // A failed ASSERT_TRUE returns from this helper only, before the commit; the calling test
    // still runs on.
    db::Transaction step(ctx.DataDb);
    for (int i = 1; i <= 99; ++i) {
        // Slots count from 1 and the list from 0: with three used values, i = 3 takes used[2] and
        // i = 4 gets Null.
        const QVariant name = i <= used.size() ? used[i - 1] : QVariant();
        // The code is padded to two digits, 7 becoming "07", so that text order equals slot order
        // up to 99.
        ASSERT_TRUE(ctx.DataDb.exec(
            QStringLiteral(
                "INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES (?, ?, ?)"),
            {kind, QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')), name}));
    }
    ASSERT_TRUE(step.commit());
}

QVariant slot(Context& ctx, const QString& kind, const QString& code) {
    auto v = ctx.DataDb.scalar(
        QStringLiteral(
            "SELECT \"sname\" FROM \"コードマスタ\" WHERE \"kcode\" = ? AND \"code\" = ?"),
        {kind, code});
    // When the query gives no value the result is a Null variant too, so a caller cannot tell that
    // case from a free slot.
    return v ? *v : QVariant();
}

// count over the column skips Null, so free slots are left out while a slot holding an empty
// string would count.
int filled(Context& ctx, const QString& kind) {
    return ctx.DataDb
        .scalar(QStringLiteral("SELECT count(\"sname\") FROM \"コードマスタ\" WHERE \"kcode\" = ?"),
                {kind})
        ->toInt();
}

// AutoEntryCustomer and AutoEntryProduct are not among these eight; a test that needs them must
// set them itself.
void setAllSwitches(CompanySettings& s, bool on) {
    s.AutoEntryStaff = s.AutoEntryUnit = s.AutoEntryHonorific = s.AutoEntryGroup = on;
    s.AutoEntryCustomerClass = s.AutoEntryProductClass = s.AutoEntryRemark = on;
    s.AutoEntryPaymentKindSetting = on;
}

TEST(AutoEntryCode, each_kind_follows_its_own_switch) {
    const std::pair<const char*, bool CompanySettings::*> kinds[] = {
        {"担当", &CompanySettings::AutoEntryStaff},
        {"単位", &CompanySettings::AutoEntryUnit},
        {"敬称", &CompanySettings::AutoEntryHonorific},
        {"グループ名", &CompanySettings::AutoEntryGroup},
        {"顧客区分", &CompanySettings::AutoEntryCustomerClass},
        {"商品区分", &CompanySettings::AutoEntryProductClass},
        {"備考", &CompanySettings::AutoEntryRemark},
    };
    for (const auto& [kind, setting] : kinds) {
        SCOPED_TRACE(kind);
        // A fresh context for each kind keeps slot 01 free and the table empty of the previous
        // kind's rows.
        test::TestContext tc;
        makeSlots(tc.ctx(), u(kind));
        // With the other switches on, a kind that followed a neighbour's switch would register
        // here and fail the EXPECT_FALSE.
        setAllSwitches(tc->settings, true);
        tc->settings.*setting = false;
        EXPECT_FALSE(AutoEntryCode(tc.ctx(), u(kind), u("新値")));
        EXPECT_EQ(filled(tc.ctx(), u(kind)), 0);
        // The same value on the same slots is now taken, which shows that the refusal came from
        // the switch alone.
        tc->settings.*setting = true;
        EXPECT_TRUE(AutoEntryCode(tc.ctx(), u(kind), u("新値")));
        EXPECT_EQ(slot(tc.ctx(), u(kind), u("01")).toString(), u("新値"));
    }
}

TEST(AutoEntryCode, kinds_without_a_switch_always_register) {
    test::TestContext tc;
    setAllSwitches(tc->settings, false);
    // 入金金種 registers although setAllSwitches has turned AutoEntryPaymentKindSetting off as well:
    // this function does not heed that switch.
    for (const char* kind : {"但書", "入金金種"}) {
        SCOPED_TRACE(kind);
        makeSlots(tc.ctx(), u(kind));
        EXPECT_TRUE(AutoEntryCode(tc.ctx(), u(kind), u("お品代として")));
    }
}

TEST(AutoEntryCode, fills_the_first_free_slot_in_slot_order) {
    test::TestContext tc;
    tc->settings.AutoEntryUnit = true;
    // Slots 01 to 03 and 05 are taken, so the first new value goes into the gap at 04 and the
    // second has to pass over 05 to reach 06.
    makeSlots(tc.ctx(), u("単位"), {u("個"), u("本"), u("箱"), QVariant(), u("枚")});
    EXPECT_TRUE(AutoEntryCode(tc.ctx(), u("単位"), u("ケース")));
    EXPECT_EQ(slot(tc.ctx(), u("単位"), u("04")).toString(), u("ケース"));
    EXPECT_TRUE(AutoEntryCode(tc.ctx(), u("単位"), u("kg")));
    EXPECT_EQ(slot(tc.ctx(), u("単位"), u("06")).toString(), u("kg"));
}

TEST(AutoEntryCode, a_known_value_is_not_written_again_but_other_widths_are_new) {
    test::TestContext tc;
    tc->settings.AutoEntryUnit = true;
    // The known value sits in 07 behind six free slots. A search that stopped at the first free
    // slot would miss it and write a second copy into 01.
    makeSlots(tc.ctx(), u("単位"),
              {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), u("ｹｰｽ")});
    EXPECT_FALSE(AutoEntryCode(tc.ctx(), u("単位"), u("ｹｰｽ")));
    EXPECT_EQ(filled(tc.ctx(), u("単位")), 1);
    // Comparison is exact: full-width ケース differs from the stored half-width form, and ＫＧ differs
    // from kg. Three new values on top of the first make 4, and the repeated kg adds nothing.
    EXPECT_TRUE(AutoEntryCode(tc.ctx(), u("単位"), u("ケース")));
    EXPECT_TRUE(AutoEntryCode(tc.ctx(), u("単位"), u("ＫＧ")));
    EXPECT_TRUE(AutoEntryCode(tc.ctx(), u("単位"), u("kg")));
    EXPECT_FALSE(AutoEntryCode(tc.ctx(), u("単位"), u("kg")));
    EXPECT_EQ(filled(tc.ctx(), u("単位")), 4);
}

TEST(AutoEntryCode, a_full_list_or_a_kind_without_slots_takes_nothing) {
    test::TestContext tc;
    tc->settings.AutoEntryStaff = true;
    QVariantList all;
    for (int i = 1; i <= 99; ++i) all << QStringLiteral("担当%1").arg(i);
    makeSlots(tc.ctx(), u("担当"), all);
    EXPECT_FALSE(AutoEntryCode(tc.ctx(), u("担当"), u("新人")));
    // This kind has no rows at all, so there is no slot to fill. The total of 99 afterwards shows
    // that neither call inserted a row.
    EXPECT_FALSE(AutoEntryCode(tc.ctx(), u("入金金種"), u("現金")));
    EXPECT_EQ(tc->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"コードマスタ\""))->toInt(),
              99);
}

TEST(AutoEntryCode, a_write_that_fails_is_not_reported_as_registered) {
    test::TestContext tc;
    makeSlots(tc.ctx(), u("但書"));
    // The trigger aborts updates only, so looking up the value and the free slot still works and
    // it is the write itself that fails.
    ASSERT_TRUE(tc->DataDb.exec(
        QStringLiteral("CREATE TRIGGER \"no_edit\" BEFORE UPDATE ON \"コードマスタ\" BEGIN SELECT "
                       "RAISE(ABORT, 'locked'); END")));
    EXPECT_FALSE(AutoEntryCode(tc.ctx(), u("但書"), u("お品代として")));
    EXPECT_EQ(filled(tc.ctx(), u("但書")), 0);
}

// Unlike AutoEntryCode, this function registers 顧客区分, グループ名 and 備考 even with their switches off.
// The outcome is read from the table, not from the call.
TEST(AutoEntryCodeInDb, keeps_only_the_switches_of_staff_unit_honorific_and_product_class) {
    const struct {
        const char* kind;
        bool registered;
    } cases[] = {{"担当", false},    {"単位", false},      {"敬称", false}, {"商品区分", false},
                 {"顧客区分", true}, {"グループ名", true}, {"備考", true},  {"入金金種", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::TestContext tc;
        setAllSwitches(tc->settings, false);
        makeSlots(tc.ctx(), u(c.kind));
        AutoEntryCodeInDb(tc.ctx(), tc->DataDb, u(c.kind), u("値"));
        EXPECT_EQ(filled(tc.ctx(), u(c.kind)), c.registered ? 1 : 0);
    }
    test::TestContext tc;
    tc->settings.AutoEntryProductClass = true;
    makeSlots(tc.ctx(), u("商品区分"));
    // The switch is on here, so it is the Null value that is refused. It uses up no slot either:
    // 食品 still lands in 01 afterwards.
    AutoEntryCodeInDb(tc.ctx(), tc->DataDb, u("商品区分"), QVariant());
    EXPECT_EQ(filled(tc.ctx(), u("商品区分")), 0);
    AutoEntryCodeInDb(tc.ctx(), tc->DataDb, u("商品区分"), u("食品"));
    EXPECT_EQ(slot(tc.ctx(), u("商品区分"), u("01")).toString(), u("食品"));
}

TEST(AutoEntryPaymentKind, registers_whatever_the_settings_say) {
    test::TestContext tc;
    setAllSwitches(tc->settings, false);
    makeSlots(tc.ctx(), u("入金金種"), {u("現金")});
    // 現金 already holds 01, so 振込 goes to 02, and registering 現金 again leaves the count at 2.
    AutoEntryPaymentKind(tc->DataDb, u("振込"));
    AutoEntryPaymentKind(tc->DataDb, u("現金"));
    EXPECT_EQ(slot(tc.ctx(), u("入金金種"), u("02")).toString(), u("振込"));
    EXPECT_EQ(filled(tc.ctx(), u("入金金種")), 2);
}

TEST(CountUpRemark, adds_new_remarks_and_counts_known_ones) {
    test::TestContext tc;
    // Returns an optional around a variant. A stored Null is an invalid variant inside it, which
    // toInt would turn into 0, so the Null case below asks isValid instead.
    auto count = [&](const QString& remark) {
        return tc->DataDb.scalar(
            QStringLiteral("SELECT \"Cnt\" FROM \"売伝備考\" WHERE \"sname\" = ?"), {remark});
    };
    EXPECT_TRUE(CountUpRemark(tc.ctx(), u("午前着")));
    EXPECT_EQ(count(u("午前着"))->toInt(), 1);

    // One known remark has a count and one has Null. The first goes from 4 to 5; the second stays
    // Null, yet the call still reports success.
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral("INSERT INTO \"売伝備考\" VALUES (?, 4), (?, NULL)"),
                                {u("代引"), u("要連絡")}));
    EXPECT_TRUE(CountUpRemark(tc.ctx(), u("代引")));
    EXPECT_TRUE(CountUpRemark(tc.ctx(), u("要連絡")));
    EXPECT_TRUE(CountUpRemark(tc.ctx(), u("午前着")));
    EXPECT_EQ(count(u("代引"))->toInt(), 5);
    EXPECT_FALSE(count(u("要連絡"))->isValid());
    EXPECT_EQ(count(u("午前着"))->toInt(), 2);
    EXPECT_EQ(tc->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"売伝備考\""))->toInt(), 3);
}

TEST(ReadCodeList, lists_values_in_slot_order_without_free_slots) {
    test::TestContext tc;
    makeSlots(tc.ctx(), u("敬称"), {u("様"), QVariant(), u("御中"), u(""), u("様")});
    // Slot 01 was inserted first and now sorts last, so reading in insertion order would fail. The
    // free slot already at 09 shares the code but is Null and stays out. An empty string is a
    // value and is listed, and the repeated 様 is kept twice.
    ASSERT_TRUE(tc->DataDb.exec(
        QStringLiteral("UPDATE \"コードマスタ\" SET \"code\" = '09' WHERE \"code\" = '01'")));
    EXPECT_EQ(ReadCodeList(tc->DataDb, u("敬称")),
              (QStringList{u("御中"), u(""), u("様"), u("様")}));
    EXPECT_TRUE(ReadCodeList(tc->DataDb, u("担当")).isEmpty());
}

TEST(FillCodeWorkTable, replaces_the_rows_in_one_step) {
    test::TestContext tc;
    auto& work = tc->WorkDb;
    // The CHECK gives the test a value that the table itself refuses in the middle of a fill.
    ASSERT_TRUE(work.exec(QStringLiteral(
        "CREATE TABLE \"w単位\" (\"sname\" VARCHAR(255) CHECK (\"sname\" <> '不可'))")));
    auto rows = [&] {
        QStringList names;
        db::Query q = work.query(QStringLiteral("SELECT \"sname\" FROM \"w単位\" ORDER BY rowid"));
        while (q.next()) names << q.value(0).toString();
        return names;
    };
    EXPECT_TRUE(FillCodeWorkTable(work, u("w単位"), {u("個"), u("本")}));
    EXPECT_TRUE(FillCodeWorkTable(work, u("w単位"), {u("箱"), u("個")}));
    EXPECT_EQ(rows(), (QStringList{u("箱"), u("個")}));

    // 枚 is acceptable and comes first, so the failure strikes with the refill under way. The old
    // rows must all be back and 枚 must not remain.
    EXPECT_FALSE(FillCodeWorkTable(work, u("w単位"), {u("枚"), u("不可")}));
    EXPECT_EQ(rows(), (QStringList{u("箱"), u("個")}));
    EXPECT_FALSE(FillCodeWorkTable(work, u("w無い表"), {u("枚")}));
}

}  // namespace
}  // namespace rivo::core
