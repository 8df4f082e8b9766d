/*
 * Turns whole days into the text bounds used in ledger queries and totals what a target brings
 * into a period.
 */
#include "ledger/carryover.h"

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

QString PeriodStartBound(const QDate& start) { return toDbDateTime(start, QTime(0, 0, 0)); }
// The last second of the day is itself a bound, so queries must include it (BETWEEN or <=).
QString PeriodEndBound(const QDate& end) { return toDbDateTime(end, QTime(23, 59, 59)); }

Money CarryOver(core::Context& ctx, const QString& name, const QString& group, const QDate& start,
                const QDate& end) {
    if (!start.isValid()) return {};
    Money carry = core::GetLedgerBalance(ctx, name, group, QDateTime(start, QTime(0, 0, 0)));
    // Without an end, the opening balances are left out.
    if (!end.isValid()) return carry;
    // Summing whole ten-thousandths keeps double rounding out of the total.
    const std::optional<QVariant> opening = ctx.DataDb.scalar(
        QStringLiteral("SELECT SUM(CAST(ROUND(\"金額\" * 10000) AS INTEGER)) FROM \"顧客元帳\" "
                       "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND \"伝票区分\" = 0 "
                       "AND \"日付\" BETWEEN ? AND ?"),
        {name, group, PeriodStartBound(start), PeriodEndBound(end)});
    if (opening && opening->isValid()) carry += Money::fromRaw(opening->toLongLong());
    return carry;
}

}  // namespace rivo::ledger
