/*
 * Follows the slip remarks from the stored history 売伝備考 into the work table w売伝備考 and back.
 * Reading copies the history sorted by use; the tests edit the copy by SQL, and registering
 * replaces the whole history with it after a question. A text that occurs twice is refused before
 * the question, and a failing statement leaves the old history in place.
 */
#include "masters/remarklist.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "masters/masterworktables.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class RemarkList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureMasterWorkTables(t->WorkDb));
        // Seeded out of order by count (5, 12, 1), so that sorting on reading shows, and so does a
        // history that was left untouched.
        ASSERT_TRUE(
            t->DataDb.exec(u("INSERT INTO \"売伝備考\" VALUES ('午前配達', 5), "
                             "('置き配', 12), ('要冷蔵', 1)")));
    }
    // "text:count" per row of `table` in its stored order.
    QStringList rows(db::Database& db, const char* table) {
        // Rowid order is the order of storing, so the result shows how the rows were written as
        // well as what they hold.
        QStringList out;
        db::Query q =
            db.query(u("SELECT \"sname\", \"Cnt\" FROM \"%1\" ORDER BY rowid").arg(u(table)));
        while (q.next())
            out << (q.isNull("sname") ? u("-") : q.value(0).toString()) + ":" +
                       (q.isNull("Cnt") ? u("-") : q.value(1).toString());
        return out;
    }
    QStringList history() { return rows(t->DataDb, "売伝備考"); }
    QStringList list() { return rows(t->WorkDb, "w売伝備考"); }
    void edit(const char* sql) { ASSERT_TRUE(t->WorkDb.exec(u(sql))); }

    test::TestContext t;
};

TEST_F(RemarkList, reads_the_most_used_first) {
    ASSERT_TRUE(Read売伝備考(t.ctx()));
    EXPECT_EQ(list(), (QStringList{u("置き配:12"), u("午前配達:5"), u("要冷蔵:1")}));
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

TEST_F(RemarkList, registering_stores_the_lines_with_text_and_reports_after_the_commit) {
    ASSERT_TRUE(Read売伝備考(t.ctx()));
    edit("UPDATE \"w売伝備考\" SET \"Cnt\" = 20 WHERE \"sname\" = '要冷蔵'");
    ASSERT_TRUE(AddNewRec売伝備考(t.ctx()));
    // Empty, blank and Null texts are dropped even though they carry counts.
    edit("INSERT INTO \"w売伝備考\" VALUES ('', 3), ('  ', 4), (NULL, 9)");
    t.messages().answer(true);
    EXPECT_EQ(Entry売伝備考(t.ctx()), RemarkEntryOutcome::Stored);
    // The history is written by count, highest first: 要冷蔵 moves to the front with 20, though it
    // still stands last of the three in the list.
    EXPECT_EQ(history(), (QStringList{u("要冷蔵:20"), u("置き配:12"), u("午前配達:5")}));
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[0].text, u(" 売上伝票の備考 を登録します。よろしいですか"));
    EXPECT_EQ(t.messages().shown[1].kind, u("完了"));
    EXPECT_EQ(list().first(), u("置き配:12")) << "the grid keeps its order until read";

    // Clearing empties the work table only; the three stored remarks stay until registering is
    // confirmed.
    ASSERT_TRUE(Clearコード売伝備考明細(t.ctx()));
    t.messages().answer(false);
    EXPECT_EQ(Entry売伝備考(t.ctx()), RemarkEntryOutcome::Declined);
    EXPECT_EQ(history().size(), 3);
    t.messages().answer(true);
    EXPECT_EQ(Entry売伝備考(t.ctx()), RemarkEntryOutcome::Stored);
    EXPECT_TRUE(history().isEmpty()) << "クリア then 登録 empties the history";
}

TEST_F(RemarkList, a_text_on_two_lines_is_refused_before_anything_is_asked_or_deleted) {
    ASSERT_TRUE(Read売伝備考(t.ctx()));
    // The count differs from the first 置き配, 1 against 12, so the text alone makes the duplicate.
    edit("INSERT INTO \"w売伝備考\" VALUES ('置き配', 1)");
    EXPECT_EQ(Entry売伝備考(t.ctx()), RemarkEntryOutcome::Refused);
    // A single message means the refusal came without the question.
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text,
              u("「置き配」が２行あります。同じ内容の行は１行にしてから登録してください。"));
    EXPECT_EQ(history(), (QStringList{u("午前配達:5"), u("置き配:12"), u("要冷蔵:1")}));
}

TEST_F(RemarkList, a_statement_failing_midway_leaves_the_stored_history) {
    ASSERT_TRUE(Read売伝備考(t.ctx()));
    edit("UPDATE \"w売伝備考\" SET \"sname\" = '置き配（玄関）' WHERE \"Cnt\" = 12");
    // The trigger stops only the remark with count 1. Written by count as 12, 5, 1, it comes last,
    // so the old rows are already deleted and two new ones inserted when the statement fails.
    ASSERT_TRUE(
        t->DataDb.exec(u("CREATE TRIGGER \"fail\" BEFORE INSERT ON \"売伝備考\" "
                         "WHEN NEW.\"Cnt\" = 1 BEGIN SELECT RAISE(ABORT, 'x'); END")));
    t.messages().answer(true);
    EXPECT_EQ(Entry売伝備考(t.ctx()), RemarkEntryOutcome::Failed);
    // The old text and the seeded order show that the deletion was undone too.
    EXPECT_EQ(history(), (QStringList{u("午前配達:5"), u("置き配:12"), u("要冷蔵:1")}));
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, u("登録できませんでした。データは変更されていません。"));
}

}  // namespace
}  // namespace rivo::masters
