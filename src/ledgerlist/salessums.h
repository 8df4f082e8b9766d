#pragma once

#include <QtGlobal>
#include <optional>
#include <unordered_set>

#include "platform/types/money.h"

namespace rivo::ledgerlist {

// The header's sums of one period's ledger rows, gathered one row at a time while the list is
// read. Tax as the ledger holds it: outer tax from the slips' tax rows (kind 5 "外税") and the
// outer part of the invoice-period tax rows (kind 15 "外税" or "混在", in `金額`); inner tax from
// the slips' inner-tax rows (kind 6 "内税") and the inner part of the invoice-period tax rows
// (`内税額`), so every sale counts at its own date's rate and exempt lines are never taxed.
struct PeriodSums {
    // How a row's 税区分 reads.
    enum class TaxMode { Other, Outer, Inner, Mixed };
    // What of one ledger row the sums take: its kind, tax mode, slip number (nullopt for Null),
    // its money (`入金額` for the payment kinds, `金額` otherwise; nullopt for Null) and, for an
    // invoice-period tax row, its inner part.
    struct Row {
        int kind = 0;
        TaxMode mode = TaxMode::Other;
        std::optional<qint64> slip;
        std::optional<Money> money;
        std::optional<Money> inner;
    };

    Money sales;  // the sales lines (kind 1)
    Money outerTax;
    Money innerTax;
    Money payments;   // kinds 7 and 21
    Money discounts;  // kind 23

    void add(const Row& row);
    // Distinct slip numbers of every kind but opening balances, invoice-period tax, payments
    // and payment discounts, none of which is a slip of its own.
    qint64 slips() const { return qint64(m_slips.size()); }

private:
    std::unordered_set<qint64> m_slips;
    std::optional<qint64> m_lastSlip;  // rows of one slip follow one another
};

}  // namespace rivo::ledgerlist
