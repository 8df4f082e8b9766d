#include "ledger/ledgerwalk.h"

#include <QByteArray>
#include <algorithm>
#include <optional>
#include <tuple>

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "ledger/walkrow.h"
#include "platform/db/database.h"
#include "platform/db/rowinserter.h"
#include "platform/db/rowreader.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

using db::SqlType;

const QString kWalkFunction = QStringLiteral("rivo_walk_balance");

// The target's rows dated from a moment on: bound name, group and moment.
const QString kTargetRows =
    QStringLiteral(" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" >= ?");

// The walk inside one UPDATE of a target's rows: rivo_walk_balance gives each row its balance
// from the row's own values and the balance of the row before. UPDATE states no order, so the
// function checks that the rows come in LedgerOrder (rowid last, as the index orders ties); at
// the first row that does not, or that holds a value ReadWalkRow does not take, it gives up and
// the statement's changes are undone.
class InPlaceWalk {
public:
    explicit InPlaceWalk(Money start) : m_balance(start) {}

    bool gaveUp() const { return m_gaveUp; }
    // The balance after the last row walked.
    Money balance() const { return m_balance; }

    // Arguments: rowid, 日付, 伝票番号, 伝票区分, 行番号, 税区分, 入金額, 金額, 残高.
    static void call(db::SqlCall& c) {
        auto* walk = c.state<InPlaceWalk>();
        if (!walk) return c.resultError("rivo_walk_balance: no walk");
        if (walk->m_gaveUp || !walk->walk(c)) {
            walk->m_gaveUp = true;
            c.resultArgument(8);
        }
    }

private:
    static StoredField field(const db::SqlCall& c, int i) {
        StoredField f;
        f.type = c.type(i);
        if (f.type == SqlType::Integer) f.integer = c.integer(i);
        if (f.type == SqlType::Real) f.real = c.real(i);
        if (f.type == SqlType::Text) f.text = c.text(i);
        return f;
    }

    // A whole-number key field: Null sorts first, as ORDER BY puts it.
    struct Key {
        bool present = false;
        qint64 value = 0;
        auto operator<=>(const Key&) const = default;
    };
    static std::optional<Key> keyOf(const db::SqlCall& c, int i) {
        if (c.type(i) == SqlType::Null) return Key{};
        if (c.type(i) != SqlType::Integer) return std::nullopt;
        return Key{true, c.integer(i)};
    }

    // True when the row comes after the last one in LedgerOrder; it then becomes the last one.
    bool follows(const db::SqlCall& c) {
        if (c.type(0) != SqlType::Integer || c.type(1) != SqlType::Text) return false;
        const auto slip = keyOf(c, 2), kind = keyOf(c, 3), line = keyOf(c, 4);
        if (!slip || !kind || !line) return false;
        const QByteArrayView date = c.text(1);
        const qint64 rowId = c.integer(0);
        if (m_started) {
            const int byDate = date.compare(m_date);
            const auto rest = std::tie(*slip, *kind, *line, rowId);
            if (byDate < 0 || (byDate == 0 && rest <= std::tie(m_slip, m_kind, m_line, m_rowId)))
                return false;
        }
        m_started = true;
        m_date.resize(date.size());  // no allocation once it has held a date
        std::copy(date.begin(), date.end(), m_date.begin());
        std::tie(m_slip, m_kind, m_line, m_rowId) = std::tie(*slip, *kind, *line, rowId);
        return true;
    }

    // True, with the row's balance as the result, when the row follows and reads.
    bool walk(db::SqlCall& c) {
        if (!follows(c)) return false;
        const auto row =
            ReadWalkRow({field(c, 3), field(c, 5), field(c, 6), field(c, 7), field(c, 8)});
        if (!row) return false;
        const std::optional<Money> after = BalanceAfter(*row, m_balance);
        if (after) m_balance = *after;
        // A balance that holds is written back as it is stored: the row stays byte-identical.
        if (after == row->stored)
            c.resultArgument(8);
        else
            c.resultValue(after ? after->toVariant() : QVariant());
        return true;
    }

    Money m_balance;
    bool m_gaveUp = false;
    bool m_started = false;
    QByteArray m_date;
    Key m_slip, m_kind, m_line;
    qint64 m_rowId = 0;
};

StoredField fieldAt(const db::RowReader& q, int i) {
    StoredField f;
    switch (q.storage(i)) {
        case db::RowReader::Storage::Null:
            break;
        case db::RowReader::Storage::Integer:
            f.type = SqlType::Integer;
            f.integer = q.int64(i);
            break;
        case db::RowReader::Storage::Real:
            f.type = SqlType::Real;
            f.real = q.real(i);
            break;
        case db::RowReader::Storage::Text:
            f.type = SqlType::Text;
            f.text = q.utf8(i);
            break;
        case db::RowReader::Storage::Blob:
            f.type = SqlType::Blob;
            break;
    }
    return f;
}

// The walk over rows read in LedgerOrder with kNumericWalkColumns: each changed balance is kept
// and then written by a prepared UPDATE of its row.
class ReadingWalk {
public:
    explicit ReadingWalk(Money start) : m_balance(start) {}

    // The row whose rowid stands at `first`, its kNumericWalkColumns after it; false when it does
    // not read (SQL's numbers always do).
    bool walk(const db::RowReader& q, int first) {
        const auto row =
            ReadWalkRow({fieldAt(q, first + 1), fieldAt(q, first + 2), fieldAt(q, first + 3),
                         fieldAt(q, first + 4), fieldAt(q, first + 5)});
        if (!row) return false;
        const std::optional<Money> after = BalanceAfter(*row, m_balance);
        if (after) m_balance = *after;
        if (after != row->stored) m_changed.append({q.int64(first), after});
        return true;
    }

    bool changesAny() const { return !m_changed.isEmpty(); }

    // Stops at the first statement that fails.
    bool write(db::Database& db) const {
        if (m_changed.isEmpty()) return true;
        db::RowInserter update(
            db, QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = ? WHERE rowid = ?"));
        for (const auto& [rowId, balance] : m_changed)
            if (!update.bindMoney(0, balance) || !update.bindInt64(1, rowId) || !update.run())
                return false;
        return true;
    }

private:
    Money m_balance;
    QList<std::pair<qint64, std::optional<Money>>> m_changed;
};

// WalkInPlace, over the rows dated up to `through` as well when one is given; `end`, when
// walked, the balance after the last row.
WalkOutcome walkInPlace(db::Database& db, Money start, const QString& billName,
                        const QString& billGroup, const QString& from, const QString* through,
                        Money* end) {
    if (!db.defineNativeFunction(kWalkFunction, 9, &InPlaceWalk::call))
        return WalkOutcome::NotWalked;
    static const QString update =
        QStringLiteral(
            "UPDATE \"顧客元帳\" SET \"残高\" = rivo_walk_balance(rowid, \"日付\", "
            "\"伝票番号\", \"伝票区分\", \"行番号\", \"税区分\", \"入金額\", \"金額\", "
            "\"残高\")") +
        kTargetRows;
    static const QString bounded = update + QStringLiteral(" AND \"日付\" <= ?");
    // Rows given a balance before the walk gave up may hold one out of order: undone with it.
    db::Transaction scope(db);
    if (!scope.active()) return WalkOutcome::Failed;
    InPlaceWalk walk(start);
    {
        const db::SqlFunctionState walking(db, kWalkFunction, &walk);
        db::RowInserter run(db, through ? bounded : update);
        if (!run.bindText(0, billName) || !run.bindText(1, billGroup) || !run.bindText(2, from) ||
            (through && !run.bindText(3, *through)) || !run.run())
            return WalkOutcome::Failed;
    }
    if (walk.gaveUp()) {
        scope.rollback();
        return WalkOutcome::NotWalked;
    }
    if (end) *end = walk.balance();
    return scope.commit() ? WalkOutcome::Walked : WalkOutcome::Failed;
}

// Every row of the target dated after `through` moved by one plain UPDATE, when that gives
// what the walk from `balance` (the balance after the rows up to `through`) would write: each
// such row holds a whole-yen balance, whole-yen amounts and a kind the walk knows, with the
// amount its kind moves by present, and the move is whole yen. Their stored balances are then
// each the one before plus the row's own move, so one difference moves them all. NotWalked,
// with nothing changed, where the walk must run.
WalkOutcome shiftLaterRows(db::Database& db, Money balance, const QString& billName,
                           const QString& billGroup, const QString& through) {
    using core::KindNumber;
    using core::LedgerRowKind;
    static const QString later = QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" > ?");
    static const QString unfit =
        QStringLiteral("SELECT EXISTS (SELECT 1") + later +
        QStringLiteral(
            " AND NOT (typeof(\"残高\") = 'integer' AND typeof(\"伝票区分\") = 'integer' AND "
            "\"伝票区分\" IN (%1, %2, %3, %4, %5, %6, %7, %8) AND typeof(\"金額\") IN ('integer', "
            "'null') AND typeof(\"入金額\") IN ('integer', 'null') AND abs(IFNULL(\"金額\", 0)) "
            "<= %9 AND abs(IFNULL(\"入金額\", 0)) <= %9 AND NOT (\"金額\" IS NULL AND "
            "\"伝票区分\" IN (%1, %2, %3, %6)) AND NOT (\"入金額\" IS NULL AND \"伝票区分\" = "
            "%5)))")
            .arg(KindNumber(LedgerRowKind::OpeningBalanceRow),
                 KindNumber(LedgerRowKind::SalesLineRow), KindNumber(LedgerRowKind::OuterTaxRow),
                 KindNumber(LedgerRowKind::InnerTaxRow), KindNumber(LedgerRowKind::SlipPaymentRow),
                 KindNumber(LedgerRowKind::InvoiceTaxRow), KindNumber(LedgerRowKind::PaymentRow),
                 KindNumber(LedgerRowKind::PaymentDiscountRow),
                 QString::number(Money::kMaxRaw / Money::kScale));
    static const QString first =
        QStringLiteral("SELECT ") + QString::fromUtf16(kNumericWalkColumns) + later +
        QStringLiteral(" ORDER BY ") + core::LedgerOrder + QStringLiteral(", rowid LIMIT 1");
    static const QString shift =
        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ?") +
        QStringLiteral(" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" > ?");
    const QVariantList key{billName, billGroup, through};
    {
        db::RowReader q(db, unfit, key);
        if (!q.next()) return q.ok() ? WalkOutcome::NotWalked : WalkOutcome::Failed;
        if (q.int64(0) != 0) return WalkOutcome::NotWalked;
    }
    Money move;
    {
        db::RowReader q(db, first, key);
        if (!q.next()) return q.ok() ? WalkOutcome::Walked : WalkOutcome::Failed;
        const auto row = ReadWalkRow(
            {fieldAt(q, 0), fieldAt(q, 1), fieldAt(q, 2), fieldAt(q, 3), fieldAt(q, 4)});
        if (!row || !row->stored) return WalkOutcome::NotWalked;
        const std::optional<Money> after = BalanceAfter(*row, balance);
        if (!after) return WalkOutcome::NotWalked;
        move = *after - *row->stored;
    }
    if (move.raw() % Money::kScale != 0) return WalkOutcome::NotWalked;
    if (move.raw() == 0) return WalkOutcome::Walked;
    db::RowInserter run(db, shift);
    return run.bindInt64(0, move.raw() / Money::kScale) && run.bindText(1, billName) &&
                   run.bindText(2, billGroup) && run.bindText(3, through) && run.run()
               ? WalkOutcome::Walked
               : WalkOutcome::Failed;
}

// Calc残高's walk from the balance `start`: in place, else by reading.
bool walkFrom(db::Database& db, Money start, const QString& billName, const QString& billGroup,
              const QString& from) {
    switch (walkInPlace(db, start, billName, billGroup, from, nullptr, nullptr)) {
        case WalkOutcome::Walked:
            return true;
        case WalkOutcome::Failed:
            return false;
        case WalkOutcome::NotWalked:
            break;
    }
    return WalkByReading(db, start, billName, billGroup, from);
}

}  // namespace

WalkOutcome WalkInPlace(db::Database& db, Money start, const QString& billName,
                        const QString& billGroup, const QString& from) {
    return walkInPlace(db, start, billName, billGroup, from, nullptr, nullptr);
}

bool WalkByReading(db::Database& db, Money start, const QString& billName, const QString& billGroup,
                   const QString& from) {
    static const QString select =
        QStringLiteral("SELECT rowid, ") + QString::fromUtf16(kNumericWalkColumns) +
        QStringLiteral(" FROM \"顧客元帳\"") + kTargetRows + QStringLiteral(" ORDER BY ") +
        core::LedgerOrder + QStringLiteral(", rowid");
    ReadingWalk walk(start);
    {
        db::RowReader q(db, select, {billName, billGroup, from});
        while (q.next())
            if (!walk.walk(q, 0)) return false;
        if (!q.ok()) return false;  // a row that could not be read is not the end of the rows
    }
    return walk.write(db);
}

bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
              const QDateTime& from) {
    if (!from.isValid()) return true;
    const QString group = billGroup.isNull() ? QStringLiteral("") : billGroup;
    // Balances written from a failed read would be wrong from there on.
    const std::optional<Money> start = core::ReadLedgerBalance(ctx, billName, group, from);
    if (!start) return false;
    return walkFrom(ctx.DataDb, *start, billName, group, toDbDateTime(from));
}

bool Calc残高Through(core::Context& ctx, const QString& billName, const QString& billGroup,
                     const QDateTime& from, const QDateTime& through) {
    if (!from.isValid()) return true;
    if (!through.isValid() || through < from) return Calc残高(ctx, billName, billGroup, from);
    const QString group = billGroup.isNull() ? QStringLiteral("") : billGroup;
    const std::optional<Money> start = core::ReadLedgerBalance(ctx, billName, group, from);
    if (!start) return false;
    const QString fromText = toDbDateTime(from);
    const QString throughText = toDbDateTime(through);
    Money end;
    switch (walkInPlace(ctx.DataDb, *start, billName, group, fromText, &throughText, &end)) {
        case WalkOutcome::Walked:
            break;
        case WalkOutcome::Failed:
            return false;
        case WalkOutcome::NotWalked:
            return WalkByReading(ctx.DataDb, *start, billName, group, fromText);
    }
    switch (shiftLaterRows(ctx.DataDb, end, billName, group, throughText)) {
        case WalkOutcome::Walked:
            return true;
        case WalkOutcome::Failed:
            return false;
        case WalkOutcome::NotWalked:
            break;
    }
    // The rows up to `through` already hold their balances; the walk leaves them as they are.
    return walkFrom(ctx.DataDb, *start, billName, group, fromText);
}

bool WalkEveryTarget(core::Context& ctx, const QDateTime& from,
                     const std::function<void(const QString&)>& onTarget) {
    if (!from.isValid()) return true;
    // One pass along the billing-target index reads every target's rows as the fall-back does;
    // only a target whose balances change is then written, by the UPDATE Calc残高 runs (most
    // often none changes, and that UPDATE would rewrite every row). A row dated before `from`
    // only carries its balance to the target's first walked row, as ReadLedgerBalance reads it
    // (the latest such row is the last one here); a row without a date is neither.
    static const QString select =
        QStringLiteral(
            "SELECT \"請求先名\", \"請求先グループ名\", \"日付\" >= ?, \"残高\", rowid, ") +
        QString::fromUtf16(kNumericWalkColumns) +
        QStringLiteral(
            " FROM \"顧客元帳\" WHERE \"請求先名\" IS NOT NULL AND "
            "\"請求先グループ名\" IS NOT NULL ORDER BY \"請求先名\", "
            "\"請求先グループ名\", ") +
        core::LedgerOrder + QStringLiteral(", rowid");
    const QString fromText = toDbDateTime(from);
    db::RowReader q(ctx.DataDb, select, {fromText});
    QByteArray name, group;
    bool first = true;
    Money start;
    std::optional<ReadingWalk> walk;
    // Written before the next target is read; the index scanned holds no balance.
    const auto write = [&]() {
        if (!walk || !walk->changesAny()) return true;
        switch (WalkInPlace(ctx.DataDb, start, QString::fromUtf8(name), QString::fromUtf8(group),
                            fromText)) {
            case WalkOutcome::Walked:
                return true;
            case WalkOutcome::Failed:
                return false;
            case WalkOutcome::NotWalked:
                break;
        }
        return walk->write(ctx.DataDb);
    };
    while (q.next()) {
        if (first || q.utf8(0) != name || q.utf8(1) != group) {
            if (!write()) return false;
            walk.reset();
            name = q.utf8(0).toByteArray();
            group = q.utf8(1).toByteArray();
            first = false;
            start = Money();
            if (onTarget) onTarget(QString::fromUtf8(name));
        }
        if (q.isNull(2)) continue;
        if (q.int64(2) == 0) {
            if (!q.isNull(3)) start = Money::fromVariant(q.value(3)).value_or(Money());
            continue;
        }
        if (!walk) walk.emplace(start);
        if (!walk->walk(q, 4)) return false;
    }
    return q.ok() && write();
}

}  // namespace rivo::ledger
