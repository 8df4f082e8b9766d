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

}  // namespace

WalkOutcome WalkInPlace(db::Database& db, Money start, const QString& billName,
                        const QString& billGroup, const QString& from) {
    if (!db.defineNativeFunction(kWalkFunction, 9, &InPlaceWalk::call))
        return WalkOutcome::NotWalked;
    static const QString update =
        QStringLiteral(
            "UPDATE \"顧客元帳\" SET \"残高\" = rivo_walk_balance(rowid, \"日付\", "
            "\"伝票番号\", \"伝票区分\", \"行番号\", \"税区分\", \"入金額\", \"金額\", "
            "\"残高\")") +
        kTargetRows;
    // Rows given a balance before the walk gave up may hold one out of order: undone with it.
    db::Transaction scope(db);
    if (!scope.active()) return WalkOutcome::Failed;
    InPlaceWalk walk(start);
    {
        const db::SqlFunctionState walking(db, kWalkFunction, &walk);
        db::RowInserter run(db, update);
        if (!run.bindText(0, billName) || !run.bindText(1, billGroup) || !run.bindText(2, from) ||
            !run.run())
            return WalkOutcome::Failed;
    }
    if (walk.gaveUp()) {
        scope.rollback();
        return WalkOutcome::NotWalked;
    }
    return scope.commit() ? WalkOutcome::Walked : WalkOutcome::Failed;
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
    const QString fromText = toDbDateTime(from);
    switch (WalkInPlace(ctx.DataDb, *start, billName, group, fromText)) {
        case WalkOutcome::Walked:
            return true;
        case WalkOutcome::Failed:
            return false;
        case WalkOutcome::NotWalked:
            break;
    }
    return WalkByReading(ctx.DataDb, *start, billName, group, fromText);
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
