/*
 * Decides which ledger columns select a sales list's rows, from the billing name in 顧客マスタ.
 * DecideScope picks the scope and ScopeCondition turns it into SQL, whose two placeholders must be
 * bound in order: name, then group.
 */
#include "ledgerlist/salesscope.h"

#include "core/context.h"
#include "platform/db/rowreader.h"

namespace rivo::ledgerlist {

namespace {

// Billed elsewhere: a billing name set and other than the customer's own.
bool billedElsewhere(const db::RowReader& q) {
    const QVariant bill = q.value(1);
    return bill.isValid() && bill.toString() != q.value(0).toString();
}

}  // namespace

SalesScope DecideScope(core::Context& ctx, const QString& name, const QString& group) {
    db::RowReader own(
        ctx.DataDb,
        QStringLiteral("SELECT \"名称\", \"請求先名\" FROM \"顧客マスタ\" WHERE \"名称\" = ? AND "
                       "\"グループ名\" = ? ORDER BY rowid LIMIT 1"),
        {name, group});
    if (own.next())
        return billedElsewhere(own) ? SalesScope::CustomerScope : SalesScope::BillToScope;
    // A failed first read lands here too, since next() is false for both. Where several groups
    // share the name, the row with the lowest rowid decides.
    db::RowReader byName(
        ctx.DataDb,
        QStringLiteral("SELECT \"名称\", \"請求先名\" FROM \"顧客マスタ\" WHERE \"名称\" = ? "
                       "ORDER BY rowid LIMIT 1"),
        {name});
    if (byName.next() && billedElsewhere(byName)) return SalesScope::CustomerScope;
    return SalesScope::BillToScope;
}

QString ScopeCondition(SalesScope scope) {
    return scope == SalesScope::CustomerScope
               ? QStringLiteral("\"顧客名\" = ? AND \"グループ名\" = ?")
               : QStringLiteral("\"請求先名\" = ? AND \"請求先グループ名\" = ?");
}

}  // namespace rivo::ledgerlist
