/*
 * Adds up one customer's ledger rows of a period into the amounts of an invoice. A single query
 * sums sales, outer tax, inner tax and payments in one pass, and the ledger's carry-over supplies
 * the balance before them.
 */
#include "invoicing/targetamounts.h"

#include "core/context.h"
#include "ledger/carryover.h"
#include "platform/db/query.h"

namespace rivo::invoicing {

std::optional<TargetAmounts> CalcTargetAmounts(core::Context& ctx, const QString& name,
                                               const QString& group,
                                               const std::optional<QDate>& start,
                                               const std::optional<QDate>& end) {
    TargetAmounts a;
    // Without a name or a date the result is all zero and not nullopt, so the caller can tell an
    // unfilled choice from a failed read.
    if (name.isEmpty() || !start || !end) return a;
    // Whole ten-thousandths keep the sums exact money.
    static const QString sql = QStringLiteral(
        "SELECT SUM(CASE WHEN \"伝票区分\" = 1 THEN CAST(ROUND(\"金額\" * 10000) AS INTEGER) END), "
        "SUM(CASE WHEN (\"伝票区分\" = 5 AND \"税区分\" = '外税') OR (\"伝票区分\" = 15 AND "
        "\"税区分\" IN ('外税', '混在')) THEN CAST(ROUND(\"金額\" * 10000) AS INTEGER) END), "
        "SUM(CASE WHEN \"伝票区分\" = 6 THEN CAST(ROUND(\"金額\" * 10000) AS INTEGER) "
        "WHEN \"伝票区分\" = 15 THEN CAST(ROUND(\"内税額\" * 10000) AS INTEGER) END), "
        "SUM(CASE WHEN \"伝票区分\" IN (7, 21, 23) THEN CAST(ROUND(\"入金額\" * 10000) AS "
        "INTEGER) END) FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
        "\"日付\" BETWEEN ? AND ?");
    db::Query q = ctx.DataDb.query(
        sql, {name, group, ledger::PeriodStartBound(*start), ledger::PeriodEndBound(*end)});
    // An aggregate without GROUP BY gives one row even when nothing matches, so no row at all
    // means the query failed.
    if (!q.next()) return std::nullopt;
    // A sum over no matching rows is NULL, which toLongLong turns into 0.
    const auto money = [&q](int i) { return Money::fromRaw(q.value(i).toLongLong()); };
    a.sales = money(0);
    a.outerTax = money(1);
    a.innerTax = money(2);
    a.payments = money(3);
    a.previous = ledger::CarryOver(ctx, name, group, *start, *end);
    return a;
}

}  // namespace rivo::invoicing
