/*
 * Checks when a Transaction still counts as intact, and what the database connection refuses once
 * it is not. Each test opens a step, lets a statement fail inside it, and then asks the step, the
 * connection and, after the scope has closed, the table itself. A row refused by a constraint
 * leaves the step usable, while a rollback by SQLite, a full disk, a missing table or a stopped
 * statement ends it. ProgressCheck supplies the last of these by a callback that runs during long
 * statements.
 */
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/progresscheck.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"

using namespace rivo::db;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/step.db")));
        // UNIQUE gives the tests a row that can be refused without harm to the transaction; note
        // is there to be changed or filled.
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (x INTEGER UNIQUE, note TEXT)")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (1)")));
    }
    int rows() { return db.scalar(QStringLiteral("SELECT count(*) FROM t"))->toInt(); }
    QTemporaryDir dir;
    Database db;
};

}  // namespace

// A trigger's RAISE(ROLLBACK) ends the transaction as a full disk may: the statements after
// it would each commit on their own.
TEST_F(TransactionTest, statements_after_sqlite_ended_the_transaction_are_refused) {
    ASSERT_TRUE(
        db.exec(QStringLiteral("CREATE TEMP TRIGGER lose BEFORE INSERT ON t WHEN "
                               "NEW.x = 99 BEGIN SELECT RAISE(ROLLBACK, 'lost'); END")));
    {
        Transaction step(db);
        ASSERT_TRUE(step.intact());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (2)")));
        // The trigger rolls back everything since the step began, so the row with 2 that went in
        // just before is lost too.
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (99)")));
        EXPECT_FALSE(db.inTransaction());
        EXPECT_FALSE(step.intact());
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (3)")));
        Statement insert(db, QStringLiteral("INSERT INTO t (x) VALUES (?)"));
        EXPECT_FALSE(insert.exec({4}));
        EXPECT_FALSE(db.query(QStringLiteral("SELECT x FROM t")).ok());
        Transaction nested(db);
        EXPECT_FALSE(nested.active());
        EXPECT_FALSE(step.commit());
    }
    // Row 2 went with the rollback, and 99, 3 and 4 were refused, so the row from SetUp is left
    // alone.
    EXPECT_EQ(rows(), 1);
    // Once the step is over the connection works as before.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (5)")));
    EXPECT_EQ(rows(), 2);
}

TEST_F(TransactionTest, a_refused_row_may_be_passed_over_any_other_failure_rolls_back) {
    {
        Transaction step(db);
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (2)")));
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t (x) VALUES (1)")));  // unique
        // A constraint failure undoes just its own statement in SQLite, and the transaction stays
        // open, so the commit keeps row 2.
        EXPECT_TRUE(step.intact());
        EXPECT_TRUE(step.commit());
    }
    EXPECT_EQ(rows(), 2);

    const int pages = db.scalar(QStringLiteral("PRAGMA page_count"))->toInt();
    // Two spare pages are too few for the first case: the hex text has 400,000 characters, over
    // six pages even at SQLite's largest page size of 65,536 bytes.
    ASSERT_TRUE(db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2)));
    struct Case {
        const char* failing;
        const char* why;
    };
    const Case cases[] = {
        {"INSERT INTO t (x, note) VALUES (3, hex(randomblob(200000)))", "disk full"},
        {"INSERT INTO nowhere VALUES (1)", "no such table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        {
            Transaction step(db);
            // This update succeeds before the failure, so a note left in the table would show that
            // the step did not roll back whole.
            ASSERT_TRUE(db.exec(QStringLiteral("UPDATE t SET note = 'changed'")));
            EXPECT_FALSE(db.exec(QString::fromLatin1(c.failing)));
            EXPECT_FALSE(step.intact());
            EXPECT_FALSE(step.commit());
        }
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT count(*) FROM t WHERE note IS NOT NULL"))->toInt(), 0);
    }
}

// A long statement calls its check as it goes; a check that says stop fails the statement, and
// the step rolls back whole.
TEST_F(TransactionTest, a_progress_check_sees_a_long_statement_through_or_stops_it) {
    // Inserts the numbers first to last, both included. From 2 to 200,000 that is 199,999 rows,
    // which with the row from SetUp makes 200,000.
    const auto insertFrom = [this](int first, int last) {
        return db.exec(
            QStringLiteral("INSERT INTO t (x) WITH RECURSIVE n(i) AS (SELECT ? UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < ?) SELECT i FROM n"),
            {first, last});
    };
    int calls = 0;
    {
        const ProgressCheck going(db, [&calls] { return ++calls > 0; });
        Transaction step(db);
        ASSERT_TRUE(insertFrom(2, 200'000));
        EXPECT_TRUE(step.commit());
    }
    EXPECT_GT(calls, 10);
    EXPECT_EQ(rows(), 200'000);
    {
        Transaction step(db);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM t WHERE x > 1")));
        int left = 3;
        {
            // The callback returns true at 2 and at 1, then false at 0, so the third call stops
            // the insert. A left of exactly 0 also shows that it was not called again.
            const ProgressCheck stopping(db, [&left] { return --left > 0; });
            EXPECT_FALSE(insertFrom(300'000, 500'000));
        }
        EXPECT_EQ(left, 0);
        EXPECT_FALSE(step.intact());
        EXPECT_FALSE(step.commit());
    }
    // The delete before the stopped insert is undone as well, so the full count is back.
    EXPECT_EQ(rows(), 200'000);
    // Without a check statements run to their end again.
    EXPECT_TRUE(insertFrom(300'000, 500'000));
}
