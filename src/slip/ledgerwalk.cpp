#include "slip/ledgerwalk.h"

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

    db::Statement write(ctx.DataDb,
                        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = ? WHERE rowid = ?"));
    bool ok = write.ok();
    for (const WalkRow& r : rows) {
        const std::optional<Money> after = balanceAfter(r, balance);
        // Rows whose balance already holds the value are left alone: the result is the same
        // and a walk over an unchanged tail writes nothing.
        const bool differs =
            after.has_value() != r.stored.has_value() || (after && r.stored && *after != *r.stored);
        if (differs && !write.exec({after ? after->toVariant() : QVariant(), r.rowId})) ok = false;
        if (after) balance = *after;
    }
    return ok;
}

}  // namespace rivo::slip
