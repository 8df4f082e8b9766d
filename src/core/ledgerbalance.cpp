/*
 * Reads the balance a billing target carries into a moment from 顧客元帳. GetLedgerBalance goes
 * through ReadLedgerBalance, which runs the text that LedgerBalanceSelect builds; a failed read is
 * nullopt in the second and becomes 0 in the first.
 */
#include "core/ledgerbalance.h"

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::core {

Money GetLedgerBalance(Context& ctx, const QString& billName, const QString& billGroup,
                       const QDateTime& moment) {
    return ReadLedgerBalance(ctx, billName, billGroup, moment).value_or(Money());
}

QString LedgerBalanceSelect(const QString& billName, const QString& billGroup) {
    // Both expressions go in by one arg() call, so a "%2" inside the first is not filled by the
    // second.
    return QStringLiteral(
               "SELECT \"残高\" FROM \"顧客元帳\" WHERE \"請求先名\" = %1 AND "
               "\"請求先グループ名\" = %2 AND \"日付\" < ? AND \"残高\" IS NOT NULL "
               "ORDER BY ")
               .arg(billName, billGroup) +
           LatestRowOrder + QStringLiteral(" LIMIT 1");
}

std::optional<Money> ReadLedgerBalance(Context& ctx, const QString& billName,
                                       const QString& billGroup, const QDateTime& moment) {
    // The three "?" stand in the order name, group, moment, as bound below. A null group is bound
    // as the empty text, since a comparison with NULL matches no row.
    static const QString sql = LedgerBalanceSelect(QStringLiteral("?"), QStringLiteral("?"));
    // Through SQLite's own interface: every balance walk starts with this read.
    db::RowReader q(
        ctx.DataDb, sql,
        {billName, billGroup.isNull() ? QStringLiteral("") : billGroup, toDbDateTime(moment)});
    // No row means a balance of 0 only when the read itself went well.
    if (!q.next()) return q.ok() ? std::optional(Money()) : std::nullopt;
    return Money::fromVariant(q.value(0)).value_or(Money());
}

}  // namespace rivo::core
