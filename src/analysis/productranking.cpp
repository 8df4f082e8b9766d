/*
 * Reads the product ranking into work tables, optionally for one category or one customer, and
 * supplies the choices for its screen. The request becomes a sales filter, an order and a limit
 * for RankingRows::write. A chosen customer is loaded into ctx.CurrentCustomer on the way, so a
 * read changes that shared state. After a failed write both work tables are emptied.
 */
#include "analysis/productranking.h"

#include "analysis/rankingrows.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/customerinfo.h"
#include "platform/db/query.h"

namespace rivo::analysis {

namespace {

const RankingRows::Tables kTables{QString::fromUtf16(kProductSortTable),
                                  QString::fromUtf16(kProductRankingTable), QStringLiteral("品名"),
                                  QStringLiteral("商品名"), true};

bool isCustomer(core::Context& ctx, const QString& name) {
    const auto found = ctx.DataDb.scalar(
        QStringLiteral("SELECT COUNT(*) FROM \"顧客マスタ\" WHERE \"名称\" = ?"), {name});
    // A failed query counts as "not a customer", the same as a count of 0.
    return found && found->toInt() > 0;
}

}  // namespace

QStringList ProductRanking::orders() {
    return {QStringLiteral("金額"), QStringLiteral("数量"), QStringLiteral("品名")};
}

ReadOutcome ProductRanking::Read商品売上順位(core::Context& ctx, const Request& request) {
    SalesSums filter;
    // The dates go into the filter as they are; unlike the customer ranking, nothing here tests
    // that both are set.
    filter.from = request.period.start;
    filter.to = request.period.end;
    if (!request.category.isEmpty())
        filter.equals.append({QStringLiteral("商品区分"), request.category});
    bool known = true;
    if (!request.customer.isEmpty()) {
        // Loading the customer before knowing it exists would filter on whichever billing
        // target was loaded last.
        known = isCustomer(ctx, request.customer);
        if (known) {
            // The name has to be set before LoadCustomer, which looks the customer up by it; 請求先名
            // is read only after the load. The filter therefore compares billing targets, not the
            // name that was chosen.
            ctx.CurrentCustomer.名称 = request.customer;
            core::LoadCustomer(ctx, core::CustomerKey::Name);
            filter.equals.append({QStringLiteral("請求先名"), ctx.CurrentCustomer.請求先名});
        }
    }
    const QStringList names = orders();
    // The positions belong to orders(): 1 is the quantity, 2 the name. Any other text, an empty
    // one included, ranks by amount.
    const RankingRows::Order order = request.order == names[1]   ? RankingRows::Order::Quantity
                                     : request.order == names[2] ? RankingRows::Order::Name
                                                                 : RankingRows::Order::Amount;
    ReadOutcome out = RankingRows::write(ctx.DataDb, ctx.WorkDb, kTables,
                                         known ? std::optional(filter) : std::nullopt, order,
                                         RankingChoices::limitOf(request.limit));
    // The screen tells of the failed read (AnalysisFrame::showRead); a refused clear leaves
    // nothing more to undo.
    if (!out.ok) {
        (void)RankingRows::clear(ctx.WorkDb, kTables.ranking);
        (void)RankingRows::clear(ctx.WorkDb, kTables.sort);
    }
    return out;
}

bool ProductRanking::Clear商品別売上順位(core::Context& ctx) {
    return RankingRows::clear(ctx.WorkDb, kTables.ranking);
}

QStringList ProductRanking::AddCmd顧客名(core::Context& ctx) {
    QStringList names;
    // The comparison also drops NULL names, since NULL <> '' is not true in SQL. Names come in
    // rowid order, and one that is stored twice is listed twice.
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"名称\" FROM \"顧客マスタ\" WHERE \"名称\" <> '' ORDER BY rowid"));
    while (q.next()) names << q.value(0).toString();
    return names;
}

QStringList ProductRanking::Read商品区分(core::Context& ctx) {
    QStringList categories = core::ReadCodeList(ctx.DataDb, QStringLiteral("商品区分"));
    // Takes out the code list's empty entries, null or empty alike.
    categories.removeAll(QString());
    return categories;
}

}  // namespace rivo::analysis
