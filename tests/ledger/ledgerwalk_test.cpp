#include "ledger/ledgerwalk.h"

#include <gtest/gtest.h>

#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using ledger::Calc残高;

namespace {

const QDateTime kFrom(QDate(2005, 6, 10), QTime(10, 0, 0));
const QString kTarget = QStringLiteral("山田商店");

struct WalkCase {
    int kind;
    std::optional<qint64> amount;
    std::optional<qint64> paid;
    const char16_t* taxMode;
    std::optional<qint64> stored;
    std::optional<qint64> expected;
};

}  // namespace

TEST(LedgerWalk, each_row_kind_moves_the_balance_by_its_rule) {
    const WalkCase cases[] = {
        {1, 2000, {}, u"外税", 0, 3000},  // sale adds
        {5, 100, {}, u"外税", 0, 3100},   // outer tax adds
        {7, {}, 500, u"", 0, 2600},       // slip payment subtracts
        {6, 130, {}, u"内税", 0, 2600},   // inner tax changes nothing
        {21, {}, 2600, u"", 0, 0},        // payment subtracts
        {5, 100, {}, u"内税", 9, 0},      // tax row of another mode: unchanged
        {5, 100, {}, u"", 9, 0},          // empty mode never matches
        {15, 40, {}, u"内税", 9, 0},
        {15, 50, {}, u"混在", 9, 50},
        {15, 30, {}, u"外税", 9, 80},
        {1, {}, {}, u"", 9, {}},  // missing amount: Null, carry on from before
        {7, {}, {}, u"", 9, {}},
        {21, {}, {}, u"", 9, 80},  // payment without amount keeps the balance
        {23, {}, 20, u"", 9, 60},
        {0, 500, {}, u"", 9, 560},
        {9, 1000, {}, u"", 777, 777},  // unknown kind: stored value, carried on
        {1, 10, {}, u"", {}, 787},
        {1, 9999999999, {}, u"", {}, 10000000786},  // past the 32-bit range
        {1, 9999999999, {}, u"", {}, 20000000785},
    };
    TestContext t;
    insertRow(t.ctx(), {.billName = kTarget,
                        .at = kFrom.addSecs(-1),
                        .slip = 1,
                        .kind = 1,
                        .line = 0,
                        .amount = yen(1000),
                        .balance = yen(1000)});
    QDateTime at = kFrom;
    for (const WalkCase& c : cases) {
        LedgerRow r{.billName = kTarget, .at = at, .slip = 2, .kind = c.kind, .line = 0};
        if (c.amount) r.amount = yen(*c.amount);
        if (c.paid) r.paid = yen(*c.paid);
        r.taxMode = QString::fromUtf16(c.taxMode);
        if (c.stored) r.balance = yen(*c.stored);
        insertRow(t.ctx(), r);
        at = at.addSecs(1);
    }
    for (int pass = 0; pass < 2; ++pass) {  // a second walk changes nothing
        ASSERT_TRUE(Calc残高(t.ctx(), kTarget, QString(), kFrom));
        const auto rows = ledgerRows(t.ctx(), kTarget);
        ASSERT_EQ(rows.size(), qsizetype(std::size(cases)) + 1);
        EXPECT_EQ(rows[0].balance, yen(1000));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto& expected = cases[i].expected;
            EXPECT_EQ(rows[i + 1].balance,
                      expected ? std::optional<Money>(yen(*expected)) : std::nullopt)
                << "row " << i << " kind " << cases[i].kind;
        }
    }
    EXPECT_TRUE(balancesWalked(t.ctx()));
}

TEST(LedgerWalk, starts_at_the_moment_and_touches_only_the_exact_target) {
    TestContext t;
    auto& ctx = t.ctx();
    // Same moment rows run in slip, kind, line order: the lines before the tax and payment.
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom,
                    .slip = 5,
                    .kind = 7,
                    .line = 1,
                    .paid = yen(100),
                    .balance = yen(0)});
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom,
                    .slip = 5,
                    .kind = 1,
                    .line = 1,
                    .amount = yen(20),
                    .balance = yen(0)});
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom,
                    .slip = 5,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(10),
                    .balance = yen(0)});
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom.addSecs(-1),
                    .slip = 4,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(50),
                    .balance = yen(50)});
    insertRow(ctx, {.billName = kTarget,
                    .billGroup = QStringLiteral("本店"),
                    .at = kFrom,
                    .slip = 6,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(1),
                    .balance = yen(111)});
    insertRow(ctx, {.billName = QStringLiteral("山田商店 "),
                    .at = kFrom,
                    .slip = 7,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(1),
                    .balance = yen(222)});
    insertRow(ctx, {.billName = QStringLiteral("ＹＡＭＡＤＡ"),
                    .at = kFrom,
                    .slip = 8,
                    .kind = 1,
                    .line = 0,
                    .amount = yen(1),
                    .balance = yen(333)});

    ASSERT_TRUE(Calc残高(ctx, kTarget, QStringLiteral(""), kFrom));
    const auto rows = ledgerRows(ctx, kTarget);
    ASSERT_EQ(rows.size(), 5);
    QList<std::optional<Money>> balances;
    for (const auto& r : rows)
        if (r.billGroup.isEmpty()) balances << r.balance;
    EXPECT_EQ(balances, (QList<std::optional<Money>>{yen(50), yen(60), yen(80), yen(-20)}));
    EXPECT_EQ(ledgerRows(ctx, QStringLiteral("山田商店 "))[0].balance, yen(222));
    EXPECT_EQ(ledgerRows(ctx, QStringLiteral("ＹＡＭＡＤＡ"))[0].balance, yen(333));
    for (const auto& r : rows)
        if (r.billGroup == QStringLiteral("本店")) {
            EXPECT_EQ(r.balance, yen(111));
        }

    // Nothing on or after the moment: nothing changes, not even earlier rows.
    ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), kFrom.addDays(1)));
    ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), QDateTime()));
    EXPECT_EQ(ledgerRows(ctx, kTarget)[3].balance, yen(-20));
    EXPECT_TRUE(balancesWalked(ctx, kTarget));
}

TEST(LedgerWalk, fractional_amounts_keep_their_four_decimals) {
    TestContext t;
    auto& ctx = t.ctx();
    const Money quarter = *Money::parse(QStringLiteral("10.2525"));
    insertRow(ctx,
              {.billName = kTarget, .at = kFrom, .slip = 1, .amount = quarter, .balance = yen(3)});
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom.addSecs(1),
                    .slip = 2,
                    .amount = yen(5),
                    .balance = yen(8)});
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom.addSecs(2),
                    .slip = 3,
                    .amount = yen(1),
                    .balance = yen(9)});
    ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), kFrom));
    const auto rows = ledgerRows(ctx, kTarget);
    EXPECT_EQ(rows[0].balance, quarter);
    EXPECT_EQ(rows[1].balance, quarter + yen(5));
    EXPECT_EQ(rows[2].balance, quarter + yen(6));
    EXPECT_TRUE(balancesWalked(ctx));
}

// Values the walk does not reduce itself (text, no kind, beyond 2^52 ten-thousandths) come out as
// SQL reads them, beside a real that rounds half away from zero.
TEST(LedgerWalk, stored_values_outside_the_plain_cases_walk_as_sql_reads_them) {
    TestContext t;
    auto& ctx = t.ctx();
    insertRow(ctx, {.billName = kTarget,
                    .at = kFrom.addSecs(-1),
                    .slip = 1,
                    .amount = yen(1000),
                    .balance = yen(1000)});
    const struct {
        const char* amount;  // SQL for 金額
        const char* kind;    // SQL for 伝票区分
        std::optional<Money> expected;
    } cases[] = {
        {"'x'", "1", yen(1000)},                                      // text: no amount
        {"500000000000", "1", yen(500000001000)},                     // past 2^52 ten-thousandths
        {"-500000000000.0", "1", yen(1000)},                          // the same as a real
        {"5", "NULL", yen(777)},                                      // no kind: its stored value
        {"0.00005", "1", *Money::parse(QStringLiteral("777.0001"))},  // half rounds up
    };
    int slip = 2;
    for (const auto& c : cases) {
        insertRow(ctx, {.billName = kTarget,
                        .at = kFrom.addSecs(slip),
                        .slip = slip,
                        .amount = yen(1),
                        .balance = yen(777)});
        ASSERT_TRUE(
            ctx.DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = %1, "
                                           "\"伝票区分\" = %2 WHERE \"伝票番号\" = ?")
                                .arg(QString::fromUtf8(c.amount), QString::fromUtf8(c.kind)),
                            {slip}));
        ++slip;
    }
    ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), kFrom));
    const auto rows = ledgerRows(ctx, kTarget);
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)) + 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rows[i + 1].balance, cases[i].expected) << "row " << i;
}

// The walk moves a target's rows in one statement while they hold plain values, and hands over
// to reading them at the first that does not (no kind, an amount held as text): the rows it
// had already given balances, and those after, all come out walked.
TEST(LedgerWalk, rows_after_a_value_the_walk_reads_by_sql_still_come_out_walked) {
    TestContext t;
    auto& ctx = t.ctx();
    const struct {
        const char* amount;  // SQL for 金額
        const char* kind;    // SQL for 伝票区分
        qint64 stored;
        qint64 expected;
    } rows[] = {
        {"100", "1", 0, 100},
        {"5", "NULL", 500, 500},  // no kind: keeps its stored balance, the walk goes on from it
        {"'20'", "1", 0, 520},    // text: read by SQL as 20
        {"10", "1", 0, 530},
    };
    int slip = 1;
    for (const auto& r : rows) {
        insertRow(ctx, {.billName = kTarget,
                        .at = kFrom.addSecs(slip),
                        .slip = slip,
                        .amount = yen(1),
                        .balance = yen(r.stored)});
        ASSERT_TRUE(
            ctx.DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = %1, "
                                           "\"伝票区分\" = %2 WHERE \"伝票番号\" = ?")
                                .arg(QString::fromUtf8(r.amount), QString::fromUtf8(r.kind)),
                            {slip}));
        ++slip;
    }
    ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), kFrom));
    const auto walked = ledgerRows(ctx, kTarget);
    ASSERT_EQ(walked.size(), qsizetype(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(walked[i].balance, yen(rows[i].expected)) << "row " << i;
}

TEST(LedgerWalk, an_opening_balance_then_sale_inner_tax_payment_and_discount) {
    TestContext t;
    const QDateTime open(QDate(2001, 4, 1), QTime(0, 0, 1));
    const std::pair<int, qint64> rows[] = {{0, 1000}, {1, 500}, {6, 25}, {21, 300}, {23, 100}};
    int i = 0;
    for (const auto& [kind, amount] : rows) {
        LedgerRow r{
            .billName = kTarget, .at = open.addDays(i++), .slip = kind ? 5 : 0, .kind = kind};
        (kind >= 21 ? r.paid : r.amount) = yen(amount);
        if (kind) insertHeader(t.ctx(), 5, QStringLiteral("U"));
        insertRow(t.ctx(), r);
    }
    ASSERT_TRUE(Calc残高(t.ctx(), kTarget, QString(), open));
    QList<std::optional<Money>> balances;
    for (const auto& r : ledgerRows(t.ctx(), kTarget)) balances << r.balance;
    EXPECT_EQ(balances,
              (QList<std::optional<Money>>{yen(1000), yen(1500), yen(1500), yen(1200), yen(1100)}));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// A change moves every later row by one amount. Whether that tail starts on a date of its own
// (moved in one range), shares its first date with the row before it, or is the whole walk, the
// target's balances come out walked, its note line stays Null, another target stays as it was,
// and a second walk writes nothing.
TEST(LedgerWalk, a_later_tail_moves_by_one_amount_and_nothing_else_moves) {
    const QDate day(2005, 6, 10);
    const auto at = [&](int d, int hour) { return QDateTime(day.addDays(d), QTime(hour, 0)); };
    struct Case {
        const char* name;
        LedgerRow change;  // inserted with a Null balance, or (slip 1) the first sale's amount
        QDateTime from;
    };
    const Case cases[] = {
        {"tail on a later date", {.at = at(0, 12), .slip = 9, .amount = yen(7)}, at(0, 12)},
        {"tail sharing its first date", {.at = at(1, 10), .slip = 1, .amount = yen(7)}, at(1, 10)},
        {"after every row", {.at = at(3, 12), .slip = 9, .amount = yen(7)}, at(3, 12)},
        {"the whole walk", {.slip = 1, .amount = yen(150)}, at(0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext t;
        auto& ctx = t.ctx();
        const auto sale = [&](int d, qint64 slip, int line, std::optional<qint64> amount,
                              std::optional<qint64> balance) {
            insertRow(ctx, {.billName = kTarget,
                            .at = at(d, 10),
                            .slip = slip,
                            .line = line,
                            .amount = amount ? std::optional(yen(*amount)) : std::nullopt,
                            .balance = balance ? std::optional(yen(*balance)) : std::nullopt});
        };
        sale(0, 1, 0, 100, 100);
        sale(1, 2, 0, 200, 300);
        sale(2, 3, 0, std::nullopt, std::nullopt);  // a note line
        sale(2, 3, 1, 50, 350);
        sale(3, 4, 0, 10, 360);
        insertRow(ctx, {.billName = QStringLiteral("佐藤"),
                        .at = at(2, 10),
                        .slip = 8,
                        .amount = yen(5),
                        .balance = yen(999)});
        if (c.change.at.isValid()) {
            LedgerRow row = c.change;
            row.billName = kTarget;
            insertRow(ctx, row);
        } else {
            ASSERT_TRUE(ctx.DataDb.exec(
                QStringLiteral("UPDATE \"顧客元帳\" SET \"金額\" = ? WHERE \"伝票番号\" = 1"),
                {c.change.amount->toVariant()}));
        }

        ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), c.from));
        EXPECT_TRUE(balancesWalked(ctx, kTarget));
        const auto rows = ledgerRows(ctx, kTarget);
        EXPECT_EQ(rows.last().balance, c.change.at.isValid() ? yen(367) : yen(410));
        for (const auto& r : rows)
            if (r.slip == 3 && r.line == 0) EXPECT_FALSE(r.balance.has_value());
        EXPECT_EQ(ledgerRows(ctx, QStringLiteral("佐藤"))[0].balance, yen(999));

        const auto balances = [&] {
            QList<std::optional<Money>> out;
            for (const auto& r : ledgerRows(ctx, kTarget)) out << r.balance;
            return out;
        };
        const auto walked = balances();
        ASSERT_TRUE(Calc残高(ctx, kTarget, QString(), c.from));
        EXPECT_EQ(balances(), walked);
    }
}
