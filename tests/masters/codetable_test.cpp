/*
 * Exercises the reading, registering and deleting of one kind's 99 slots without a screen. A read
 * copies the kind's values from DataDb into the work table wコードマスタ; type() and mark() change that
 * table as an operator would in the grid, and registering or deleting carries the result back.
 * What was read last, and whether it succeeded, decides if the next step is allowed, so the order
 * of calls matters. stored() and listed() show the two sides, DataDb and the work table.
 */
#include "masters/codetable.h"

#include <gtest/gtest.h>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using Outcome = CodeTable::Outcome;
using ReadOutcome = CodeTable::ReadOutcome;

class CodeTableTest : public ::testing::Test {
protected:
    // The work table has to exist before a read, type() or mark() uses it.
    void SetUp() override { ASSERT_TRUE(EnsureMasterWorkTables(t->WorkDb)); }

    // Stores `values` as the slots "01".. of `kind` ("" leaves a slot free).
    void store(const QString& kind, const QStringList& values) {
        // Slots count from 1 and are padded to two digits: the third value goes to "03". An empty
        // value is stored as NULL, which marks the slot as free.
        for (int i = 0; i < values.size(); ++i)
            ASSERT_TRUE(t->DataDb.exec(u("INSERT INTO \"コードマスタ\" VALUES (?, ?, ?)"),
                                       {kind, QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')),
                                        values[i].isEmpty() ? QVariant() : values[i]}));
    }
    // An update, so the slot's row must be there already: without a read or a clear beforehand it
    // would change nothing and still report success.
    void type(const char* slot, const QVariant& value) {
        ASSERT_TRUE(t->WorkDb.exec(
            u("UPDATE \"wコードマスタ\" SET \"sname\" = ? WHERE \"code\" = ?"), {value, u(slot)}));
    }
    void mark(const char* slot) {
        ASSERT_TRUE(t->WorkDb.exec(
            u("UPDATE \"wコードマスタ\" SET \"チェック\" = 1 WHERE \"code\" = ?"), {u(slot)}));
    }
    // "code=value" of the stored slots of `kind` that hold a value, "code" for a free one.
    QStringList stored(const QString& kind) {
        QStringList out;
        db::Query q = t->DataDb.query(u("SELECT \"code\", \"sname\" FROM \"コードマスタ\" "
                                        "WHERE \"kcode\" = ? ORDER BY \"code\""),
                                      {kind});
        // "=" is written for filled slots alone, so the tests pick those out with filter("=").
        while (q.next())
            out << (q.isNull("sname") ? q.value(0).toString()
                                      : q.value(0).toString() + "=" + q.value(1).toString());
        return out;
    }
    // Sorted by rowid, the order in which the rows were written, so comparing the list also checks
    // that the slots were laid out in sequence.
    QStringList listed() {
        QStringList out;
        db::Query q =
            t->WorkDb.query(u("SELECT \"code\", \"sname\" FROM \"wコードマスタ\" "
                              "WHERE \"sname\" IS NOT NULL ORDER BY rowid"));
        while (q.next()) out << q.value(0).toString() + "=" + q.value(1).toString();
        return out;
    }
    QStringList kindsShown() {
        QStringList out;
        for (const core::Message& m : t.messages().shown) out << m.category + "/" + m.kind;
        return out;
    }

    test::TestContext t;
    // Built from the context, so it has to stand after `t`.
    CodeTable table{t.ctx()};
};

TEST_F(CodeTableTest, registering_keeps_each_value_in_its_slot_and_frees_the_gaps) {
    // Nothing is stored for this kind yet; the read is needed to lay out the blank slots that
    // type() fills.
    ASSERT_NE(table.Readコードマスタ(u("単位")), ReadOutcome::Failed);
    type("01", u("個"));
    type("02", u("箱"));
    type("05", u("本"));
    type("03", u(""));  // an emptied cell is a free slot, never the empty text
    EXPECT_EQ(table.Entryコードマスタ(u("単位"), true), Outcome::Stored);

    const QStringList slots = stored(u("単位"));
    // Registering writes a row for each slot, 3 with a value and 96 free ones.
    ASSERT_EQ(slots.size(), 99);
    EXPECT_EQ(slots.filter("=").join(","), u("01=個,02=箱,05=本"));
    EXPECT_EQ(slots[98], u("99"));
    EXPECT_EQ(
        t->DataDb.scalar(u("SELECT COUNT(*) FROM \"コードマスタ\" WHERE \"sname\" = ''"))->toInt(),
        0);
    EXPECT_EQ(kindsShown(), QStringList{u("登録/確認")}) << "no completion message";
    EXPECT_TRUE(listed().isEmpty()) << "the list is blank until read again";

    // The next automatic registration fills the first free slot.
    t->settings.AutoEntryUnit = true;
    ASSERT_TRUE(core::AutoEntryCode(t.ctx(), u("単位"), u("袋")));
    // 01 and 02 are taken, so the new unit goes into the gap at 03 and not behind 05.
    EXPECT_TRUE(stored(u("単位")).contains(u("03=袋")));
    EXPECT_EQ(table.Readコードマスタ(u("単位")), ReadOutcome::Stored);
    EXPECT_EQ(listed(), (QStringList{u("01=個"), u("02=箱"), u("03=袋"), u("05=本")}));
}

TEST_F(CodeTableTest, deleting_frees_only_the_marked_slots) {
    store(u("担当"), {u("佐藤"), u("鈴木"), u("高橋"), u("田中"), u("伊藤"), u("渡辺"), u("山本")});
    store(u("単位"), {u("個")});
    EXPECT_EQ(table.Readコードマスタ(u("担当")), ReadOutcome::Stored);

    // Without a mark the step ends before its question, so no answer is needed.
    EXPECT_EQ(table.Deleteコードマスタ(u("担当")), Outcome::Nothing) << "no row marked";
    EXPECT_TRUE(t.messages().shown.isEmpty());

    mark("03");
    mark("07");
    EXPECT_EQ(table.Deleteコードマスタ(u("担当")), Outcome::Declined) << "No is the default";
    EXPECT_EQ(stored(u("担当")).filter("=").size(), 7);

    t.messages().answer(true);
    EXPECT_EQ(table.Deleteコードマスタ(u("担当")), Outcome::Stored);
    // Slots 03 and 07 are free and the others keep their numbers: 田中 stays at 04 and does not move
    // up.
    EXPECT_EQ(stored(u("担当")).filter("=").join(","),
              u("01=佐藤,02=鈴木,04=田中,05=伊藤,06=渡辺"));
    // The other kind also has a slot 01, which must survive a deletion made for 担当.
    EXPECT_EQ(stored(u("単位")).filter("="), QStringList{u("01=個")});
}

TEST_F(CodeTableTest, refusals_store_nothing) {
    store(u("単位"), {u("個"), u("箱")});
    store(u("担当"), {u("佐藤")});
    const QStringList before = stored(u("単位")) + stored(u("担当"));
    struct Case {
        const char* name;
        const char* readKind;
        const char* chosenKind;
        bool remove;
        Outcome outcome;
        QString shown;
    };
    // The first kind is the one read into the list, the second the one passed to the step. They
    // differ in all four cases, once by being empty and once by naming another list.
    const Case cases[] = {
        {"register without a kind", "単位", "", false, Outcome::NoKind, u("入力/区分なし")},
        {"delete without a kind", "単位", "", true, Outcome::NoKind, u("入力/区分なし")},
        {"register a list read for another kind", "単位", "担当", false, Outcome::WrongKind,
         u("その他/メッセージ")},
        {"delete from a list read for another kind", "単位", "担当", true, Outcome::WrongKind,
         u("その他/メッセージ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages().shown.clear();
        ASSERT_NE(table.Readコードマスタ(u(c.readKind)), ReadOutcome::Failed);
        // A deletion without a marked row could end as Nothing, which would hide the refusal
        // looked for here.
        mark("01");
        const Outcome got = c.remove ? table.Deleteコードマスタ(u(c.chosenKind))
                                     : table.Entryコードマスタ(u(c.chosenKind), true);
        EXPECT_EQ(got, c.outcome);
        EXPECT_EQ(kindsShown(), QStringList{c.shown});
        EXPECT_EQ(stored(u("単位")) + stored(u("担当")), before);
        EXPECT_EQ(listed(), (QStringList{u("01=個"), u("02=箱")})) << "the list stays";
    }
}

TEST_F(CodeTableTest, a_list_without_values_is_not_registered_and_nothing_is_asked) {
    store(u("敬称"), {u("様")});
    // Leaves a blank list belonging to 敬称. Registering it would free the stored slot 01, so the
    // step ends with Nothing instead.
    table.Clearコード明細(u("敬称"));
    EXPECT_EQ(table.Entryコードマスタ(u("敬称"), true), Outcome::Nothing);
    EXPECT_TRUE(t.messages().shown.isEmpty());
    EXPECT_EQ(stored(u("敬称")), QStringList{u("01=様")});
}

TEST_F(CodeTableTest, reading_shows_slots_01_to_99_only_and_registering_drops_the_rest) {
    EXPECT_EQ(table.Readコードマスタ(u("但書")), ReadOutcome::NoneStored)
        << "a kind with no stored row";
    // The slots are laid out even when the kind has no stored row, ready to be typed into.
    EXPECT_EQ(t->WorkDb.scalar(u("SELECT COUNT(*) FROM \"wコードマスタ\""))->toInt(), 99);

    // Codes are compared as text: '1' is not the slot '01', and '100' lies past '99'. Just '04'
    // has a line to appear in.
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"コードマスタ\" VALUES ('但書', '100', '外'), "
                         "('但書', '1', '外2'), ('但書', '04', 'お品代')")));
    EXPECT_EQ(table.Readコードマスタ(u("但書")), ReadOutcome::Stored);
    EXPECT_EQ(listed(), QStringList{u("04=お品代")});
    t.messages().answer(true);
    EXPECT_EQ(table.Entryコードマスタ(u("但書"), true), Outcome::Stored);
    EXPECT_EQ(stored(u("但書")).filter("="), QStringList{u("04=お品代")});
    // 99 rows and not 101: registering replaces all rows of the kind, so the two codes outside the
    // list are gone.
    EXPECT_EQ(stored(u("但書")).size(), 99);
}

// A full disk refusing the work file's writes, once: a trigger stands in for it. A list the
// read could not write may hold another kind's values or none of this kind's; storing it, or
// freeing marked slots by it, would replace the stored list.
TEST_F(CodeTableTest, a_list_a_failed_read_left_is_neither_stored_nor_deleted_from) {
    store(u("単位"), {u("本"), u("個"), u("箱")});
    const QStringList before{u("01=本"), u("02=個"), u("03=箱")};
    const struct {
        const char* name;
        const char* refused;  // the statement of the read the work file refuses
    } cases[] = {{"the fill", "UPDATE"}, {"the clear", "INSERT"}};
    // A read first inserts the blank slots and then updates them with the stored values. Each pass
    // refuses one of the two statements.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages().shown.clear();
        ASSERT_TRUE(t->WorkDb.exec(u("CREATE TRIGGER \"full\" BEFORE %1 ON \"wコードマスタ\" "
                                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                                       .arg(u(c.refused))));
        EXPECT_EQ(table.Readコードマスタ(u("単位")), ReadOutcome::Failed);
        // Dropped so that the refusals below come from the failed read and not from a work table
        // that still rejects writes.
        ASSERT_TRUE(t->WorkDb.exec(u("DROP TRIGGER \"full\"")));
        type("01", u("袋"));
        mark("02");
        // A yes lies ready, so a step that did ask would go on to change the stored list. It is
        // still unused when the successful registration further down asks.
        t.messages().answer(true);
        EXPECT_EQ(table.Entryコードマスタ(u("単位"), true), Outcome::NotRead);
        EXPECT_EQ(table.Entryコードマスタ(u("単位"), false), Outcome::NotRead);
        EXPECT_EQ(table.Deleteコードマスタ(u("単位")), Outcome::NotRead);
        EXPECT_EQ(stored(u("単位")).filter("="), before);
        const QString told[] = {
            QString::fromUtf16(core::kReadFailedText), QString::fromUtf16(core::kNotReadText),
            QString::fromUtf16(core::kNotReadText), QString::fromUtf16(core::kNotReadText)};
        // One message from the read and one from each of the three refused steps.
        ASSERT_EQ(t.messages().shown.size(), 4) << "nothing asked";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t.messages().shown[i].text, told[i]);

        // A read that succeeds lifts the refusal.
        EXPECT_EQ(table.Readコードマスタ(u("単位")), ReadOutcome::Stored);
        type("04", u("袋"));
        EXPECT_EQ(table.Entryコードマスタ(u("単位"), true), Outcome::Stored);
        EXPECT_EQ(stored(u("単位")).filter("="),
                  (QStringList{u("01=本"), u("02=個"), u("03=箱"), u("04=袋")}));
        // Frees slot 04 again, so that the second pass starts from the three values in `before`.
        ASSERT_TRUE(t->DataDb.exec(
            u("UPDATE \"コードマスタ\" SET \"sname\" = NULL WHERE \"code\" = '04'")));
    }
}

TEST_F(CodeTableTest, a_statement_failing_midway_leaves_the_stored_list_and_the_grid) {
    store(u("単位"), {u("個"), u("箱")});
    ASSERT_NE(table.Readコードマスタ(u("単位")), ReadOutcome::Failed);
    type("05", u("本"));
    mark("02");
    // Slot 50 lies in the middle of the rewrite: rows before it may already be written when the
    // insert is refused. Deleting runs into the same trigger, since it writes the slots anew as
    // well.
    ASSERT_TRUE(
        t->DataDb.exec(u("CREATE TRIGGER \"fail\" BEFORE INSERT ON \"コードマスタ\" "
                         "WHEN NEW.\"code\" = '50' BEGIN SELECT RAISE(ABORT, 'x'); END")));
    // One read serves both passes, because a failed step leaves the typed value and the mark in
    // the work table.
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        t.messages().shown.clear();
        t.messages().answer(true);
        EXPECT_EQ(
            remove ? table.Deleteコードマスタ(u("単位")) : table.Entryコードマスタ(u("単位"), true),
            Outcome::Failed);
        // Compared without a filter: the two seeded rows are all there is, so no free slot of the
        // abandoned rewrite remained.
        EXPECT_EQ(stored(u("単位")), (QStringList{u("01=個"), u("02=箱")}));
        // The 本 typed into 05 is still listed, so the operator can try again without retyping it.
        EXPECT_EQ(listed(), (QStringList{u("01=個"), u("02=箱"), u("05=本")}));
        // The question comes first, then the message that the step failed.
        ASSERT_EQ(t.messages().shown.size(), 2);
        EXPECT_EQ(t.messages().shown[1].text,
                  remove ? u("削除できませんでした。データは変更されていません。")
                         : u("登録できませんでした。データは変更されていません。"));
    }
}

}  // namespace
}  // namespace rivo::masters
