/*
 * Moves the slip's lines from the screen's work table to the print table, one page at a time. One
 * function reads the named lines into memory, the other replaces the print table's content with a
 * given page of them.
 */
#include "slipprint/sliplines.h"

#include "layouts/frame/splitlinedecimals.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::slipprint {

namespace {

// A null string is written as a database null, an empty one as empty text; the reader keeps the
// two apart for the unit.
QVariant textValue(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

QVariant moneyValue(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

}  // namespace

std::optional<QList<NamedLine>> ReadNamedLines(db::Database& workDb) {
    // rowid settles the order of rows that share a line number, so they fall on the same page at
    // each print.
    db::Query q = workDb.query(QStringLiteral(
        "SELECT \"行番号\", \"商品名\", \"数量\", \"単位\", \"単価\", \"金額\" FROM \"w売伝明細\" "
        "WHERE \"商品名\" IS NOT NULL ORDER BY \"行番号\", rowid"));
    if (!q.ok()) return std::nullopt;
    QList<NamedLine> lines;
    while (q.next()) {
        NamedLine l;
        l.行番号 = q.value(0).toInt();
        l.商品名 = q.value(1).toString();
        l.数量 = Money::fromVariant(q.value(2));
        l.単位 = q.value(3).isNull() ? QString() : q.value(3).toString();
        l.単価 = Money::fromVariant(q.value(4));
        l.金額 = Money::fromVariant(q.value(5));
        lines.append(l);
    }
    return lines;
}

bool FillPrintPage(db::Database& workDb, const QList<NamedLine>& page, const QString& setting) {
    // The delete and the inserts belong to one transaction, and a commit that fails is reported
    // like a failed statement.
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w売伝明細印刷\"")))
        return false;
    const bool qtyDecimals = layouts::QuantityHasDecimals(setting);
    const bool priceDecimals = layouts::PriceHasDecimals(setting);
    for (const NamedLine& l : page) {
        const layouts::SplitValue qty = layouts::SplitLineDecimals(l.数量, qtyDecimals);
        const layouts::SplitValue price = layouts::SplitLineDecimals(l.単価, priceDecimals);
        if (!workDb.exec(
                QStringLiteral("INSERT INTO \"w売伝明細印刷\" (\"行番号\", \"商品名\", "
                               "\"数量\", \"数量小数部\", \"単位\", \"単価\", "
                               "\"単価小数部\", \"金額\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {l.行番号, l.商品名, qty.whole, qty.decimals, textValue(l.単位), price.whole,
                 price.decimals, moneyValue(l.金額)}))
            return false;
    }
    return step.commit();
}

}  // namespace rivo::slipprint
