/*
 * Reads the customer ranking into work tables and supplies the choices for its screen. A request
 * becomes a sales filter, a sort order and a row limit, and RankingRows::write does the reading
 * from DataDb and the writing to WorkDb. Both tables are emptied again when that fails, so no
 * half-made or older ranking is left to show.
 */
#include "analysis/customerranking.h"

#include "analysis/rankingrows.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"

namespace rivo::analysis {

namespace {

const RankingRows::Tables kTables{QString::fromUtf16(kCustomerSortTable),
                                  QString::fromUtf16(kCustomerRankingTable), QStringLiteral("名称"),
                                  QStringLiteral("請求先名"), false};

}  // namespace

QStringList CustomerRanking::orders() { return {QStringLiteral("金額"), QStringLiteral("顧客名")}; }

ReadOutcome CustomerRanking::Read売上順位表(core::Context& ctx, const Request& request) {
    // Stays empty unless both dates are there. That is different from a filter without conditions:
    // it tells write() that there is nothing to query.
    std::optional<SalesSums> rows;
    if (request.period.start && request.period.end) {
        rows.emplace();
        rows->from = request.period.start;
        rows->to = request.period.end;
        if (!request.customerClass.isEmpty())
            rows->equals.append({QStringLiteral("顧客区分"), request.customerClass});
    }
    // Compares with the second entry of orders(), so changing the order of that list changes what
    // this test means.
    const RankingRows::Order order =
        request.order == orders()[1] ? RankingRows::Order::Name : RankingRows::Order::Amount;
    ReadOutcome out = RankingRows::write(ctx.DataDb, ctx.WorkDb, kTables, rows, order,
                                         RankingChoices::limitOf(request.limit));
    // The screen tells of the failed read (AnalysisFrame::showRead); a refused clear leaves
    // nothing more to undo.
    if (!out.ok) {
        (void)RankingRows::clear(ctx.WorkDb, kTables.ranking);
        (void)RankingRows::clear(ctx.WorkDb, kTables.sort);
    }
    return out;
}

bool CustomerRanking::Clear売上順位表(core::Context& ctx) {
    return RankingRows::clear(ctx.WorkDb, kTables.ranking);
}

QStringList CustomerRanking::SetComb(core::Context& ctx) {
    QStringList classes = core::ReadCodeList(ctx.DataDb, QStringLiteral("顧客区分"));
    // Qt treats a null and an empty QString as equal, so this removes both.
    classes.removeAll(QString());
    return classes;
}

}  // namespace rivo::analysis
