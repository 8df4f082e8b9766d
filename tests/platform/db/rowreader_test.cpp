/*
 * Checks that RowReader gives the same values as Query for the same SQL, and that readers do not
 * disturb one another. A reader takes its SQL and values when it is made, next moves it row by
 * row, and fields are read from the current row. Statements may be kept for later reads with the
 * same text, so the last test opens readers inside and after one another to see that rows and
 * bound values stay apart.
 */
#include "platform/db/rowreader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/query.h"

using namespace rivo::db;

TEST(RowReader, reads_each_kind_of_value_as_a_query_does) {
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (a, b TEXT, c NUMERIC)")));
    // Mixes the storage classes within a column: Null, text, the largest 64-bit integer and a real
    // in a, bytes in the TEXT column, and in the NUMERIC one numbers beside texts that cannot
    // become numbers and stay text.
    ASSERT_TRUE(
        db.exec(QStringLiteral("INSERT INTO t VALUES (NULL, '', 1.5), ('牛乳', 'O''Hara', 120), "
                               "(9223372036854775807, x'0001', '12abc'), (-0.25, NULL, '')")));
    const QString sql = QStringLiteral("SELECT a, b, c FROM t ORDER BY rowid");
    QList<QVariantList> expected;
    Query q = db.query(sql);
    while (q.next()) expected.append({q.value(0), q.value(1), q.value(2)});
    QList<QVariantList> read;
    RowReader r(db, sql);
    ASSERT_EQ(r.fieldCount(), 3);
    while (r.next()) read.append({r.value(0), r.value(1), r.value(2)});
    EXPECT_TRUE(r.ok());
    ASSERT_EQ(read, expected);
    for (int row = 0; row < read.size(); ++row)
        for (int i = 0; i < 3; ++i) {
            // Variants holding an integer and a real can compare equal in Qt, so the types are
            // checked separately.
            EXPECT_EQ(read[row][i].typeId(), expected[row][i].typeId()) << row << "," << i;
            EXPECT_EQ(read[row][i].isValid(), expected[row][i].isValid()) << row << "," << i;
        }
}

TEST(RowReader, sql_that_does_not_prepare_reads_nothing_and_is_counted) {
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
    // Taken before the reader exists, because the failed prepare is counted in its constructor or
    // at its first use.
    const quint64 before = db.faultCount();
    RowReader r(db, QStringLiteral("SELECT * FROM nowhere"));
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.next());
    EXPECT_GT(db.faultCount(), before);
}

// The same SQL read again while a first reader is still open gets a statement of its own, and a
// statement kept for the next read starts over with that read's values.
TEST(RowReader, readers_of_the_same_sql_keep_their_own_rows_and_values) {
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (k TEXT, v INTEGER)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES ('a', 1), ('a', 2), ('b', 3)")));
    const QString sql = QStringLiteral("SELECT v FROM t WHERE k = ? ORDER BY v");
    // Opens a reader, reads it to the end and releases it before returning.
    const auto all = [&](const QString& key) {
        QList<qint64> values;
        RowReader r(db, sql, {key});
        while (r.next()) values << r.int64(0);
        return values;
    };
    {
        RowReader outer(db, sql, {QStringLiteral("a")});
        ASSERT_TRUE(outer.next());
        // Runs while the outer reader stands on its first row. That reader must then go on to 2
        // with its own key, not to a row of b.
        EXPECT_EQ(all(QStringLiteral("b")), (QList<qint64>{3}));
        ASSERT_TRUE(outer.next());
        EXPECT_EQ(outer.int64(0), 2);
    }
    // The outer reader is gone, so a kept statement may serve here. It must begin again at the
    // first row.
    EXPECT_EQ(all(QStringLiteral("a")), (QList<qint64>{1, 2}));
    // No row has this key; a key left over from the read before would bring back 1 and 2.
    EXPECT_EQ(all(QStringLiteral("c")), QList<qint64>{});
}
