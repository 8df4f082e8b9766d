#pragma once

#include <QStringList>

#include "analysis/periodtotals.h"
#include "analysis/rankingchoices.h"

namespace rivo::core {
class Context;
}

namespace rivo::analysis {

inline constexpr char16_t kProductRankingTable[] = u"w商品別売上順位";
inline constexpr char16_t kProductSortTable[] = u"w商品別売上順位ソート";

// The product sales ranking: amounts and quantities of a period per product name, optionally
// of one product category and of the billing target of one customer.
class ProductRanking {
public:
    // "金額", "数量", "品名".
    static QStringList orders();

    struct Request {
        RankingChoices::Period period;  // as completed; an empty start has no lower bound
        QString category;               // empty: every category
        QString customer;               // the customer combo's text; empty: every customer
        QString limit;
        QString order;  // any text but "数量" and "品名" ranks by amount
    };
    // Rebuilds both tables. The quantities take the amounts' conditions (period, category,
    // billing target), so both columns rank the same rows. A named customer is loaded as the
    // current customer and narrows to its billing target's name; a name that is no customer
    // gives an empty ranking and leaves the current customer as it was.
    static ReadOutcome Read商品売上順位(core::Context& ctx, const Request& request);
    // Empties the ranking; the sort table keeps the last read.
    [[nodiscard]] static bool Clear商品別売上順位(core::Context& ctx);
    // Every named customer in the master's stored order.
    static QStringList AddCmd顧客名(core::Context& ctx);
    // The product categories of the code list, free slots left out.
    static QStringList Read商品区分(core::Context& ctx);
};

}  // namespace rivo::analysis
