/*
 * Builds the SQL conditions and bound values that select a billing target's rows, and reads one
 * slip's taxable lines as sorted texts, so that two reads can be compared as lists.
 */
#include "ledger/periodlines.h"

#include "core/context.h"
#include "platform/db/rowreader.h"

namespace rivo::ledger {

QString TargetRowsFrom() {
    // The OR stays in parentheses because the caller's condition follows the trailing AND.
    return QStringLiteral(
        " FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
        "(\"税処理\" = '請求書' OR \"伝票区分\" = 15) AND ");
}

QString TaxableLines() {
    return QStringLiteral(
        "\"伝票区分\" = 1 AND \"税処理\" = '請求書' AND \"非課税\" = 0 AND "
        "\"税区分\" IN ('外税', '内税')");
}

QVariantList TargetKey(const BillTo& billTo) {
    // A comparison with SQL NULL matches no row, so a null group is bound as empty text.
    return {billTo.name, billTo.group.isNull() ? QStringLiteral("") : billTo.group};
}

std::optional<QStringList> TaxedLinesOfSlip(core::Context& ctx, qint64 slipNumber) {
    // Each amount is scaled to a whole number before summing, 12.5 to 125000, so no floating-point
    // residue makes equal lines differ.
    db::RowReader q(ctx.DataDb,
                    QStringLiteral("SELECT \"請求先名\", \"請求先グループ名\", "
                                   "substr(\"日付\", 1, 10), \"税区分\", "
                                   "SUM(CAST(ROUND(\"金額\" * 10000) AS INTEGER)) "
                                   "FROM \"顧客元帳\" WHERE \"伝票番号\" = ? AND ") +
                        TaxableLines() + QStringLiteral(" GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"),
                    {slipNumber});
    QStringList lines;
    while (q.next())
        lines << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString()}
                     .join(u'\t');
    // A failed read also ends the loop; its partial list must not pass for the slip's lines.
    if (!q.ok()) return std::nullopt;
    return lines;
}

}  // namespace rivo::ledger
