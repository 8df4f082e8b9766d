// The walk's ways of moving a target's balances held to each other and to a plain row-by-row
// walk, over generated ledgers: every row kind, tax mode, Null and real amounts, values no
// money holds, texts, and rows tied on one date.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/ledgerbalance.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;

namespace {

// Generated rows dated 2006-03-01 lie before this moment, so plainWalk's `>=` leaves them as
// loaded, while rows from 2006-03-02 on are walked.
const QDateTime kFrom(QDate(2006, 3, 2), QTime(0, 0));
// The largest whole yen still inside the money range; moneyOf accepts this value and its negative,
// and turns one yen more into nullopt.
constexpr qint64 kMostYen = Money::kMaxRaw / Money::kScale;

struct Target {
    QString name;
    QString group;
};
// Two targets share a name and differ in group, so a walk that matched on the name alone would mix
// their ledgers.
const Target kTargets[] = {{QStringLiteral("甲商店"), QStringLiteral("")},
                           {QStringLiteral("甲商店"), QStringLiteral("本社")},
                           {QStringLiteral("乙"), QStringLiteral("")}};

// The rowid is listed so that a generated row can choose its own. The order here must match the
// values appended in generate and the eleven placeholders in load.
const QString kColumns = QStringLiteral(
    "rowid, \"請求先名\", \"請求先グループ名\", \"日付\", \"伝票番号\", \"伝票区分\", "
    "\"行番号\", \"税区分\", \"金額\", \"入金額\", \"残高\"");

// Rows of one ledger as the values of kColumns; `odd` adds values only SQL's numbers read.
QList<QVariantList> generate(unsigned seed, bool odd) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](const QVariantList& from) { return from[int(rng() % from.size())]; };
    // Repeated entries weight the draw: kind 1 comes three times, 5 and 15 twice. Kind 9 and Null
    // have no rule of their own and reach the default branch of plainWalk.
    const QVariantList kinds = {0, 1, 1, 1, 5, 5, 6, 7, 15, 15, 21, 23, 9, QVariant()};
    // CAST to INTEGER reads 1.5 as 1 and the text x as 0; 2 to the 40th is an integer no int can
    // hold.
    const QVariantList oddKinds = {1.5, QStringLiteral("x"), qint64(1) << 40};
    const QVariantList modes = {QStringLiteral("外税"), QStringLiteral("内税"),
                                QStringLiteral("混在"), QStringLiteral(""), QVariant()};
    // The doubled entry makes rows tied on one moment likely. A Null date satisfies no comparison,
    // so such a row belongs to a target yet is never walked.
    const QVariantList dates = {
        QStringLiteral("2006-03-01 10:00:00"), QStringLiteral("2006-03-02 10:00:00"),
        QStringLiteral("2006-03-02 10:00:00"), QStringLiteral("2006-03-03 23:59:59"), QVariant()};
    const auto money = [&](bool stored) -> QVariant {
        // Plain ledgers draw from 0 to 7, so cases 8 to 11 occur in odd ledgers only. The default
        // branch takes 4 to 7, half of the plain draws.
        switch (rng() % (odd ? 12 : 8)) {
            case 0:
                return QVariant();
            case 1:
                return double(int(rng() % 2000000) - 1000000) / 997.0;  // decimals past four
            case 2:
                // Eighths such as 0.125 are exact both in binary and in four decimals, so unlike
                // the case above they need no rounding.
                return double(int(rng() % 200000) - 100000) / 8.0;
            case 3:
                return stored ? QVariant(qint64(rng() % 3000)) : QVariant(qint64(rng() % 500));
            case 8:
                // Adding 0 in SQL turns this text into the number 0, so it counts as zero yen and
                // not as Null.
                return QStringLiteral("x");
            case 9:
                return 1e300;
            case 10:
                // One yen past the range, next to the last accepted value in the case below: the
                // pair tests both sides of the limit.
                return kMostYen + 1;
            case 11:
                return kMostYen;
            default:
                return qint64(int(rng() % 4000) - 1000);
        }
    };
    const int n = 20 + int(rng() % 30);
    QList<qint64> rowIds;
    for (int i = 1; i <= n; ++i) rowIds << i * 3;
    std::shuffle(rowIds.begin(), rowIds.end(), rng);  // ties fall to rowid, not to insertion
    QList<QVariantList> rows;
    for (int i = 0; i < n; ++i) {
        const Target& t = kTargets[rng() % std::size(kTargets)];
        const QVariant kind = odd && rng() % 8 == 0 ? pick(oddKinds) : pick(kinds);
        // The values stand in the order of kColumns. Braces evaluate from left to right, so the
        // random draws happen in a fixed order. Slip and line numbers come from tiny sets, which
        // makes ties down to the rowid common.
        rows.append({rowIds[i], t.name, t.group, pick(dates), pick({QVariant(), 1, 2, 2, 9999999}),
                     kind, pick({0, 0, 1, QVariant()}), pick(modes), money(false), money(false),
                     money(true)});
    }
    return rows;
}

// Replaces the whole ledger, so that each way of walking starts from the same rows and stored
// balances. The return type is void because ASSERT_TRUE needs it.
void load(db::Database& db, const QList<QVariantList>& rows) {
    db::Transaction step(db);
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"顧客元帳\"")));
    for (const QVariantList& r : rows)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO \"顧客元帳\" (%1) VALUES (?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?, ?, ?)")
                                .arg(kColumns),
                            r));
    ASSERT_TRUE(step.commit());
}

// Runs `walk` as a step does, in one transaction.
bool inStep(db::Database& db, const std::function<bool()>& walk) {
    db::Transaction step(db);
    // The commit is reached only when the walk reports success.
    return walk() && step.commit();
}

// Every row's balance as stored: its kind and its exact text.
QStringList stored(db::Database& db) {
    QStringList out;
    // An integer 100 and a real 100.0 give different texts, so a way that writes the right amount
    // in another storage class still fails. quote turns Null into the text NULL; a bare Null would
    // make the whole concatenation Null.
    db::Query q = db.query(QStringLiteral(
        "SELECT rowid || ' ' || typeof(\"残高\") || ' ' || quote(\"残高\") FROM \"顧客元帳\" "
        "ORDER BY rowid"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

// SQL's number of a field (`x + 0`) as money; nullopt for Null or beyond the money range.
std::optional<Money> moneyOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    if (v.typeId() == QMetaType::LongLong) {
        const qint64 yen = v.toLongLong();
        // Whole numbers are compared as integers, with no detour through double.
        if (yen < -kMostYen || yen > kMostYen) return std::nullopt;
        return Money::fromYen(yen);
    }
    const double d = v.toDouble();
    // The negated test also turns away NaN. It has to come before llround, whose result is
    // unspecified for a value such as 1e300.
    if (!(d >= -double(kMostYen) && d <= double(kMostYen))) return std::nullopt;
    return Money::fromRaw(std::llround(d * double(Money::kScale)));
}

// The walk as the ledger's rule states it, one row after another, each changed balance
// written on its own.
bool plainWalk(core::Context& ctx, const Target& t) {
    const std::optional<Money> start = core::ReadLedgerBalance(ctx, t.name, t.group, kFrom);
    if (!start) return false;
    // Adding 0 makes numbers of texts, and the CAST does the same for kinds. The rowid closes the
    // sort key, so rows equal in all else still have one order.
    db::Query q = ctx.DataDb.query(
        QStringLiteral(
            "SELECT rowid, CAST(\"伝票区分\" AS INTEGER), \"税区分\", \"金額\" + 0, "
            "\"入金額\" + 0, \"残高\" + 0 FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
            "\"請求先グループ名\" = ? AND \"日付\" >= ? ORDER BY \"日付\", \"伝票番号\", "
            "\"伝票区分\", \"行番号\", rowid"),
        {t.name, t.group, toDbDateTime(kFrom)});
    // Changes are collected first and written after the last row is read, so no UPDATE touches the
    // table while the SELECT is stepping through it.
    QList<std::pair<qint64, std::optional<Money>>> writes;
    Money balance = *start;
    while (q.next()) {
        const qint64 kindValue = q.value(1).isNull() ? -1 : q.value(1).toLongLong();
        // The range is checked before narrowing: 2 to the 40th cut down to an int would be 0 and
        // pass for a row of kind 0. Null, negative and oversized kinds all become -1.
        const int kind = kindValue < 0 || kindValue > INT32_MAX ? -1 : int(kindValue);
        const QString mode = q.value(2).toString();
        const bool outer = q.value(2).typeId() == QMetaType::QString && mode == u"外税";
        const bool mixed = q.value(2).typeId() == QMetaType::QString && mode == u"混在";
        const std::optional<Money> amount = moneyOf(q.value(3));
        const std::optional<Money> paid = moneyOf(q.value(4));
        const std::optional<Money> was = moneyOf(q.value(5));
        // A missing amount gives a missing balance, not an unchanged one.
        const auto add = [&](const std::optional<Money>& m) -> std::optional<Money> {
            return m ? std::optional(balance + *m) : std::nullopt;
        };
        std::optional<Money> after;
        switch (kind) {
            case 0:
            case 1:
                after = add(amount);
                break;
            case 5:
                // A tax row of kind 5 moves the balance only under 外税; otherwise the row repeats
                // the running balance. Kind 15 below also adds its amount under 混在.
                after = outer ? add(amount) : balance;
                break;
            case 15:
                after = outer || mixed ? add(amount) : balance;
                break;
            case 6:
                after = balance;
                break;
            case 7:
                // Null paid makes this row's balance Null, whereas kinds 21 and 23 treat Null paid
                // as no movement.
                after = paid ? std::optional(balance - *paid) : std::nullopt;
                break;
            case 21:
            case 23:
                after = paid ? balance - *paid : balance;
                break;
            default:
                // A row of another kind keeps its stored balance, and the walk goes on from it: a
                // kind 9 row holding 500 makes a following sale of 100 end at 600.
                after = was;
        }
        // A Null balance does not stop the walk. From 100, a sale with a Null amount stores Null,
        // and a next sale of 50 gives 150.
        if (after) balance = *after;
        // The comparison is between money values, so a stored value that already reads as the
        // result keeps its exact form. The text x stays where the new balance is 0, and 1e300
        // stays where it is Null, since both sides are then nullopt.
        if (after != was) writes.append({q.value(0).toLongLong(), after});
    }
    for (const auto& [rowId, after] : writes)
        if (!ctx.DataDb.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = ? WHERE rowid = ?"),
                             {after ? after->toVariant() : QVariant(), rowId}))
            return false;
    return true;
}

using Path = std::function<bool(core::Context&)>;

// Stops at the first target whose walk fails and reports that failure.
bool eachTarget(core::Context& ctx, const std::function<bool(const Target&)>& walk) {
    for (const Target& t : kTargets)
        if (!walk(t)) return false;
    return true;
}

}  // namespace

TEST(WalkPaths, every_way_gives_the_plain_walks_balances_byte_for_byte) {
    // With this variable at 1, WalkInPlace is not required to answer Walked below; the balances it
    // leads to are still compared.
    const bool reversed = qEnvironmentVariableIntValue("RIVO_REVERSE_UNORDERED_SELECTS") == 1;
    TestContext t;
    auto& ctx = t.ctx();
    auto& db = ctx.DataDb;
    const QString from = toDbDateTime(kFrom);
    // Each entry walks all three targets, so its result can be compared over the whole table.
    // WalkByReading takes the starting balance and the date as database text, hence the read
    // before it.
    const std::pair<const char*, Path> paths[] = {
        {"Calc残高",
         [](core::Context& c) {
             return eachTarget(
                 c, [&c](const Target& t) { return ledger::Calc残高(c, t.name, t.group, kFrom); });
         }},
        {"WalkEveryTarget", [](core::Context& c) { return ledger::WalkEveryTarget(c, kFrom); }},
        {"WalkByReading",
         [&from](core::Context& c) {
             return eachTarget(c, [&](const Target& t) {
                 const auto start = core::ReadLedgerBalance(c, t.name, t.group, kFrom);
                 return start && ledger::WalkByReading(c.DataDb, *start, t.name, t.group, from);
             });
         }},
    };
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Note the parity: even seeds produce the ledgers with odd values, odd seeds the plain
        // ones.
        const bool odd = seed % 2 == 0;
        const QList<QVariantList> rows = generate(seed, odd);
        load(db, rows);
        // The reference result comes from plainWalk on the same rows; its stored balances are what
        // the other ways must reproduce.
        ASSERT_TRUE(inStep(db, [&ctx] {
            return eachTarget(ctx, [&ctx](const Target& t) { return plainWalk(ctx, t); });
        }));
        const QStringList expected = stored(db);

        for (const auto& [name, walk] : paths) {
            // The previous walk has overwritten balances, and rows of unknown kind take their
            // stored balance as input, so the rows are loaded afresh.
            load(db, rows);
            ASSERT_TRUE(inStep(db, [&ctx, &walk] { return walk(ctx); }))
                << name << ", seed " << seed;
            EXPECT_EQ(stored(db), expected) << name << ", seed " << seed;
        }

        // The UPDATE alone walks a ledger of plain values in order, and where it cannot walk
        // it leaves every row as it was.
        load(db, rows);
        for (const Target& target : kTargets) {
            // Taken anew for each target, because walking the one before it has already changed
            // the table.
            const QStringList before = stored(db);
            const auto start = core::ReadLedgerBalance(ctx, target.name, target.group, kFrom);
            ASSERT_TRUE(start);
            const auto outcome = ledger::WalkInPlace(db, *start, target.name, target.group, from);
            ASSERT_NE(outcome, ledger::WalkOutcome::Failed) << "seed " << seed;
            // Odd values may make the UPDATE decline, so Walked is demanded for plain ledgers
            // only; Failed is refused for both.
            if (!odd && !reversed)
                EXPECT_EQ(outcome, ledger::WalkOutcome::Walked) << "seed " << seed;
            if (outcome == ledger::WalkOutcome::NotWalked) {
                EXPECT_EQ(stored(db), before) << "seed " << seed;
                // Finishing a declined target by reading, from the same starting balance, lets the
                // comparison after the loop cover all targets.
                ASSERT_TRUE(ledger::WalkByReading(db, *start, target.name, target.group, from));
            }
        }
        EXPECT_EQ(stored(db), expected) << "WalkInPlace, seed " << seed;
    }
}
