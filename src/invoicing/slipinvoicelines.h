#pragma once

#include <QList>
#include <QString>

#include "layouts/frame/invoicedecimals.h"
#include "slipprint/sliplines.h"

namespace rivo::db {
class Database;
}

namespace rivo::invoicing {

// Empties w請求明細印刷 and writes one line per named slip line, in one step: the slip number
// and (when `dateText` is not empty) the slip date on the first line written only, quantity
// and unit price split in the form's way. False when any statement failed: the table then
// holds none of these lines, nor an earlier invoice's.
[[nodiscard]] bool FillPrePrintedInvoiceLines(db::Database& workDb,
                                              const QList<slipprint::NamedLine>& lines,
                                              const QString& slipNo, const QString& dateText,
                                              layouts::InvoiceDecimalForm form,
                                              const QString& decimalUseSetting);

// Empties w請求明細 and writes the blank-A4 invoice's lines in one step: every line carries the
// slip number and `dateText`; a line whose product name is empty is left out. The number of
// lines written, or -1 when a statement failed (the table then holds none of them).
int FillA4InvoiceLines(db::Database& workDb, const QList<slipprint::NamedLine>& lines,
                       const QString& slipNo, const QString& dateText);

}  // namespace rivo::invoicing
