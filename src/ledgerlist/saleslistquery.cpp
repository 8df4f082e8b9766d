#include "ledgerlist/saleslistquery.h"

#include <QVariantList>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/saleslistrows.h"
#include "ledgerlist/salesscope.h"
#include "platform/db/database.h"
#include "platform/db/scratchwrites.h"
#include "platform/db/transaction.h"
#include "platform/text/datetext.h"

namespace rivo::ledgerlist {

namespace {

using core::KindNumber;
using core::LedgerRowKind;

QString orderBy(bool perPlace, bool ascending) {
    QString order = perPlace ? QStringLiteral("\"顧客名\", ") : QString();
    order += ascending ? QStringLiteral("\"日付\"") : QStringLiteral("\"日付\" DESC");
    return order + QStringLiteral(", \"伝票番号\", \"伝票区分\", \"行番号\", rowid");
}

// The data file as the work connection reaches it, so the list is read and written on one
// connection.
const QString kDataSchema = QStringLiteral("listdata");

// The selected ledger rows in list order.
ListedRows listedRows(core::Context& ctx, const SalesListView& view, SalesScope scope,
                      bool perPlace, bool ascending) {
    ListedRows rows;
    rows.condition = ScopeCondition(scope) + QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    // An empty period box binds Null and lists nothing.
    rows.params = {view.customer, view.group,
                   view.start ? QVariant(PeriodStartBound(*view.start)) : QVariant(),
                   view.end ? QVariant(PeriodEndBound(*view.end)) : QVariant()};
    if (!view.product.isEmpty()) {
        rows.condition += QStringLiteral(" AND \"商品名\" = ?");
        rows.params << view.product;
    }
    if (!ctx.settings.ShowTaxEquivalent)
        rows.condition +=
            QStringLiteral(
                " AND NOT ((\"伝票区分\" = %1 OR \"伝票区分\" = %2) AND \"税区分\" = '内税')")
                .arg(KindNumber(LedgerRowKind::OuterTaxRow),
                     KindNumber(LedgerRowKind::InnerTaxRow));
    rows.order = orderBy(perPlace, ascending);
    return rows;
}

}  // namespace

SalesListRead Read売上一覧(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    SalesListRead result;
    db::Database& work = ctx.WorkDb;
    const db::ScratchWrites scratch(work);
    // Emptied together with the refill, in one transaction.
    if (!layouts::EnsureSalesListTables(work)) return result;
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const bool perPlace = view.order.contains(QStringLiteral("納品先別"));
    const bool ascending = view.order.contains(QStringLiteral("正順"));
    ListShape shape;
    shape.dateFormat = text::isWesternEra(ctx.settings.EraDisplaySetting)
                           ? QStringLiteral("yyyy/mm/dd")
                           : QStringLiteral("gee/mm/dd");
    shape.zeroShown = ctx.settings.ShowZeroQtyPrice;
    const bool billTo = scope == SalesScope::BillToScope;
    shape.runningTotal = perPlace;
    shape.balance = !perPlace && billTo && !view.customer.isEmpty();
    shape.headings = perPlace && billTo;
    if (perPlace)
        shape.carry = CarryOver(ctx, scope, view.customer, view.group, view.start.value_or(QDate()),
                                view.end.value_or(QDate()));
    const ListedRows listed = listedRows(ctx, view, scope, perPlace, ascending);

    // The rows are read and shaped in one pass on the work connection, and written in batches
    // through SQLite's own interface: one by one through Qt's driver they took four times as
    // long as the copy itself.
    bool read = work.attach(kDataSchema, ctx.DataDb.path());
    {
        db::Transaction step(work);
        // The table is there (ensured above).
        read = read && step.active() &&
               work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(layouts::kSalesListTable));
        const std::optional<int> written =
            read ? WriteListedRows(work, kDataSchema, listed, shape, ctx.dateTexts) : std::nullopt;
        read = written && step.commit();
        if (read) result.counted = *written;
    }
    // An unreadable ledger leaves the list empty; the screen tells of the failed read, and a
    // list that cannot even be emptied is not used (see core::RowsRead).
    if (!read) (void)layouts::ClearSalesList(work);
    result.ok = read;
    return result;
}

}  // namespace rivo::ledgerlist
