#include "payments/paymentreadback.h"

#include "core/context.h"
#include "payments/paymentline.h"
#include "payments/paymentlinetable.h"
#include "platform/db/query.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

namespace {
QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
}  // namespace

bool Read入金伝票(core::Context& ctx, const QDate& date) {
    ClearPaymentLines(ctx.WorkDb);
    // Rows of equal line number (written by separate registrations) keep the order they
    // were written in.
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"行番号\", \"請求先名\", \"請求先グループ名\", \"顧客名\", "
                       "\"グループ名\", \"伝票区分\", \"商品名\", \"入金額\" FROM \"顧客元帳\" "
                       "WHERE \"日付\" = ? AND \"伝票区分\" IN (?, ?) ORDER BY \"行番号\", rowid"),
        {toDbDateTime(PaymentMoment(date)), int(core::LedgerRowKind::PaymentRow),
         int(core::LedgerRowKind::PaymentDiscountRow)});
    if (!q.ok()) return false;
    QList<PaymentLine> lines;
    while (q.next()) {
        PaymentLine l;
        if (q.value(0).isValid()) l.行番号 = q.value(0).toInt();
        l.請求先名 = textOf(q.value(1));
        l.請求先グループ名 = textOf(q.value(2));
        l.名称 = textOf(q.value(3));
        l.グループ名 = textOf(q.value(4));
        l.値引き = q.value(5).toInt() == int(core::LedgerRowKind::PaymentDiscountRow);
        l.金種 = textOf(q.value(6));
        l.入金額 = Money::fromVariant(q.value(7));
        lines.append(l);
    }
    return WritePaymentLines(ctx.WorkDb, lines);
}

PaymentTotals Calc入金伝票(core::Context& ctx) {
    PaymentTotals totals;
    // Summed here, not in SQL, so the total stays exact money whatever the column holds.
    db::Query q = ctx.WorkDb.query(
        QStringLiteral("SELECT \"入金額\" FROM \"w入金伝票\" WHERE \"入金額\" IS NOT NULL"));
    while (q.next()) {
        const std::optional<Money> amount = Money::fromVariant(q.value(0));
        if (!amount) continue;
        ++totals.count;
        totals.total = totals.total.value_or(Money()) + *amount;
    }
    return totals;
}

}  // namespace rivo::payments
