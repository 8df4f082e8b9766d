#include "ledger/ledgerwalk.h"

#include <QMap>
#include <optional>
#include <vector>

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "platform/db/statement.h"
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
        if (stored && after && stored->isWhole() && after->isWhole()) {
            QString& ids = m_shifts[(*after - *stored).wholeYen()];
            if (!ids.isEmpty()) ids += u',';
            ids += QString::number(rowId);
            return;
        }
        if (!m_values.isEmpty()) m_values += u',';
        m_values += u'"' + QString::number(rowId) + QStringLiteral("\":") +
                    (after ? after->toPlainString() : QStringLiteral("null"));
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
    QMap<qint64, QString> m_shifts;
    QString m_values;
};

}  // namespace

bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
              const QDateTime& from) {
    if (!from.isValid()) return true;
    const QString group = billGroup.isNull() ? QStringLiteral("") : billGroup;
    // Balances written from a failed read would be wrong from there on.
    const std::optional<Money> start = core::ReadLedgerBalance(ctx, billName, group, from);
    if (!start) return false;
    Money balance = *start;

    // Money comes as exact ten-thousandths, and the kind with the tax mode as one small code
    // (kind × 4 + mode): few values per row keep the read of a long tail cheap.
    static const QString select =
        QStringLiteral(
            "SELECT rowid, \"伝票区分\" * 4 + CASE \"税区分\" WHEN '外税' THEN 1 WHEN '混在' "
            "THEN 2 ELSE 0 END, CAST(ROUND(CASE WHEN \"伝票区分\" IN (") +
        kPaidKinds +
        QStringLiteral(
            ") THEN \"入金額\" ELSE \"金額\" END * 10000) AS INTEGER), "
            "CAST(ROUND(\"残高\" * 10000) AS INTEGER) FROM \"顧客元帳\" WHERE \"請求先名\" = ? "
            "AND \"請求先グループ名\" = ? AND \"日付\" >= ? ORDER BY ") +
        core::LedgerOrder;
    db::Statement q(ctx.DataDb, select);
    if (!q.exec({billName, group, toDbDateTime(from)})) return false;
    const auto raw = [&q](int i) -> std::optional<Money> {
        const QVariant v = q.value(i);
        if (!v.isValid()) return std::nullopt;
        return Money::fromRaw(v.toLongLong());
    };
    std::vector<WalkRow> rows;
    while (q.next()) {
        const QVariant code = q.value(1);
        const qint64 c = code.isValid() ? code.toLongLong() : -4;  // no kind: unknown
        rows.push_back({q.value(0).toLongLong(), int(c >> 2), TaxMode(c & 3), raw(2), raw(3)});
    }
    if (!q.ok()) return false;  // a row that could not be read is not the end of the rows
    if (rows.empty()) return true;

    BalanceWriter writer;
    for (const WalkRow& r : rows) {
        const std::optional<Money> after = balanceAfter(r, balance);
        // Rows whose balance already holds the value are left alone: the result is the same
        // and a walk over an unchanged tail writes nothing.
        const bool differs =
            after.has_value() != r.stored.has_value() || (after && r.stored && *after != *r.stored);
        if (differs) writer.add(r.rowId, r.stored, after);
        if (after) balance = *after;
    }
    return writer.write(ctx.DataDb);
}

}  // namespace rivo::ledger
