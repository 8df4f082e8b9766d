#include "invoicing/saleslistinvoicelines.h"

#include <QStringList>

#include "ledgerlist/saleslisttable.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

bool isEmpty(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

// The rule for the date and the slip number: a value equal to the previous row's is blanked;
// an empty one is copied as it is and becomes the previous value, so it never matches.
class RepeatBlanker {
public:
    QVariant next(const QVariant& value) {
        const bool repeated = m_started && !isEmpty(value) && !isEmpty(m_previous) &&
                              value.toString() == m_previous.toString();
        m_previous = value;
        m_started = true;
        return repeated || isEmpty(value) ? QVariant() : value;
    }

private:
    QVariant m_previous;
    bool m_started = false;
};

}  // namespace

int FillInvoicePrintLines(db::Database& workDb, const QString& sourceTable, bool namedOnly,
                          layouts::InvoiceDecimalForm form, const QString& setting) {
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細印刷\""))) return -1;
    db::Statement source(
        workDb, QStringLiteral("SELECT \"行番号\", \"日付\", \"伝票番号\", "
                               "\"商品名\", \"数量\", \"単位\", \"単価\", "
                               "\"金額\", \"残高\" FROM \"%1\" %2 ORDER BY rowid")
                    .arg(sourceTable,
                         namedOnly ? QStringLiteral("WHERE \"商品名\" IS NOT NULL") : QString()));
    db::Statement insert(
        workDb, QStringLiteral("INSERT INTO \"w請求明細印刷\" (\"行番号\", \"日付\", \"伝票番号\", "
                               "\"商品名\", \"数量\", \"数量小数部\", \"単位\", \"単価\", "
                               "\"単価小数部\", \"金額\", \"残高\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!source.exec({}) || !insert.ok()) return -1;
    RepeatBlanker dates, slips;
    int written = 0;
    while (source.next()) {
        const layouts::InvoiceLineDecimals split =
            layouts::SplitInvoiceLine(Money::fromVariant(source.value(4)),
                                      Money::fromVariant(source.value(6)), form, setting);
        if (!insert.exec({source.value(0), dates.next(source.value(1)), slips.next(source.value(2)),
                          source.value(3), split.quantity.whole, split.quantity.decimals,
                          source.value(5), split.price.whole, split.price.decimals, source.value(7),
                          source.value(8)}))
            return -1;
        ++written;
    }
    // A row that could not be read ends the list early: nothing short of it prints.
    if (!source.ok()) return -1;
    return step.commit() ? written : -1;
}

int FillListInvoiceLines(db::Database& workDb, layouts::InvoiceDecimalForm form,
                         const QString& setting) {
    return FillInvoicePrintLines(workDb, ledgerlist::kSalesListTable, false, form, setting);
}

int CopyListToA4InvoiceLines(db::Database& workDb) {
    QStringList names;
    for (const QString& c : ledgerlist::SalesListColumns())
        names << QLatin1Char('"') + c + QLatin1Char('"');
    const QString columns = names.join(QStringLiteral(", "));
    db::Transaction step(workDb);
    if (!step.active() || !workDb.exec(QStringLiteral("DELETE FROM \"w請求明細\""))) return -1;
    db::Statement copy(workDb, QStringLiteral("INSERT INTO \"w請求明細\" (%1) SELECT %1 FROM "
                                              "\"%2\" ORDER BY rowid")
                                   .arg(columns, ledgerlist::kSalesListTable));
    if (!copy.exec({})) return -1;
    const int written = copy.rowsAffected();
    return step.commit() ? written : -1;
}

}  // namespace rivo::invoicing
