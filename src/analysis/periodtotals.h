#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "analysis/salessums.h"
#include "platform/types/money.h"

namespace rivo::db {
class Database;
}

namespace rivo::analysis {

// What a read of the analysis lists leaves for its screen.
struct [[nodiscard]] ReadOutcome {
    Money total;
    int rows = 0;  // rows written to the list
    bool ok = false;
};

// The daily and monthly lists' table: one row per date of the period in order, with its sum,
// the running total and its share of the period total.
class PeriodTotals {
public:
    // `keyField` is "日" or "月"; `sums` are SalesSums::byDatePrefix's, keyed by the first
    // `prefix` characters of the stored date (a failed sum query gives empty rows). Replaces
    // the table's rows in one step.
    static ReadOutcome write(db::Database& work, const QString& table, const QString& keyField,
                             const QList<QDate>& dates, int prefix,
                             const std::optional<SalesSums::Sums>& sums);
    [[nodiscard]] static bool clear(db::Database& work, const QString& table);
};

}  // namespace rivo::analysis
