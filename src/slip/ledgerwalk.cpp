#include "slip/ledgerwalk.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/types/dbdatetime.h"

namespace rivo::slip {

namespace {

using core::LedgerRowKind;

struct WalkRow {
    qint64 rowId;
    int kind;
    std::optional<Money> amount;
    std::optional<Money> paid;
    QString taxMode;
    std::optional<Money> stored;
};

enum class Effect { Add, Subtract, SubtractIfPaid, Keep, LeaveStored };

Effect effectOf(const WalkRow& r) {
    const QString outer = QStringLiteral("外税");
    switch (LedgerRowKind(r.kind)) {
        case LedgerRowKind::OpeningBalanceRow:
        case LedgerRowKind::SalesLineRow:
            return Effect::Add;
        case LedgerRowKind::OuterTaxRow:
            return r.taxMode == outer ? Effect::Add : Effect::Keep;
        case LedgerRowKind::InnerTaxRow:
            return Effect::Keep;
        case LedgerRowKind::SlipPaymentRow:
            return Effect::Subtract;
        case LedgerRowKind::InvoiceTaxRow:
            return r.taxMode == outer || r.taxMode == QStringLiteral("混在") ? Effect::Add
                                                                             : Effect::Keep;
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
            if (!r.amount) return std::nullopt;
            return balance + *r.amount;
        case Effect::Subtract:
            if (!r.paid) return std::nullopt;
            return balance - *r.paid;
        case Effect::SubtractIfPaid:
            return r.paid ? balance - *r.paid : balance;
        case Effect::Keep:
            return balance;
        case Effect::LeaveStored:
            break;
    }
    return r.stored;
}

// Writes the changed balances in batches: one statement carries many rows, so a walk over
// hundreds of rows runs a handful of statements instead of one per row.
class BalanceWriter {
public:
    static constexpr int kBatch = 64;

    explicit BalanceWriter(db::Database& db) : m_db(db) {}

    void add(qint64 rowId, const QVariant& balance) {
        m_params << rowId << balance;
        if (m_params.size() == 2 * kBatch) flush();
    }

    // False when a batch failed.
    bool flush() {
        if (m_params.isEmpty()) return m_ok;
        if (!m_batch) {
            QStringList tuples;
            for (int i = 0; i < kBatch; ++i) tuples << QStringLiteral("(?, ?)");
            m_batch = std::make_unique<db::Statement>(
                m_db, QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = v.column2 FROM (VALUES ") +
                          tuples.join(QStringLiteral(", ")) +
                          QStringLiteral(") AS v WHERE \"顧客元帳\".rowid = v.column1"));
        }
        // A short last batch is padded with rows that match nothing.
        while (m_params.size() < 2 * kBatch) m_params << QVariant() << QVariant();
        m_ok = m_batch->exec(m_params) && m_ok;
        m_params.clear();
        return m_ok;
    }

private:
    db::Database& m_db;
    std::unique_ptr<db::Statement> m_batch;
    QVariantList m_params;
    bool m_ok = true;
};

}  // namespace

bool Calc残高(core::Context& ctx, const QString& billName, const QString& billGroup,
              const QDateTime& from) {
    if (!from.isValid()) return true;
    const QString group = billGroup.isNull() ? QStringLiteral("") : billGroup;
    Money balance = core::GetLedgerBalance(ctx, billName, group, from);

    static const QString select =
        QStringLiteral(
            "SELECT rowid, \"伝票区分\", \"金額\", \"入金額\", \"税区分\", \"残高\" "
            "FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? "
            "AND \"日付\" >= ? ORDER BY ") +
        core::LedgerOrder;
    db::Query q = ctx.DataDb.query(select, {billName, group, toDbDateTime(from)});
    if (!q.ok()) return false;
    std::vector<WalkRow> rows;
    while (q.next()) {
        rows.push_back({q.value(0).toLongLong(), q.value(1).isValid() ? q.value(1).toInt() : -1,
                        Money::fromVariant(q.value(2)), Money::fromVariant(q.value(3)),
                        q.value(4).toString(), Money::fromVariant(q.value(5))});
    }
    if (rows.empty()) return true;

    BalanceWriter writer(ctx.DataDb);
    for (const WalkRow& r : rows) {
        const std::optional<Money> after = balanceAfter(r, balance);
        // Rows whose balance already holds the value are left alone: the result is the same
        // and a walk over an unchanged tail writes nothing.
        const bool differs =
            after.has_value() != r.stored.has_value() || (after && r.stored && *after != *r.stored);
        if (differs) writer.add(r.rowId, after ? after->toVariant() : QVariant());
        if (after) balance = *after;
    }
    return writer.flush();
}

}  // namespace rivo::slip
