#include "analysis/customerranking.h"

#include "analysis/rankingrows.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"

namespace rivo::analysis {

namespace {

const RankingRows::Tables kTables{QString::fromUtf16(kCustomerSortTable),
                                  QString::fromUtf16(kCustomerRankingTable), QStringLiteral("名称"),
                                  false};

}  // namespace

QStringList CustomerRanking::orders() { return {QStringLiteral("金額"), QStringLiteral("顧客名")}; }

ReadOutcome CustomerRanking::Read売上順位表(core::Context& ctx, const Request& request) {
    std::optional<QList<RankRow>> rows = QList<RankRow>{};
    if (request.period.start && request.period.end) {
        SalesSums filter;
        filter.from = request.period.start;
        filter.to = request.period.end;
        if (!request.customerClass.isEmpty())
            filter.equals.append({QStringLiteral("顧客区分"), request.customerClass});
        rows = RankingRows::byBillTo(ctx.DataDb, filter);
    }
    if (!rows) rows = QList<RankRow>{};
    // Arriving in name order, "顧客名" needs no further sort; names are unique.
    if (request.order != orders()[1]) RankingRows::sortByAmount(*rows);
    ReadOutcome out =
        RankingRows::write(ctx.WorkDb, kTables, *rows, RankingChoices::limitOf(request.limit));
    if (!out.ok) {
        RankingRows::clear(ctx.WorkDb, kTables.ranking);
        RankingRows::clear(ctx.WorkDb, kTables.sort);
    }
    return out;
}

bool CustomerRanking::Clear売上順位表(core::Context& ctx) {
    return RankingRows::clear(ctx.WorkDb, kTables.ranking);
}

QStringList CustomerRanking::SetComb(core::Context& ctx) {
    QStringList classes = core::ReadCodeList(ctx.DataDb, QStringLiteral("顧客区分"));
    classes.removeAll(QString());
    return classes;
}

}  // namespace rivo::analysis
