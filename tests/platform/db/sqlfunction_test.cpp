/*
 * Registers one native SQL function on a fresh database and calls it through plain SELECT
 * statements. The function answers by the kind of its argument and counts its calls in an int that
 * a SqlFunctionState attaches for as long as that object lives. The tests read both sides: the
 * value that comes back through the statement, and the counter that was in force during the call.
 * A last test sorts with a collation given as a lambda.
 */
#include "platform/db/sqlfunction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"

using namespace rivo::db;

namespace {

const QString kDescribe = QStringLiteral("rivo_describe");

// Describes its argument as the typed interface reads it, and counts the calls in its state.
void describe(SqlCall& call) {
    // The counter is whatever the innermost live SqlFunctionState points to. With none attached
    // the pointer is null and the call ends in an SQL error.
    int* calls = call.state<int>();
    if (!calls) return call.resultError("no state");
    ++*calls;
    switch (call.type(0)) {
        case SqlType::Null:
            return call.resultText("null");
        case SqlType::Integer:
            // Doubling shows that the argument was read as a number and not passed through as it
            // came.
            return call.resultInteger(call.integer(0) * 2);
        case SqlType::Real:
            return call.resultReal(call.real(0) * 2);
        case SqlType::Text:
            return call.resultText(QByteArray(QByteArray("text:") + call.text(0).toByteArray()));
        case SqlType::Blob:
            return call.resultInteger(call.blob(0).size());
    }
}

class SqlFunctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/f.db")));
        ASSERT_TRUE(db.defineNativeFunction(kDescribe, 1, describe));
    }
    QVariant describeOf(const QString& sqlValue) {
        // A failed statement yields -1, which none of the expected values equals.
        return db.scalar(QStringLiteral("SELECT rivo_describe(%1)").arg(sqlValue)).value_or(-1);
    }
    QTemporaryDir dir;
    Database db;
};

}  // namespace

TEST_F(SqlFunctionTest, arguments_and_results_keep_their_kind) {
    int calls = 0;
    const SqlFunctionState state(db, kDescribe, &calls);
    EXPECT_EQ(describeOf(QStringLiteral("NULL")), QVariant(QStringLiteral("null")));
    // 9007199254740993 is 2^53 + 1, which a double cannot hold. A detour through a double would
    // give 18014398509481984 here.
    EXPECT_EQ(describeOf(QStringLiteral("9007199254740993")), QVariant(qint64(18014398509481986)));
    EXPECT_EQ(describeOf(QStringLiteral("1.25")), QVariant(2.5));
    EXPECT_EQ(describeOf(QStringLiteral("'売掛'")), QVariant(QStringLiteral("text:売掛")));
    // The blob starts with a zero byte, so a size of 3 shows that its length does not come from a
    // terminator.
    EXPECT_EQ(describeOf(QStringLiteral("x'00ff10'")), QVariant(qint64(3)));
    EXPECT_EQ(calls, 5);
}

TEST_F(SqlFunctionTest, the_state_belongs_to_the_scope_around_the_statement) {
    int outer = 0, inner = 0;
    {
        const SqlFunctionState first(db, kDescribe, &outer);
        EXPECT_TRUE(describeOf(QStringLiteral("1")).isValid());
        {
            const SqlFunctionState second(db, kDescribe, &inner);
            EXPECT_TRUE(describeOf(QStringLiteral("1")).isValid());
        }
        EXPECT_TRUE(describeOf(QStringLiteral("1")).isValid());
    }
    // The first and third calls count in outer and the middle one in inner, so the end of the
    // inner scope put the outer state back.
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 1);
    // Without a state the function stops its statement.
    EXPECT_FALSE(db.scalar(QStringLiteral("SELECT rivo_describe(1)")).has_value());
}

TEST_F(SqlFunctionTest, a_collation_orders_by_the_rule_it_is_given) {
    // Longest text first, whatever its bytes.
    ASSERT_TRUE(db.defineCollation(
        QStringLiteral("by_length"),
        [](QByteArrayView a, QByteArrayView b) { return int(b.size() - a.size()); }));
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES ('a'), ('ccc'), ('bb')")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT v FROM t ORDER "
                                       "BY v COLLATE by_length)"))
                  .value_or(QVariant()),
              QVariant(QStringLiteral("ccc,bb,a")));
}
