/*
 * Reads customer names from the master for name lists, ordered by reading with rowid settling
 * ties. Both functions skip Null names, but only the quick list tells "no row" apart from "rows
 * without a usable name".
 */
#include "masters/customernames.h"

#include "core/context.h"
#include "platform/db/query.h"

namespace rivo::masters {

std::optional<QStringList> QuickCustomerNames(core::Context& ctx, QuickCustomers which) {
    db::Query q =
        ctx.DataDb.query(which == QuickCustomers::All
                             ? QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                              "WHERE \"クイック\" <> 0 "
                                              "ORDER BY \"ふりがな\", rowid")
                             : QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                              "WHERE \"クイック\" <> 0 AND \"グループ名\" = '' "
                                              "ORDER BY \"ふりがな\", rowid"));
    // Set per row, not per name: one quick row with a Null name returns an empty list, while no
    // row at all returns nullopt.
    bool any = false;
    QStringList out;
    while (q.next()) {
        any = true;
        if (q.value(0).isValid()) out << q.value(0).toString();
    }
    if (!any) return std::nullopt;
    return out;
}

QStringList GroupCustomerNames(core::Context& ctx, const QString& group) {
    db::Query q = ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" "
                                                  "WHERE \"グループ名\" = ? "
                                                  "ORDER BY \"ふりがな\", rowid"),
                                   {group});
    // No matching row gives an empty list here, not nullopt.
    QStringList out;
    while (q.next())
        if (q.value(0).isValid()) out << q.value(0).toString();
    return out;
}

}  // namespace rivo::masters
