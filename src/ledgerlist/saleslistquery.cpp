#include "ledgerlist/saleslistquery.h"

#include "core/context.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/saleslistrows.h"
#include "ledgerlist/saleslistwriter.h"
#include "ledgerlist/salesscope.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/text/datetext.h"

namespace rivo::ledgerlist {

namespace {

// The data file as the work connection reaches it, so the list is read and written on one
// connection.
const QString kDataSchema = QStringLiteral("listdata");
const QString kListedLedger = kDataSchema + QStringLiteral(".\"顧客元帳\"");

}  // namespace

SalesListRead Read売上一覧(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    SalesListRead result;
    result.totals = GreyedOnly(view);
    db::Database& work = ctx.WorkDb;
    // Emptied together with the refill, in one transaction.
    if (!layouts::EnsureSalesListTables(work)) return result;
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const bool perPlace = view.order.contains(QStringLiteral("納品先別"));
    const bool billTo = scope == SalesScope::BillToScope;
    const bool period = view.start && view.end;
    // The header's carry-over and the running total's start.
    const Money carry =
        period && ((billTo && view.product.isEmpty()) || perPlace)
            ? CarryOver(ctx, scope, view.customer, view.group, *view.start, *view.end)
            : Money();
    ListShape shape;
    shape.dateFormat = text::isWesternEra(ctx.settings.EraDisplaySetting)
                           ? QStringLiteral("yyyy/mm/dd")
                           : QStringLiteral("gee/mm/dd");
    shape.zeroShown = ctx.settings.ShowZeroQtyPrice;
    shape.ascending = view.order.contains(QStringLiteral("正順"));
    shape.byPlace = perPlace;
    shape.runningTotal = perPlace;
    shape.carry = carry;
    shape.balance = !perPlace && billTo && !view.customer.isEmpty();
    shape.headings = perPlace && billTo;
    shape.innerTaxRows = ctx.settings.ShowTaxEquivalent;

    SalesListWriter list(shape);
    std::optional<ListedPass> pass;
    bool read = work.attach(kDataSchema, ctx.DataDb.path());
    {
        db::Transaction step(work);
        // The table is there (ensured above).
        read = read && step.active() &&
               work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(layouts::kSalesListTable));
        if (read)
            pass = ReadListedRows(work, kListedLedger, ListedRowsOf(view, scope), shape,
                                  ctx.dateTexts, &list);
        read = pass && list.write(work, kListedLedger) && step.commit();
    }
    // An unreadable ledger leaves the list empty; the screen tells of the failed read, and a
    // list that cannot even be emptied is not used (see core::RowsRead).
    if (!read) {
        (void)layouts::ClearSalesList(work);
        return result;
    }
    result.ok = true;
    result.counted = pass->counted;
    result.totals = HeaderOf(ctx, view, scope, pass->sums, carry);
    return result;
}

}  // namespace rivo::ledgerlist
