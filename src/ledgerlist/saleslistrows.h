#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/types/money.h"

namespace rivo::db {
class Database;
}
namespace rivo::text {
class DateTextCache;
}

namespace rivo::ledgerlist {

// What the list shows beyond each ledger row's own values.
struct ListShape {
    QString dateFormat;      // the format of the shown dates (the date boxes' era or Western)
    bool zeroShown = false;  // quantities and prices of 0 shown rather than left empty
    // The ledger's balance on every row (Null as 0); otherwise no balance unless runningTotal.
    bool balance = false;
    // The per-delivery-place orders: a running total of the priced sales lines from `carry`
    // in place of the balance.
    bool runningTotal = false;
    Money carry;
    bool headings = false;  // a heading row before each delivery customer's first row
};

// Which ledger rows the list shows: a condition on `顧客元帳` with its bound values, and the
// list's order.
struct ListedRows {
    QString condition;
    QVariantList params;
    QString order;
};

// Writes the ledger rows of `listed` (of the data file as `dataSchema` reaches it on `work`)
// into the emptied `w売上一覧` on `work`, shaped in the same pass: the date and the slip number
// show only where they change from the row before (a change between sales and payment rows
// shows the date again; payment rows leave the slip number to compare as it was), payments
// negative, an invoice-period tax row its tax as its mode holds it, and `shape`'s balance,
// running total and headings; the date texts come from `dates`. The number of ledger rows written,
// or nullopt at the first failed read or write; the caller holds the transaction.
[[nodiscard]] std::optional<int> WriteListedRows(db::Database& work, const QString& dataSchema,
                                                 const ListedRows& listed, const ListShape& shape,
                                                 text::DateTextCache& dates);

}  // namespace rivo::ledgerlist
