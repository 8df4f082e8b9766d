#pragma once

#include <QString>

#include "layouts/frame/invoicedecimals.h"

namespace rivo::db {
class Database;
}

namespace rivo::invoicing {

// The sales list's rows as invoice lines, in the order the list shows them. Every row is a
// line, a row without a product name too, since the list's totals count it. Each fill empties
// its table and writes the lines in one step; -1 when any statement failed, and the table then
// holds neither these lines nor an earlier invoice's.

// w請求明細印刷 of the pre-printed forms: a date or slip number equal to the line before's is
// left empty (an empty one never counts as equal); quantity and unit price split in the
// form's way. The number of lines written.
int FillListInvoiceLines(db::Database& workDb, layouts::InvoiceDecimalForm form,
                         const QString& decimalUseSetting);

// The same from the rows of `sourceTable` (those with a product name only when `namedOnly`).
int FillInvoicePrintLines(db::Database& workDb, const QString& sourceTable, bool namedOnly,
                          layouts::InvoiceDecimalForm form, const QString& decimalUseSetting);

// w請求明細 of the blank-A4 invoice: every column of w売上一覧 copied by its name. The number
// of lines written.
int CopyListToA4InvoiceLines(db::Database& workDb);

}  // namespace rivo::invoicing
