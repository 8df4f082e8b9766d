/*
 * Answers the payment slip's questions about customers from the customer master, and prepares the
 * handover to the list screens. The look-ups only read; SetListHandover also overwrites the
 * context's current customer, because the closing day it passes on is loaded through that record.
 */
#include "payments/paymentcustomers.h"

#include "core/context.h"
#include "core/customerinfo.h"
#include "platform/db/query.h"

namespace rivo::payments {

ledger::BillTo Seek顧客in入金伝票(core::Context& ctx, const QString& name, const QString& group) {
    // An SQL comparison with NULL matches nothing, so a null group is searched as the empty text.
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"請求先名\", \"請求先グループ名\" FROM \"顧客マスタ\" "
                       "WHERE \"名称\" = ? AND \"グループ名\" = ? ORDER BY rowid LIMIT 1"),
        {name, group.isNull() ? QStringLiteral("") : group});
    if (!q.next()) return {QStringLiteral(""), QStringLiteral("")};
    // A NULL column becomes empty text, so the caller gets the same pair as for a missing
    // customer.
    const auto text = [](const QVariant& v) {
        return v.isValid() ? v.toString() : QStringLiteral("");
    };
    return {text(q.value(0)), text(q.value(1))};
}

bool CustomerInMaster(core::Context& ctx, const QString& name, const QString& group) {
    const auto found = ctx.DataDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\" WHERE \"名称\" = ? AND "
                       "\"グループ名\" = ?"),
        {name, group.isNull() ? QStringLiteral("") : group});
    return found && found->toInt() > 0;
}

bool CustomerNameInMaster(core::Context& ctx, const QString& name) {
    const auto found = ctx.DataDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\" WHERE \"名称\" = ?"), {name});
    return found && found->toInt() > 0;
}

void SetListHandover(core::Context& ctx, const QString& name, const QString& group,
                     const QDate& date) {
    core::CustomerInfo& c = ctx.CurrentCustomer;
    // Name and group must be set before the load, which looks the customer up by them.
    c.名称 = name;
    c.グループ名 = group.isNull() ? QStringLiteral("") : group;
    // The closing day of the very customer handed over; a stale one from an earlier look-up
    // would show the wrong billing period.
    core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
    core::Handover& h = ctx.handover;
    h.HandoverCustomer = name;
    h.HandoverGroup = group;
    h.HandoverClosingDay = c.Found ? c.締日 : 0;
    h.HandoverDate = date;
}

std::optional<QStringList> QuickCustomersOfList(core::Context& ctx) {
    db::Query q =
        ctx.DataDb.query(QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" WHERE \"クイック\" <> "
                                        "0 ORDER BY \"ふりがな\", rowid"));
    // Tells no quick row at all from quick rows whose names are NULL: the latter give an empty
    // list, not nullopt.
    bool any = false;
    QStringList names;
    while (q.next()) {
        any = true;
        if (q.value(0).isValid()) names << q.value(0).toString();
    }
    if (!any) return std::nullopt;
    return names;
}

}  // namespace rivo::payments
