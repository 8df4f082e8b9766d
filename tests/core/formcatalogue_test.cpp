/*
 * Checks the catalogue of printed forms kept in the work database. A new file must hold the
 * shipped rows, an older file must be brought to the same shape and rows at start-up, and a failed
 * refresh must change nothing. The rows read from a fresh context serve as the reference for the
 * upgraded file, so that test does not repeat the catalogue's contents.
 */
#include "core/formcatalogue.h"

#include <gtest/gtest.h>

#include "core/schemaupgrade.h"
#include "platform/db/query.h"
#include "support/testcontext.h"

using rivo::test::TestContext;

namespace {

const QString kCountRows = QStringLiteral("SELECT count(*) FROM \"専用伝票\"");

int count(rivo::db::Database& db, const QString& sql) { return db.scalar(sql)->toInt(); }

// Rows as stored, in the table's own order.
QStringList rowsOf(rivo::db::Database& db) {
    QStringList rows;
    // typeof is part of the row text because a number 500 and a text '500' would otherwise print
    // alike.
    rivo::db::Query q = db.query(QStringLiteral(
        "SELECT \"ボタン\", \"伝票名\", \"枚数\", typeof(\"枚数\"), \"No\" FROM \"専用伝票\" "
        "ORDER BY rowid"));
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString()}
                    .join(u'|');
    return rows;
}

}  // namespace

TEST(FormCatalogue, a_new_work_file_ships_a_marked_row_for_every_printed_model) {
    TestContext t;
    const QStringList rows = rowsOf(t->WorkDb);
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows[1], QStringLiteral("1|D-620 売上伝票（A4・2面）|500枚|text|3"));
    EXPECT_EQ(t->WorkDb.columns(QStringLiteral("専用伝票")).first().name, QStringLiteral("ボタン"));
    // Counts the rows that break a rule, so zero means that none is unmarked, holds a numeric 枚数,
    // or has a No that is even or outside 1 to 38.
    EXPECT_EQ(count(t->WorkDb, QStringLiteral("SELECT count(*) FROM \"専用伝票\" WHERE \"ボタン\" "
                                              "<> 1 OR typeof(\"枚数\") <> 'text' OR \"No\" % 2 "
                                              "= 0 OR \"No\" NOT BETWEEN 1 AND 38")),
              0);
}

// An older work file holds 枚数 as a number, lacks ボタン and holds rows of its own time.
TEST(FormCatalogue, an_older_work_file_gets_the_shipped_shape_and_rows_at_start_up) {
    TestContext t;
    auto& work = t->WorkDb;
    // Taken before the table is dropped, as the state the upgrade must reach.
    const QStringList shipped = rowsOf(work);
    ASSERT_TRUE(work.exec(QStringLiteral("DROP TABLE \"専用伝票\"")));
    ASSERT_TRUE(work.exec(QStringLiteral(
        "CREATE TABLE \"専用伝票\" (\"伝票区分\" VARCHAR(50), \"伝票名\" VARCHAR(100), "
        "\"価格\" CURRENCY NUMERIC, \"枚数\" LONG INTEGER, \"サイズ\" VARCHAR(50), "
        "\"備考\" VARCHAR(255), \"No\" LONG INTEGER)")));
    ASSERT_TRUE(work.exec(QStringLiteral(
        "INSERT INTO \"専用伝票\" (\"伝票名\", \"枚数\", \"No\") VALUES ('古い伝票', 500, 11)")));
    // As an earlier build left it: not marked with what this build ships.
    ASSERT_TRUE(work.exec(QStringLiteral("PRAGMA user_version = 0")));

    // The comparison covers column types and row order too, and the old row numbered 11 must be
    // gone, not merged with the shipped ones.
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(rowsOf(work), shipped);
    // A second start leaves the same rows, once.
    rivo::core::CreateNewTable(t.ctx());
    EXPECT_EQ(rowsOf(work), shipped);
}

TEST(FormCatalogue, a_refresh_that_fails_midway_leaves_the_stored_rows) {
    TestContext t;
    auto& work = t->WorkDb;
    // The changed name tells the stored rows from freshly shipped ones, which a row count alone
    // could not do.
    ASSERT_TRUE(work.exec(QStringLiteral("UPDATE \"専用伝票\" SET \"伝票名\" = '手元の名前'")));
    // The trigger refuses a single insert, the row numbered 37. In SQLite, ABORT undoes only the
    // failing statement and leaves an open transaction open, so earlier changes come back only if
    // the refresh rolls back itself.
    ASSERT_TRUE(work.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"専用伝票\" WHEN NEW.\"No\" = 37 "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    EXPECT_FALSE(rivo::core::RefreshFormCatalogue(work));
    EXPECT_EQ(count(work, kCountRows), 15);
    EXPECT_EQ(count(work, QStringLiteral("SELECT count(*) FROM \"専用伝票\" "
                                         "WHERE \"伝票名\" = '手元の名前'")),
              15);
    // A transaction left open here would swallow the caller's later writes.
    EXPECT_FALSE(work.inTransaction());
}
