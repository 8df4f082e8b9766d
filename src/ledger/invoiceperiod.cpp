#include "ledger/invoiceperiod.h"

#include <algorithm>

#include "core/billingperiod.h"
#include "core/context.h"
#include "ledger/carryover.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

std::optional<InvoicePeriod> FindInvoicePeriod(core::Context& ctx, const BillTo& billTo,
                                               const QDate& day, int closingDay) {
    // The condition of the partial index on the invoice-taxed and kind-15 rows.
    static const QString rows = QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
        "(\"税処理\" = '請求書' OR \"伝票区分\" = 15) AND \"伝票区分\" = 15 AND \"日付\" ");
    const QString group = billTo.group.isNull() ? QStringLiteral("") : billTo.group;
    const QString dayStart = PeriodStartBound(day);
    db::RowReader q(ctx.DataDb,
                    QStringLiteral("SELECT (SELECT MAX(\"日付\")") + rows +
                        QStringLiteral("< ?), ") + QStringLiteral("(SELECT MIN(\"日付\")") + rows +
                        QStringLiteral(">= ?)"),
                    {billTo.name, group, dayStart, billTo.name, group, dayStart});
    if (!q.next() || !q.ok()) return std::nullopt;

    InvoicePeriod period;
    if (const auto previous = fromDbDateTime(q.value(0)))
        period.start = previous->date().addDays(1);
    period.end = core::CalcBillingPeriod(day, closingDay).end;
    if (const auto next = fromDbDateTime(q.value(1)))
        period.end = std::min(period.end, next->date());
    return period;
}

}  // namespace rivo::ledger
