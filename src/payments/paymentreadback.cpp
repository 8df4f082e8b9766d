#include "payments/paymentreadback.h"

#include "core/context.h"
#include "payments/paymentline.h"
#include "payments/paymentlinetable.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

namespace {
const QString kDataSchema = QStringLiteral("paydata");
}  // namespace

bool Read入金伝票(core::Context& ctx, const QDate& date) {
    db::Database& work = ctx.WorkDb;
    if (!ClearPaymentLines(work) || !work.attach(kDataSchema, ctx.DataDb.path())) return false;
    // Copied in one statement: a busy day holds thousands of rows. Rows of equal line number
    // (written by separate registrations) keep the order they were written in.
    const QString sql =
        QStringLiteral(
            "INSERT INTO \"w入金伝票\" (\"行番号\", \"請求先名\", \"請求先グループ名\", "
            "\"名称\", \"グループ名\", \"値引き\", \"金種\", \"入金額\") SELECT \"行番号\", "
            "\"請求先名\", \"請求先グループ名\", \"顧客名\", \"グループ名\", "
            "\"伝票区分\" = ?, \"商品名\", \"入金額\" FROM %1.\"顧客元帳\" WHERE \"日付\" = ? "
            "AND \"伝票区分\" IN (?, ?) ORDER BY \"行番号\", rowid")
            .arg(kDataSchema);
    const int discount = int(core::LedgerRowKind::PaymentDiscountRow);
    db::Transaction step(work);
    return step.active() &&
           work.exec(sql, {discount, toDbDateTime(PaymentMoment(date)),
                           int(core::LedgerRowKind::PaymentRow), discount}) &&
           step.commit();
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
