/*
 * Fills slots of the code master in the data database, lets ReadSlipCodeList read them, and
 * compares both the returned list and the drop-down table it leaves in the work database. The last
 * test checks how ClearSlipLines resets the slip's work lines. EnsureSlipWorkTables runs first in
 * each test, because the work tables must exist before they are filled or read.
 */
#include "slip/slipcodelists.h"

#include <gtest/gtest.h>

#include "platform/db/query.h"
#include "slip/slipworktables.h"
#include "support/testcontext.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The value is bound as given, so an invalid QVariant stores NULL: a slot without a value.
void putSlot(core::Context& ctx, const QString& kind, const QString& code, const QVariant& v) {
    ASSERT_TRUE(ctx.DataDb.exec(
        u("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES (?, ?, ?)"),
        {kind, code, v}));
}

QStringList tableValues(core::Context& ctx, const QString& table) {
    QStringList out;
    db::Query q = ctx.WorkDb.query(u("SELECT \"sname\" FROM \"") + table + u("\" ORDER BY rowid"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

TEST(ReadSlipCodeList, each_list_reads_its_kind_in_slot_order) {
    test::TestContext t;
    ASSERT_TRUE(EnsureSlipWorkTables(t->WorkDb));
    // All kinds are filled before the first read, so a list that ignored its kind would show
    // foreign values. Slots go in as 03, 02, 01 with 02 NULL, so the expected A, C needs sorting
    // by code and skipping of NULL.
    for (SlipCodeList list : kSlipCodeListsInClearOrder) {
        const QString kind = codeKindOf(list);
        putSlot(t.ctx(), kind, u("03"), QString(kind + u("C")));
        putSlot(t.ctx(), kind, u("02"), QVariant());
        putSlot(t.ctx(), kind, u("01"), QString(kind + u("A")));
    }
    for (SlipCodeList list : kSlipCodeListsInClearOrder) {
        const QString kind = codeKindOf(list);
        SCOPED_TRACE(kind.toStdString());
        const QStringList expected{kind + u("A"), kind + u("C")};
        EXPECT_EQ(ReadSlipCodeList(t.ctx(), list), expected);
        const QString table = dropDownTableOf(list);
        if (!table.isEmpty()) {
            EXPECT_EQ(tableValues(t.ctx(), table), expected);
        }
    }
    EXPECT_EQ(dropDownTableOf(SlipCodeList::Unit), u("w売伝単位参照"));
    EXPECT_EQ(dropDownTableOf(SlipCodeList::ProductClass), u("w売伝商品区分"));
}

TEST(ReadSlipCodeList, a_kind_without_values_empties_list_and_drop_down) {
    test::TestContext t;
    ASSERT_TRUE(EnsureSlipWorkTables(t->WorkDb));
    putSlot(t.ctx(), u("単位"), u("01"), u("個"));
    ReadSlipCodeList(t.ctx(), SlipCodeList::Unit);
    ASSERT_EQ(tableValues(t.ctx(), u("w売伝単位参照")), QStringList{u("個")});
    // The slot row stays and only its value goes, so the second read must also remove the 個 that
    // the first one wrote.
    ASSERT_TRUE(t->DataDb.exec(u("UPDATE \"コードマスタ\" SET \"sname\" = NULL")));
    EXPECT_TRUE(ReadSlipCodeList(t.ctx(), SlipCodeList::Unit).isEmpty());
    EXPECT_TRUE(tableValues(t.ctx(), u("w売伝単位参照")).isEmpty());
}

TEST(ClearSlipLines, leaves_one_hundred_blank_numbered_lines) {
    test::TestContext t;
    ASSERT_TRUE(EnsureSlipWorkTables(t->WorkDb));
    ASSERT_TRUE(
        t->WorkDb.exec(u("INSERT INTO \"w売伝明細\" (\"行番号\", \"商品名\") VALUES (7, 'x')")));
    ASSERT_TRUE(ClearSlipLines(t->WorkDb));
    db::Query q = t->WorkDb.query(
        u("SELECT count(*), min(\"行番号\"), max(\"行番号\"), count(\"商品名\"), sum(\"非課税\") "
          "FROM \"w売伝明細\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 100);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toInt(), 100);
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(q.value(4).toInt(), 0);
}

}  // namespace
}  // namespace rivo::slip
