#pragma once

#include <QStringList>

#include "analysis/periodtotals.h"
#include "analysis/rankingchoices.h"

namespace rivo::core {
class Context;
}

namespace rivo::analysis {

inline constexpr char16_t kCustomerRankingTable[] = u"w顧客別売上順位";
inline constexpr char16_t kCustomerSortTable[] = u"w顧客別売上順位ソート";

// The customer sales ranking: the sales of a period per billing-target name (groups merged),
// optionally of one customer class as stored on the ledger rows.
class CustomerRanking {
public:
    // "金額", "顧客名".
    static QStringList orders();

    struct Request {
        RankingChoices::Period period;  // as completed for the read
        QString customerClass;          // empty: every class
        QString limit;                  // the limit combo's text
        QString order;                  // the order combo's text; any other text ranks by amount
    };
    // Rebuilds both tables. A period without a start gives an empty ranking: the query needs
    // both dates. A failed query leaves both tables empty.
    static ReadOutcome Read売上順位表(core::Context& ctx, const Request& request);
    // Empties the ranking; the sort table keeps the last read.
    [[nodiscard]] static bool Clear売上順位表(core::Context& ctx);
    // The customer classes of the code list, free slots left out.
    static QStringList SetComb(core::Context& ctx);
};

}  // namespace rivo::analysis
