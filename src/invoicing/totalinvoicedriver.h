#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace rivo::db {
class Database;
}
namespace rivo::layouts {
struct PrintRun;
}

namespace rivo::invoicing {

struct SalesListOnScreen;

// One slip of the total invoice, as w合計請求書印刷 holds it; an invalid QVariant is Null.
struct TotalInvoiceRow {
    QString 顧客名;
    QString 顧客情報;
    QString 自社名;
    QString 自社名2;
    QString 自社情報;
    QVariant 印刷日;
    QVariant 請求期間;
    QVariant 前回請求額;
    QVariant 入金額;
    QVariant 入金値引き;
    bool 消費税相当額表示 = false;
    QVariant 税額;
    QVariant 繰越額;
    QVariant 税抜額;
    QVariant 合計金額;
};

// Empties w合計請求書印刷 and writes `copies` identical rows (none for a negative count), in one
// step; false when any statement failed, and the table then holds none of them.
[[nodiscard]] bool WriteTotalInvoiceRows(db::Database& workDb, const TotalInvoiceRow& row,
                                         qint64 copies);
// The same for several slips: `copies` of each, one after the other, in the list's order.
[[nodiscard]] bool WriteTotalInvoiceRows(db::Database& workDb, const QList<TotalInvoiceRow>& rows,
                                         qint64 copies);

// The sales list's total invoice B810: the customer box's name with CurrentCustomer's
// honorific and blocks, the company, the panel's issue date and copies (1 when empty or 0),
// the list's period and totals. The payments include the period's payment discounts, so the
// carried-over amount, sales and added tax add up to the balance.
void SetPrnB810(layouts::PrintRun run, const SalesListOnScreen& screen, bool Preview);

}  // namespace rivo::invoicing
