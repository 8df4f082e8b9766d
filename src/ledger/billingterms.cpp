#include "ledger/billingterms.h"

#include "core/context.h"
#include "platform/db/rowreader.h"

namespace rivo::ledger {

BillingTerms BillingTerms::read(core::Context& ctx, const BillTo& billTo) {
    BillingTerms terms;
    // Customers stored without a group may hold Null or "" there; a target's group is "".
    db::RowReader q(
        ctx.DataDb,
        QStringLiteral("SELECT \"締日\", \"税端数\" FROM \"顧客マスタ\" WHERE \"名称\" = ? AND "
                       "IFNULL(\"グループ名\", '') = ? ORDER BY rowid LIMIT 1"),
        {billTo.name, billTo.group.isNull() ? QStringLiteral("") : billTo.group});
    QString own;
    if (q.next()) {
        terms.closingDay = q.value(0).toInt();
        own = q.value(1).toString();
    }
    if (!q.ok()) return terms;
    // An empty text never means 切り上げ.
    for (const QString& text : {own, ctx.settings.TaxRoundingSetting, QStringLiteral("切り捨て")})
        if (!text.isEmpty()) {
            terms.rounding = core::roundingModeFromText(text);
            break;
        }
    terms.ok = true;
    return terms;
}

}  // namespace rivo::ledger
