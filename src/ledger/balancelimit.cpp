#include "ledger/balancelimit.h"

#include "core/context.h"
#include "core/totallimit.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

bool BalancesWithinLimit(core::Context& ctx, const QList<WalkedTarget>& targets) {
    for (const WalkedTarget& t : targets) {
        // The rows the walk rewrote, read on the target's ordered index from `from` on.
        db::RowReader q(ctx.DataDb,
                        QStringLiteral("SELECT MAX(\"残高\"), MIN(\"残高\") FROM \"顧客元帳\" "
                                       "WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
                                       "\"日付\" >= ?"),
                        {t.billTo.name, t.billTo.group, toDbDateTime(t.from)});
        if (!q.next() || !q.ok()) return false;
        for (int i = 0; i < 2; ++i) {
            if (q.value(i).isNull() || !q.value(i).isValid()) continue;
            // A stored value no amount can be is past the limit as well.
            const Money balance = Money::fromVariant(q.value(i)).value_or(Money::max());
            const QString name = t.billTo.name.isEmpty()
                                     ? QStringLiteral("請求先なし の残高")
                                     : QStringLiteral("「%1」の残高").arg(t.billTo.name);
            if (!core::CheckTotals(ctx, {{name, balance}})) return false;
        }
    }
    return true;
}

}  // namespace rivo::ledger
