#pragma once

#include <QList>
#include <functional>

#include "invoicing/batchprogress.h"
#include "invoicing/invoicelisttable.h"

namespace rivo::layouts {
struct PrintRun;
}

namespace rivo::invoicing {

struct InvoiceListPanel;

// The invoices of the ticked billing targets on the panel's paper (blank A4 for any text but
// the five pre-printed papers), one new layout each, the printer dialog before the first only;
// a cancelled dialog ends the run. On B650 with receipt numbers each invoice takes the
// counter's next number, shown through `showReceiptNo`, and the layout records it as it prints,
// so the numbers of one run follow one another. Lines that cannot be written end the run with
// the catalogue's notice: no invoice prints another target's lines.
void Prn一括請求書(layouts::PrintRun run, InvoiceListPanel panel, const QList<BillTarget>& targets,
                   const std::function<void(qint64)>& showReceiptNo = {},
                   const BatchProgress& progress = {});

}  // namespace rivo::invoicing
