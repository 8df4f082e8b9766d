/*
 * Fills the test database with a small sales ledger and two customers as soon as the fixture is
 * constructed, so that tests can compare screen totals with sums worked out by hand. The
 * constructor sends each ledger line through row, then inserts the customers directly; both write
 * through t.
 */
#include "salesfixture.h"

#include <gtest/gtest.h>

namespace rivo::test {

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

SalesFixture::SalesFixture() {
    // An invalid QVariant is bound as SQL NULL.
    const QVariant none;
    const QString tax = u("消費税");
    // March adds up to 600 + 400 + 50 = 1,050 for A and 80 - 30 + 30 + 0 = 80 for B, 1,130
    // together.
    row("A", "g1", "2005-03-01 00:00:00", 1, u("P1"), u("乳"), 6, 600, u("一般"));
    row("A", "g2", "2005-03-15 10:00:00", 1, u("P1"), u("乳"), 4, 400, u("一般"));
    row("A", "g2", "2005-03-15 10:00:00", 5, tax, none, none, 50, u("一般"));
    row("B", "", "2005-03-20 09:00:00", 1, u("P2"), u("菓子"), 6, 80, u("業務"));
    row("B", "", "2005-03-25 09:00:00", 1, u("P2"), u("菓子"), -1, -30, u("業務"));
    // Counts only if the period runs to the end of the 31st; cut off at the start of that day, B
    // would come to 50.
    row("B", "", "2005-03-31 23:59:50", 15, tax, none, none, 30, u("業務"));
    row("B", "", "2005-03-31 23:59:59", 1, u("P1"), u("乳"), 2, 0, u("業務"));
    row("C", "", "2005-03-10 12:00:00", 1, u("P3"), u("乳"), 1, none);
    // Never summed: opening balance, inner tax, payments.
    row("A", "g1", "2005-03-01 00:00:01", 0, none, none, none, 7777);
    row("A", "g1", "2005-03-15 10:00:00", 6, tax, none, none, 999);
    row("A", "g1", "2005-03-15 10:00:00", 7, none, none, none, 300);
    row("B", "", "2005-03-31 23:59:59", 21, none, none, none, 5000);
    row("B", "", "2005-03-31 23:59:59", 23, none, none, none, 10);
    // Just outside the month.
    row("A", "g1", "2005-02-28 23:59:59", 1, u("P1"), u("乳"), 1, 8000);
    row("B", "", "2005-04-01 00:00:00", 1, u("P1"), u("乳"), 1, 4000);
    for (const auto& [name, billTo] : {std::pair{"a1", "A"}, {"b1", "B"}})
        EXPECT_TRUE(
            t->DataDb.exec(u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
                             "\"請求先グループ名\") VALUES (?, '', ?, '')"),
                           {u(name), u(billTo)}));
}

// Slip and line number are fixed at 1, and an empty customerClass is stored as NULL. A failed
// insert ends only this call, and the constructor goes on.
void SalesFixture::row(const QString& billTo, const QString& group, const QString& at, int kind,
                       const QVariant& product, const QVariant& category, const QVariant& quantity,
                       const QVariant& amount, const QString& customerClass) {
    ASSERT_TRUE(t->DataDb.exec(
        u("INSERT INTO \"顧客元帳\" (\"請求先名\", \"請求先グループ名\", \"日付\", "
          "\"伝票番号\", \"伝票区分\", \"行番号\", \"商品名\", \"商品区分\", \"数量\", "
          "\"金額\", \"顧客区分\") VALUES (?, ?, ?, 1, ?, 1, ?, ?, ?, ?, ?)"),
        {billTo, group, at, kind, product, category, quantity, amount,
         customerClass.isEmpty() ? QVariant() : QVariant(customerClass)}));
}

}  // namespace rivo::test
