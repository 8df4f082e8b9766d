/*
 * Runs the value functions inside SQL and compares both the value and its SQL type.
 * DefineValueFunctions has to run on the open connection first; after that the tests pass stored
 * amounts and dates as parameters and read the answers through typed(). Money goes through
 * rivo_money_raw into a scaled whole number, is calculated there, and comes back through
 * rivo_money.
 */
#include "platform/db/valuefunctions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/query.h"

using namespace rivo::db;

namespace {

class ValueFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/values.db")));
        ASSERT_TRUE(DefineValueFunctions(db));
    }
    // The value and its SQL type, as "integer:-1234" (a real in full, as Qt reads it).
    QString typed(const QString& expression, const QVariantList& params = {}) {
        // The expression goes into the text once, so its placeholders take the parameters once
        // although the outer SELECT uses x twice.
        Query q = db.query(
            QStringLiteral("SELECT typeof(x), x FROM (SELECT %1 AS x)").arg(expression), params);
        // An SQL error ends here as "failed", which differs from a NULL result: that gives "null:"
        // with nothing after the colon.
        if (!q.next()) return QStringLiteral("failed");
        return q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    }
    QTemporaryDir dir;
    Database db;
};

TEST_F(ValueFunctions, money_reads_stored_amounts_as_the_money_type_does) {
    // Raw amounts count ten-thousandths: 100.5 becomes 1005000, is negated, and returns as -100.5.
    // Grouped and full-width digits are read as numbers, while text that is no number turns into
    // NULL, which stays NULL through the minus sign.
    const struct {
        QVariant stored;
        const char* negated;
    } cases[] = {
        {qint64(1234), "integer:-1234"},
        {100.5, "real:-100.5"},
        {QStringLiteral("1,234"), "integer:-1234"},
        {QStringLiteral("１２３"), "integer:-123"},
        {QStringLiteral("abc"), "null:"},
        {QVariant(), "null:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(QStringLiteral("rivo_money(-rivo_money_raw(?))"), {c.stored}),
                  QString::fromLatin1(c.negated))
            << c.stored.toString().toStdString();
    // Sums of tenths stay exact, where SQL's own doubles do not.
    EXPECT_EQ(typed(QStringLiteral("rivo_money(rivo_money_raw(0.1) + rivo_money_raw(0.2))")),
              QStringLiteral("real:0.3"));
    // The plain doubles add up to 0.30000000000000004; the raw amounts 1000 and 2000 add up to
    // exactly 3000.
    EXPECT_NE(typed(QStringLiteral("0.1 + 0.2")), QStringLiteral("real:0.3"));
}

TEST_F(ValueFunctions, date_text_follows_the_format_per_call) {
    // The two dates around 2019-05-01 lie on either side of an era change: 30 April is still year
    // 31 of H, and the next day is year 1 of R. The same stored value appears with two formats, so
    // the format of one call must not stick to the next.
    const struct {
        const char* stored;
        const char* format;
        const char16_t* text;
    } cases[] = {
        {"2025-04-02 10:00:00", "yyyy/mm/dd", u"text:2025/04/02"},
        {"2025-04-02 10:00:00", "gee/mm/dd", u"text:R07/04/02"},
        {"2019-04-30", "gee/mm/dd", u"text:H31/04/30"},
        {"2019-05-01 00:00:01", "gee/mm/dd", u"text:R01/05/01"},
        {"2019-05-01 00:00:01", "yyyy/mm/dd", u"text:2019/05/01"},
        {"not a date", "yyyy/mm/dd", u"null:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(QStringLiteral("rivo_date_text(?, ?)"),
                        {QString::fromLatin1(c.stored), QString::fromLatin1(c.format)}),
                  QString::fromUtf16(c.text))
            << c.stored << " " << c.format;
}

TEST_F(ValueFunctions, defined_once_per_connection_and_again_after_reopening) {
    EXPECT_TRUE(DefineValueFunctions(db));
    EXPECT_EQ(typed(QStringLiteral("rivo_money(12345)")), QStringLiteral("real:1.2345"));
    db.close();
    ASSERT_TRUE(db.open(dir.path() + QStringLiteral("/values.db")));
    // The functions belong to the connection, so the reopened file does not know them until they
    // are defined again.
    EXPECT_EQ(typed(QStringLiteral("rivo_money(12345)")), QStringLiteral("failed"));
    ASSERT_TRUE(DefineValueFunctions(db));
    // 50000 ten-thousandths are a whole 5 and come back as an integer, where 12345 above came back
    // as a real.
    EXPECT_EQ(typed(QStringLiteral("rivo_money(50000)")), QStringLiteral("integer:5"));
}

}  // namespace
