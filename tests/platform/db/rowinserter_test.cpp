/*
 * Checks that RowInserter stores what an ordinary bound statement would, and how it behaves when a
 * row or its SQL is refused. The first two tests fill one table through exec and the other through
 * the inserter, then compare both with their storage classes. Values go in as a whole row with
 * insert, or one at a time with the bind methods followed by run. The last test watches the
 * surrounding transaction, which a refused row must leave intact and SQL that cannot be prepared
 * must not.
 */
#include "platform/db/rowinserter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/rowreader.h"
#include "platform/db/transaction.h"

using namespace rivo::db;

namespace {

// Reads typeof next to the value, so an integer and a real of equal value, or Null and empty text,
// count as different. Ordering by rowid gives the rows in the order they were inserted.
QList<QVariantList> stored(Database& db, const QString& table) {
    QList<QVariantList> out;
    Query q = db.query(u"SELECT typeof(v), v FROM " + table + u" ORDER BY rowid");
    while (q.next()) out.append({q.value(0), q.value(1)});
    return out;
}

// Two one-field tables, a and b, to store the same values in two ways.
class RowInserterTables : public ::testing::Test {
protected:
    // Column v has no declared type, so SQLite keeps a value in the class it was bound with and
    // the comparison shows the binding itself.
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE a (v)")));
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE b (v)")));
    }

    QTemporaryDir dir;
    Database db;
};

}  // namespace

TEST_F(RowInserterTables, stores_each_kind_of_value_as_a_bound_statement_does) {
    // Null comes in two forms, as an empty variant and as a null QString, beside an empty text
    // that is not null. The bytes carry an explicit length of 2, since they begin with a zero
    // byte.
    const QVariantList values = {QVariant(),
                                 QString(),
                                 QString(QLatin1String("")),
                                 QStringLiteral("牛乳 'O''Hara'"),
                                 QString(QString(QChar(0xD800)) + u'a'),  // a lone surrogate
                                 qlonglong(-5),
                                 7,
                                 true,
                                 1.5,
                                 QByteArray("\0\1", 2)};
    RowInserter put(db, QStringLiteral("INSERT INTO b (v) VALUES (?)"));
    ASSERT_TRUE(put.ok());
    for (const QVariant& v : values) {
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO a (v) VALUES (?)"), {v}));
        ASSERT_TRUE(put.insert({v}));
    }
    EXPECT_EQ(stored(db, QStringLiteral("b")), stored(db, QStringLiteral("a")));
}

// A list copies read fields as they are stored and binds its own numbers and texts directly;
// the statement goes back to the connection's cache without the values of its last row.
TEST_F(RowInserterTables,
       read_fields_numbers_and_texts_bind_as_stored_and_no_value_outlives_its_row) {
    for (const QVariant& v : {QVariant(), QVariant(QStringLiteral("牛乳")), QVariant(qlonglong(-5)),
                              QVariant(1.5), QVariant(QByteArray("\0\1", 2))})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO a (v) VALUES (?)"), {v}));
    const QString insert = QStringLiteral("INSERT INTO b (v) VALUES (?)");
    {
        // The reader stays open on table a while the inserter writes to b over the same
        // connection.
        RowReader rows(db, QStringLiteral("SELECT v FROM a ORDER BY rowid"));
        RowInserter put(db, insert);
        while (rows.next()) ASSERT_TRUE(put.bindField(0, rows, 0) && put.run());
        EXPECT_TRUE(put.bindInt64(0, 42) && put.run());
        EXPECT_TRUE(put.bindUtf8(0, "日付") && put.run());
        // A view without data stores Null, not empty text.
        EXPECT_TRUE(put.bindUtf8(0, QByteArrayView()) && put.run());
        // Bound but never run. The 7 must be forgotten when the block ends and the statement goes
        // back to the cache.
        EXPECT_TRUE(put.bindInt64(0, 7));
    }
    RowInserter again(db, insert);
    // Runs the same SQL with nothing bound; a value left from before would show up here in place
    // of Null.
    EXPECT_TRUE(again.run());
    const QList<QVariantList> b = stored(db, QStringLiteral("b"));
    // Five copied rows, then 42, the text, the Null from the empty view and the row of the unbound
    // run.
    ASSERT_EQ(b.size(), 9);
    EXPECT_EQ(b.mid(0, 5), stored(db, QStringLiteral("a")));
    EXPECT_EQ(b[5], (QVariantList{QStringLiteral("integer"), qlonglong(42)}));
    EXPECT_EQ(b[6], (QVariantList{QStringLiteral("text"), QStringLiteral("日付")}));
    EXPECT_EQ(b[7][0], QStringLiteral("null"));
    EXPECT_EQ(b[8][0], QStringLiteral("null"));
}

TEST(RowInserter, a_refused_row_leaves_the_step_going_and_bad_sql_breaks_it) {
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (x INTEGER UNIQUE)")));
    Transaction step(db);
    RowInserter put(db, QStringLiteral("INSERT INTO t (x) VALUES (?)"));
    EXPECT_TRUE(put.insert({1}));
    // The second 1 breaks the UNIQUE constraint. The same inserter must still take the 2
    // afterwards.
    EXPECT_FALSE(put.insert({1}));
    EXPECT_TRUE(put.insert({2}));
    EXPECT_TRUE(step.intact());
    // Comes after the first intact check because its failed prepare marks the transaction as
    // broken.
    RowInserter bad(db, QStringLiteral("INSERT INTO nowhere VALUES (?)"));
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.insert({3}));
    EXPECT_FALSE(step.intact());
}
