#include "ledger/ledgerwalk.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QMap>
#include <charconv>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "platform/db/rowinserter.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

namespace {

using core::LedgerRowKind;

// The row's own tax mode, as far as the walk looks at it.
enum class TaxMode { Other = 0, Outer = 1, Mixed = 2 };

// The payment kinds move the balance by their 入金額, every other kind by its 金額.
const QString kPaidKinds = QStringLiteral("%1, %2, %3")
                               .arg(int(LedgerRowKind::SlipPaymentRow))
                               .arg(int(LedgerRowKind::PaymentRow))
                               .arg(int(LedgerRowKind::PaymentDiscountRow));

struct WalkRow {
    qint64 rowId;
    int kind;
    TaxMode taxMode;
    std::optional<Money> money;  // 入金額 or 金額, as kPaidKinds says
    std::optional<Money> stored;
};

enum class Effect { Add, Subtract, SubtractIfPaid, Keep, LeaveStored };

Effect effectOf(const WalkRow& r) {
    const bool outer = r.taxMode == TaxMode::Outer;
    switch (LedgerRowKind(r.kind)) {
        case LedgerRowKind::OpeningBalanceRow:
        case LedgerRowKind::SalesLineRow:
            return Effect::Add;
        case LedgerRowKind::OuterTaxRow:
            return outer ? Effect::Add : Effect::Keep;
        case LedgerRowKind::InnerTaxRow:
            return Effect::Keep;
        case LedgerRowKind::SlipPaymentRow:
            return Effect::Subtract;
        case LedgerRowKind::InvoiceTaxRow:
            return outer || r.taxMode == TaxMode::Mixed ? Effect::Add : Effect::Keep;
        case LedgerRowKind::PaymentRow:
        case LedgerRowKind::PaymentDiscountRow:
            return Effect::SubtractIfPaid;
    }
    return Effect::LeaveStored;
}

// The balance written to the row; nullopt writes Null (an amount the row should carry is
// missing), and the walk then carries on from the balance before the row.
std::optional<Money> balanceAfter(const WalkRow& r, Money balance) {
    switch (effectOf(r)) {
        case Effect::Add:
            if (!r.money) return std::nullopt;
            return balance + *r.money;
        case Effect::Subtract:
            if (!r.money) return std::nullopt;
            return balance - *r.money;
        case Effect::SubtractIfPaid:
            return r.money ? balance - *r.money : balance;
        case Effect::Keep:
            return balance;
        case Effect::LeaveStored:
            break;
    }
    return r.stored;
}

// Writes the changed balances in a few statements instead of one per row; the row ids and
// values travel as bound JSON text (values as an object keyed by row id, read without
// extracting each member again). A change usually moves every later row by the same
// amount, so rows whose old and new balances are whole yen are shifted in one statement per
// distinct shift (exact integer arithmetic); any other row gets its new value written.
class BalanceWriter {
public:
    void add(qint64 rowId, const std::optional<Money>& stored, const std::optional<Money>& after) {
        if (const auto delta = shiftOf(stored, after)) {
            addShift(rowId, *delta);
            return;
        }
        if (!m_values.isEmpty()) m_values += u',';
        m_values += u'"';
        appendNumber(m_values, rowId);
        m_values += QStringLiteral("\":");
        m_values += after ? after->toPlainString() : QStringLiteral("null");
    }

    void addShift(qint64 rowId, qint64 delta) {
        QString& ids = m_shifts[delta];
        if (!ids.isEmpty()) ids += u',';
        appendNumber(ids, rowId);
    }

    // The whole-yen shift from the stored balance to the new one, when both are whole yen.
    static std::optional<qint64> shiftOf(const std::optional<Money>& stored,
                                         const std::optional<Money>& after) {
        if (!stored || !after || !stored->isWhole() || !after->isWhole()) return std::nullopt;
        return (*after - *stored).wholeYen();
    }

    // Stops at the first statement that fails.
    bool write(db::Database& db) const {
        for (auto it = m_shifts.cbegin(); it != m_shifts.cend(); ++it)
            if (!db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE "
                                        "rowid IN (SELECT value FROM json_each(?))"),
                         {it.key(), QString(u'[' + it.value() + u']')}))
                return false;
        return m_values.isEmpty() ||
               db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = v.value FROM "
                                      "json_each(?) AS v WHERE \"顧客元帳\".rowid = "
                                      "CAST(v.key AS INTEGER)"),
                       {QString(u'{' + m_values + u'}')});
    }

private:
    // A row id onto the text without a string of its own: a long tail writes hundreds.
    static void appendNumber(QString& text, qint64 n) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
        text += QLatin1StringView(digits, end - digits);
    }

    QMap<qint64, QString> m_shifts;
    QString m_values;
};

// The columns a walk reads of each row, as SQL would reduce them: money as exact
// ten-thousandths, and the kind with the tax mode as one small code (kind × 4 + mode).
const QString kWalkColumns =
    QStringLiteral(
        "rowid, \"伝票区分\" * 4 + CASE \"税区分\" WHEN '外税' THEN 1 WHEN '混在' THEN 2 ELSE 0 "
        "END, CAST(ROUND(CASE WHEN \"伝票区分\" IN (") +
    kPaidKinds +
    QStringLiteral(
        ") THEN \"入金額\" ELSE \"金額\" END * 10000) AS INTEGER), CAST(ROUND(\"残高\" * "
        "10000) AS INTEGER)");

// The same columns as stored, which a long tail reads faster: the walk reduces them itself as
// SQL above would, and asks SQL for a row holding a value outside the plain cases.
const QString kStoredColumns =
    QStringLiteral("rowid, \"伝票区分\", \"税区分\", \"入金額\", \"金額\", \"残高\"");

using Storage = db::RowReader::Storage;

// CAST(ROUND(v * 10000) AS INTEGER) of a whole number or a real, as SQLite computes it, where
// the product stays within 2^52 (nullopt beyond).
constexpr double kExact = 4503599627370496.0;  // 2^52: ROUND leaves larger values alone

std::optional<Money> wholeMoney(qint64 v) {
    qint64 raw;
    if (__builtin_mul_overflow(v, qint64(10000), &raw) || raw > qint64(kExact) ||
        raw < -qint64(kExact))
        return std::nullopt;
    return Money::fromRaw(raw);
}

std::optional<Money> realMoney(double v) {
    const double r = v * 10000.0;
    if (!(r >= -kExact && r <= kExact)) return std::nullopt;
    return Money::fromRaw(qint64(r + (r < 0 ? -0.5 : 0.5)));
}

// The same of a field, Null for Null.
std::optional<std::optional<Money>> storedMoney(const db::RowReader& q, int i) {
    switch (q.storage(i)) {
        case Storage::Null:
            return std::optional<Money>();
        case Storage::Integer:
            if (const auto m = wholeMoney(q.int64(i))) return std::optional(*m);
            break;
        case Storage::Real:
            if (const auto m = realMoney(q.real(i))) return std::optional(*m);
            break;
        case Storage::Text:
        case Storage::Blob:
            break;
    }
    return std::nullopt;
}

TaxMode storedTaxMode(const db::RowReader& q, int i) {
    if (q.storage(i) != Storage::Text) return TaxMode::Other;
    const QByteArrayView mode = q.utf8(i);
    if (mode == QByteArrayView("外税")) return TaxMode::Outer;
    if (mode == QByteArrayView("混在")) return TaxMode::Mixed;
    return TaxMode::Other;
}

// The row whose kWalkColumns start at `first`.
WalkRow walkRowAt(const db::RowReader& q, int first) {
    const auto raw = [&q](int i) -> std::optional<Money> {
        if (q.isNull(i)) return std::nullopt;
        return Money::fromRaw(q.int64(i));
    };
    const qint64 c = q.isNull(first + 1) ? -4 : q.int64(first + 1);  // no kind: unknown
    return {q.int64(first), int(c >> 2), TaxMode(c & 3), raw(first + 2), raw(first + 3)};
}

// The row whose kStoredColumns start at `first`; a row of other values is read again through
// kWalkColumns. Nullopt when that read fails.
std::optional<WalkRow> storedRowAt(db::Database& db, const db::RowReader& q, int first) {
    const qint64 rowId = q.int64(first);
    const Storage kind = q.storage(first + 1);
    if (kind == Storage::Integer && q.int64(first + 1) >= 0 && q.int64(first + 1) < (1 << 24)) {
        const int k = int(q.int64(first + 1));
        const bool paid = k == int(LedgerRowKind::SlipPaymentRow) ||
                          k == int(LedgerRowKind::PaymentRow) ||
                          k == int(LedgerRowKind::PaymentDiscountRow);
        const auto money = storedMoney(q, paid ? first + 3 : first + 4);
        const auto stored = storedMoney(q, first + 5);
        if (money && stored) return WalkRow{rowId, k, storedTaxMode(q, first + 2), *money, *stored};
    }
    static const QString one = QStringLiteral("SELECT ") + kWalkColumns +
                               QStringLiteral(" FROM \"顧客元帳\" WHERE rowid = ?");
    db::RowReader r(db, one, {rowId});
    if (!r.next()) return std::nullopt;
    return walkRowAt(r, 0);
}

// One billing target's rows in LedgerOrder, from its starting balance on: the target's rows
// dated from `from` on. The usual change moves every row after some point by one amount; when
// those rows are all the target's rows from one date on, one UPDATE over that date range moves
// them, without naming each row.
class TargetWalk {
public:
    TargetWalk(Money start, const QString& name, const QString& group, const QString& from)
        : m_balance(start), m_target{name, group}, m_from(from) {}

    void walk(const WalkRow& r) {
        const std::optional<Money> after = balanceAfter(r, m_balance);
        // Rows whose balance already holds the value are left alone: the result is the same
        // and a walk over an unchanged tail writes nothing.
        const bool differs =
            after.has_value() != r.stored.has_value() || (after && r.stored && *after != *r.stored);
        const auto shift = differs ? BalanceWriter::shiftOf(r.stored, after) : std::nullopt;
        if (shift) {
            if (!m_tail || m_tail->delta != *shift) {
                endTail();
                m_tail = Tail{*shift, m_previous, {}, 0};
            }
            m_tail->rowIds.append(r.rowId);
            ++m_tail->rows;
        } else if (m_tail && !r.stored && !after) {
            ++m_tail->rows;  // Null stays Null under the shift
        } else {
            endTail();
            if (differs) m_writer.add(r.rowId, r.stored, after);
        }
        if (after) m_balance = *after;
        m_previous = r.rowId;
    }

    // Stops at the first statement that fails.
    bool write(db::Database& db) {
        if (m_tail) {
            const auto bound = tailStart(db);
            if (!bound) return false;
            if (bound->isNull()) endTail();
        }
        if (!m_writer.write(db)) return false;
        if (!m_tail) return true;
        // Every row from the tail's first date on is one of the walked tail's, Null ones too.
        return db.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE "
                                      "\"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
                                      "\"日付\" >= ?"),
                       {m_tail->delta, m_target[0], m_target[1], m_tailFrom}) &&
               db.rowsAffected() == m_tail->rows;
    }

private:
    struct Tail {
        qint64 delta;
        std::optional<qint64> before;  // the walked row just before the tail
        QList<qint64> rowIds;
        int rows;  // shifted and Null rows
    };

    // The rows of a tail that does not reach the end are written one by one.
    void endTail() {
        if (!m_tail) return;
        for (const qint64 id : std::as_const(m_tail->rowIds)) m_writer.addShift(id, m_tail->delta);
        m_tail.reset();
    }

    // The first date of the tail when the row before it is dated earlier (or it is the walk's
    // first row); a Null value when they share a date; nullopt when the read failed.
    std::optional<QVariant> tailStart(db::Database& db) {
        if (!m_tail->before) {
            m_tailFrom = m_from;
            return m_tailFrom;
        }
        db::RowReader q(db,
                        QStringLiteral("SELECT b.\"日付\" < f.\"日付\", f.\"日付\" FROM "
                                       "\"顧客元帳\" AS b, \"顧客元帳\" AS f WHERE b.rowid = ? AND "
                                       "f.rowid = ?"),
                        {*m_tail->before, m_tail->rowIds.first()});
        if (!q.next()) return q.ok() ? std::optional<QVariant>(QVariant()) : std::nullopt;
        m_tailFrom = q.int64(0) == 1 ? q.value(1) : QVariant();
        return m_tailFrom;
    }

    Money m_balance;
    BalanceWriter m_writer;
    QVariantList m_target;
    QVariant m_from;
    QVariant m_tailFrom;
    std::optional<Tail> m_tail;
    std::optional<qint64> m_previous;
};

// The walk of one target run inside a single UPDATE of its rows from `from` on, which moves
// them as the floor of the step does: a native SQL function (kWalkFunction) gives each row the
// balance the walk gives it, from the row's own values and the balance of the row before.
// UPDATE states no order, so the function checks that the rows come in LedgerOrder (rowid last,
// as the index orders ties) and leaves every row from the first one that does not, or that
// holds a value only the reading walk takes (a kind that is no number, an amount held as text,
// a key that is no whole number), as it was: the reading walk then runs as well. A row the
// function gave its balance out of order is rewritten by that walk, which computes every row
// from its own values and moves nothing it leaves as stored.
const char* const kWalkFunction = "rivo_walk_balance";
const char* const kWalkState = "rivo_walk_state";

class InPlaceWalk {
public:
    explicit InPlaceWalk(Money start) : m_balance(start) {}

    bool abandoned() const { return m_abandoned; }

    // Arguments: the state, rowid, 日付, 伝票番号, 伝票区分, 行番号, 税区分, 入金額, 金額, 残高.
    static void call(sqlite3_context* c, int, sqlite3_value** v) {
        auto* walk = static_cast<InPlaceWalk*>(sqlite3_value_pointer(v[0], kWalkState));
        if (!walk) {
            sqlite3_result_error(c, "rivo_walk_balance: no walk", -1);
            return;
        }
        sqlite3_value* stored = v[9];
        if (!walk->m_abandoned && !walk->balanceOf(c, v)) walk->m_abandoned = true;
        if (walk->m_abandoned) sqlite3_result_value(c, stored);
    }

private:
    static bool isInteger(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_INTEGER; }

    // A whole-number key field: Null sorts first, as ORDER BY puts it.
    struct Key {
        bool present;
        qint64 value;
        auto operator<=>(const Key&) const = default;
    };
    static std::optional<Key> keyOf(sqlite3_value* v) {
        if (sqlite3_value_type(v) == SQLITE_NULL) return Key{false, 0};
        if (!isInteger(v)) return std::nullopt;
        return Key{true, sqlite3_value_int64(v)};
    }

    static std::optional<std::optional<Money>> moneyOf(sqlite3_value* v) {
        switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                return std::optional<Money>();
            case SQLITE_INTEGER:
                if (const auto m = wholeMoney(sqlite3_value_int64(v))) return std::optional(*m);
                break;
            case SQLITE_FLOAT:
                if (const auto m = realMoney(sqlite3_value_double(v))) return std::optional(*m);
                break;
        }
        return std::nullopt;
    }

    // True, with the row's balance as the result, when the row comes after the last one and
    // holds plain values.
    bool balanceOf(sqlite3_context* c, sqlite3_value** v) {
        if (!isInteger(v[1]) || sqlite3_value_type(v[2]) != SQLITE_TEXT) return false;
        const auto slip = keyOf(v[3]), kindKey = keyOf(v[4]), line = keyOf(v[5]);
        if (!slip || !kindKey || !line) return false;
        const QByteArrayView date(reinterpret_cast<const char*>(sqlite3_value_text(v[2])),
                                  sqlite3_value_bytes(v[2]));
        const qint64 rowId = sqlite3_value_int64(v[1]);
        if (m_started) {
            const int byDate = date.compare(m_date);
            const auto rest = std::tie(*slip, *kindKey, *line, rowId);
            if (byDate < 0 || (byDate == 0 && rest <= std::tie(m_slip, m_kind, m_line, m_rowId)))
                return false;
        }
        m_started = true;
        m_date.resize(date.size());
        std::copy(date.begin(), date.end(), m_date.begin());
        m_slip = *slip;
        m_kind = *kindKey;
        m_line = *line;
        m_rowId = rowId;

        if (!kindKey->present || kindKey->value < 0 || kindKey->value >= (1 << 24)) return false;
        const int kind = int(kindKey->value);
        const bool paid = kind == int(LedgerRowKind::SlipPaymentRow) ||
                          kind == int(LedgerRowKind::PaymentRow) ||
                          kind == int(LedgerRowKind::PaymentDiscountRow);
        const auto money = moneyOf(paid ? v[7] : v[8]);
        const auto stored = moneyOf(v[9]);
        if (!money || !stored) return false;
        TaxMode mode = TaxMode::Other;
        if (sqlite3_value_type(v[6]) == SQLITE_TEXT) {
            const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_value_text(v[6])),
                                      sqlite3_value_bytes(v[6]));
            if (text == QByteArrayView("外税")) mode = TaxMode::Outer;
            if (text == QByteArrayView("混在")) mode = TaxMode::Mixed;
        }

        const std::optional<Money> after =
            balanceAfter(WalkRow{rowId, kind, mode, *money, *stored}, m_balance);
        if (after) m_balance = *after;
        // A balance that holds already is written back as it is stored: the row stays
        // byte-identical and its page clean.
        if (after.has_value() == stored->has_value() && (!after || *after == **stored))
            sqlite3_result_value(c, v[9]);
        else if (!after)
            sqlite3_result_null(c);
        else if (after->isWhole())
            sqlite3_result_int64(c, after->wholeYen());
        else
            sqlite3_result_double(c, after->toVariant().toDouble());
        return true;
    }

    Money m_balance;
    bool m_abandoned = false;
    bool m_started = false;
    QByteArray m_date;
    Key m_slip{}, m_kind{}, m_line{};
    qint64 m_rowId = 0;
};

enum class InPlace { Walked, NotWalked, Failed };

InPlace walkInPlace(db::Database& db, Money start, const QString& name, const QString& group,
                    const QString& from) {
    if (!db.defineNativeFunction(QString::fromLatin1(kWalkFunction), 10, &InPlaceWalk::call))
        return InPlace::NotWalked;
    static const QString update = QStringLiteral(
        "UPDATE \"顧客元帳\" SET \"残高\" = rivo_walk_balance(?, rowid, \"日付\", \"伝票番号\", "
        "\"伝票区分\", \"行番号\", \"税区分\", \"入金額\", \"金額\", \"残高\") WHERE "
        "\"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"日付\" >= ?");
    InPlaceWalk walk(start);
    db::RowInserter run(db, update);
    if (!run.bindPointer(0, &walk, kWalkState) || !run.bindText(1, name) ||
        !run.bindText(2, group) || !run.bindText(3, from) || !run.run())
        return InPlace::Failed;
    return walk.abandoned() ? InPlace::NotWalked : InPlace::Walked;
}

}  // namespace

bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
              const QDateTime& from) {
    if (!from.isValid()) return true;
    const QString group = billGroup.isNull() ? QStringLiteral("") : billGroup;
    // Balances written from a failed read would be wrong from there on.
    const std::optional<Money> start = core::ReadLedgerBalance(ctx, billName, group, from);
    if (!start) return false;

    static const QString select = QStringLiteral("SELECT ") + kStoredColumns +
                                  QStringLiteral(
                                      " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                                      "\"請求先グループ名\" = ? AND \"日付\" >= ? ORDER BY ") +
                                  core::LedgerOrder;
    const QString fromText = toDbDateTime(from);
    switch (walkInPlace(ctx.DataDb, *start, billName, group, fromText)) {
        case InPlace::Walked:
            return true;
        case InPlace::Failed:
            return false;
        case InPlace::NotWalked:
            break;
    }
    TargetWalk walk(*start, billName, group, fromText);
    {
        db::RowReader q(ctx.DataDb, select, {billName, group, fromText});
        while (q.next()) {
            const std::optional<WalkRow> r = storedRowAt(ctx.DataDb, q, 0);
            if (!r) return false;
            walk.walk(*r);
        }
        if (!q.ok()) return false;  // a row that could not be read is not the end of the rows
    }
    return walk.write(ctx.DataDb);
}

bool WalkEveryTarget(core::Context& ctx, const QDateTime& from,
                     const std::function<void(const QString&)>& onTarget) {
    if (!from.isValid()) return true;
    // The targets one after another along the billing-target index. A row dated before `from`
    // only carries its balance to the target's first walked row, as ReadLedgerBalance reads it
    // (the latest such row in LatestRowOrder is the last one here); a row without a date is
    // neither.
    static const QString select =
        QStringLiteral("SELECT \"請求先名\", \"請求先グループ名\", \"日付\" >= ?, ") +
        kWalkColumns +
        QStringLiteral(
            " FROM \"顧客元帳\" WHERE \"請求先名\" IS NOT NULL AND \"請求先グループ名\" IS "
            "NOT NULL ORDER BY \"請求先名\", \"請求先グループ名\", ") +
        core::LedgerOrder;
    const QString fromText = toDbDateTime(from);
    db::RowReader q(ctx.DataDb, select, {fromText});
    QByteArray name, group;
    bool first = true;
    Money start;
    std::optional<TargetWalk> walk;
    while (q.next()) {
        if (first || q.utf8(0) != name || q.utf8(1) != group) {
            // Written before the next target is read; the scan's index holds no balance.
            if (walk && !walk->write(ctx.DataDb)) return false;
            walk.reset();
            name = q.utf8(0).toByteArray();
            group = q.utf8(1).toByteArray();
            first = false;
            start = Money();
            if (onTarget) onTarget(QString::fromUtf8(name));
        }
        if (q.isNull(2)) continue;
        if (q.int64(2) == 0) {
            if (!q.isNull(6)) start = Money::fromRaw(q.int64(6));
            continue;
        }
        if (!walk) walk.emplace(start, QString::fromUtf8(name), QString::fromUtf8(group), fromText);
        walk->walk(walkRowAt(q, 3));
    }
    if (!q.ok()) return false;
    return !walk || walk->write(ctx.DataDb);
}

}  // namespace rivo::ledger
