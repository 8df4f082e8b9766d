/*
 * Checks how a calendar row takes its product data from 商品マスタ: FillTypedProduct for a name just
 * typed, SettleExemptFlags for rows whose 非課税 is still empty. SetUp stores two products in each
 * test's own database, and typedRow builds rows that carry a stale unit. Both functions change the
 * rows passed in, so the tests read the result from those same rows.
 */
#include "calendar/typedproduct.h"

#include <gtest/gtest.h>

#include "support/testcontext.h"

namespace rivo::calendar {
namespace {

CalendarRow typedRow(const QString& name, const QVariant& price) {
    CalendarRow row = EmptyCalendarRow(1);
    row[kPos商品名] = name;
    row[kPos単位] = QStringLiteral("箱");  // left over from the row's earlier product
    // An invalid QVariant stands for a price cell left empty.
    row[kPos単価] = price;
    return row;
}

class TypedProduct : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", \"ふりがな\", "
            "\"非課税\") VALUES ('切手', '雑貨', '枚', 84.5, 'きって', 1), "
            "('牛乳', '乳製品', '本', 150, NULL, 0)")));
    }
    test::TestContext t;
};

TEST_F(TypedProduct, a_typed_name_takes_the_master_product_and_keeps_a_typed_price) {
    struct Case {
        const char* name;
        QVariant price;
        QVariant 商品区分, 単位, 単価;
        int 非課税;
    };
    // The blanks around 切手 must not stop the match, and its master price of 84.5 arrives as whole
    // 84; 牛乳 keeps the typed 120 over the master's 150.
    const Case cases[] = {
        {" 切手 ", {}, QStringLiteral("雑貨"), QStringLiteral("枚"), qint64(84), 1},
        {"牛乳", 120, QStringLiteral("乳製品"), QStringLiteral("本"), 120, 0},
        // Not in the master: nothing of the old product stays, and the row is taxable.
        {"新商品", {}, {}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarRow row = typedRow(QString::fromUtf8(c.name), c.price);
        FillTypedProduct(t.ctx(), row);
        EXPECT_EQ(row[kPos商品区分], c.商品区分);
        EXPECT_EQ(row[kPos単位], c.単位);
        EXPECT_EQ(row[kPos単価], c.単価);
        EXPECT_EQ(row[kPos非課税], QVariant(c.非課税));
    }
}

TEST_F(TypedProduct, only_named_rows_without_a_flag_are_settled) {
    QList<CalendarRow> rows{typedRow(QStringLiteral("切手"), 84),
                            typedRow(QStringLiteral("牛乳"), 1),
                            typedRow(QStringLiteral("無名"), 1), EmptyCalendarRow(4)};
    rows[1][kPos非課税] = 1;  // a flag already there stays, even against the master
    EXPECT_TRUE(SettleExemptFlags(t.ctx(), rows));
    EXPECT_EQ(rows[0][kPos非課税], QVariant(1));
    EXPECT_EQ(rows[1][kPos非課税], QVariant(1));
    EXPECT_EQ(rows[2][kPos非課税], QVariant(0));
    EXPECT_FALSE(rows[3][kPos非課税].isValid());
    // All three named rows carry a flag by now and the fourth has no name, so a second pass has
    // nothing to set.
    EXPECT_FALSE(SettleExemptFlags(t.ctx(), rows));
}

}  // namespace
}  // namespace rivo::calendar
