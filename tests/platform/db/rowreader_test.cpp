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
            EXPECT_EQ(read[row][i].typeId(), expected[row][i].typeId()) << row << "," << i;
            EXPECT_EQ(read[row][i].isValid(), expected[row][i].isValid()) << row << "," << i;
        }
}

TEST(RowReader, sql_that_does_not_prepare_reads_nothing_and_is_counted) {
    QTemporaryDir dir;
    Database db;
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/rows.db")));
    const quint64 before = db.faultCount();
    RowReader r(db, QStringLiteral("SELECT * FROM nowhere"));
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.next());
    EXPECT_GT(db.faultCount(), before);
}
