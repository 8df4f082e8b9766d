#pragma once

#include <QList>

#include "invoicing/batchprogress.h"
#include "invoicing/invoicelisttable.h"

namespace rivo::layouts {
struct PrintRun;
}

namespace rivo::invoicing {

struct InvoiceListPanel;
struct TotalInvoiceRow;

// One total-invoice slip of a billing target, its amounts afresh from the ledger for the
// panel's period: the tax shown is the inner tax when the settings show it and there is some,
// the total always adds the outer tax. nullopt when the ledger cannot be read.
std::optional<TotalInvoiceRow> TotalInvoiceRowOf(core::Context& ctx, const BillTarget& target,
                                                 const InvoiceListPanel& panel);

// The total invoices of the ticked targets, the panel's copies of each (1 when empty, none
// for less than 1), written in one step and printed once on B810 through the printer dialog.
// Rows that cannot be written print nothing, and the operator is told.
void Prn一括合計請求書(layouts::PrintRun run, const InvoiceListPanel& panel,
                       const QList<BillTarget>& targets, const BatchProgress& progress = {});

}  // namespace rivo::invoicing
