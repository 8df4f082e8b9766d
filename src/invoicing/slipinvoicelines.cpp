/*
 * Writes the slip's lines into the work tables the invoice layouts print from, one table for the
 * pre-printed forms and another for blank A4. Both methods empty their table and insert inside one
 * transaction, and report success only after the commit. They differ in what a line carries: the
 * pre-printed table takes quantity and price split into whole and decimal parts, the A4 table
 * takes them as plain amounts.
 */
#include "invoicing/slipinvoicelines.h"

#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

// Stores an empty text as NULL, so a missing date or slip number leaves the column without a
// value.
QVariant orNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

QVariant moneyValue(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

}  // namespace

bool FillPrePrintedInvoiceLines(db::Database& workDb, const QList<slipprint::NamedLine>& lines,
                                const QString& slipNo, const QString& dateText,
                                layouts::InvoiceDecimalForm form, const QString& setting) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\"")))
        return false;
    // Stays true until one line is in the table. With three lines, the first gets the date and
    // slip number and the other two get NULL in both columns.
    bool first = true;
    for (const slipprint::NamedLine& l : lines) {
        // The split needs both the form and the decimal setting, so the stored parts suit the form
        // about to be printed and no other.
        const layouts::InvoiceLineDecimals split = SplitInvoiceLine(l.数量, l.単価, form, setting);
        if (!workDb.exec(
                QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", \"伝票番号\", "
                               "\"商品名\", \"数量\", \"数量小数部\", \"単位\", \"単価\", "
                               "\"単価小数部\", \"金額\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {l.行番号, first ? orNull(dateText) : QVariant(),
                 first ? orNull(slipNo) : QVariant(), l.商品名, split.quantity.whole,
                 split.quantity.decimals, l.単位.isNull() ? QVariant() : QVariant(l.単位),
                 split.price.whole, split.price.decimals, moneyValue(l.金額)}))
            return false;
        first = false;
    }
    return step.commit();
}

int FillA4InvoiceLines(db::Database& workDb, const QList<slipprint::NamedLine>& lines,
                       const QString& slipNo, const QString& dateText) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細\""))) return -1;
    int written = 0;
    for (const slipprint::NamedLine& l : lines) {
        // Skipped lines are not counted: five lines, one of them without a name, return 4. The
        // caller must use this result and not the list's size.
        if (l.商品名.isEmpty()) continue;
        if (!workDb.exec(QStringLiteral("INSERT INTO \"w請求明細\" (\"日付\", \"伝票番号\", "
                                        "\"商品名\", \"単位\", \"単価\", \"数量\", \"金額\") "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {orNull(dateText), orNull(slipNo), l.商品名,
                          l.単位.isNull() ? QVariant() : QVariant(l.単位), moneyValue(l.単価),
                          moneyValue(l.数量), moneyValue(l.金額)}))
            return -1;
        ++written;
    }
    // The count is given out only once the commit has succeeded; a failed commit gives -1 like a
    // failed insert.
    return step.commit() ? written : -1;
}

}  // namespace rivo::invoicing
