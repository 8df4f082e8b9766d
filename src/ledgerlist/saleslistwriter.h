#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::db {
class Database;
}

namespace rivo::ledgerlist {

// What the list shows beyond each ledger row's own values, for the whole list.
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
    // The order: by date ascending or descending (each in LedgerOrder within one moment), by
    // delivery customer first in the per-delivery-place orders.
    bool ascending = true;
    bool byPlace = false;
    // The slips' inner-tax rows (kinds 5 and 6 "内税") listed; the invoice-period tax rows
    // always are.
    bool innerTaxRows = true;
};

// Collects the list's rows in list order, each with what the ledger row alone does not tell,
// and writes them all into the emptied `w売上一覧` in one statement that copies the rest from
// the ledger rows. Each row's rowid is its place in the list, so the list's order never rests
// on the order in which SQLite hands rows over.
class SalesListWriter {
public:
    explicit SalesListWriter(const ListShape& shape);

    // A heading before a delivery customer's rows: its name, nothing else.
    void heading(QByteArrayView customer);
    // A ledger row of `kind`. `dateText` null where the date is not shown; `runningTotal` where
    // the row shows one.
    void row(qint64 ledgerRow, int kind, bool slipShown, bool payment, QByteArrayView dateText,
             std::optional<Money> runningTotal);

    // Writes the rows collected (from `ledger`, the ledger table as `work` names it); false when
    // the statement failed. The caller holds the transaction.
    [[nodiscard]] bool write(db::Database& work, const QString& ledger) const;

private:
    void atom(qint64 code, QByteArrayView text, std::optional<Money> runningTotal);

    const ListShape& m_shape;
    QByteArray m_atoms;  // a JSON array, one atom per list row
    QByteArray m_runs;   // the running totals, one fixed-width field per list row
};

}  // namespace rivo::ledgerlist
