#pragma once

#include <QString>

#include "layouts/frame/invoicedecimals.h"

namespace rivo::core {
class Context;
}
namespace rivo::layouts {
struct PrintContext;
}
namespace rivo::report {
class PrintTarget;
class Report;
}  // namespace rivo::report

namespace rivo::invoicing {

// The papers of the invoice paper combos, in their order.
enum class InvoicePaper { B610, B620, B630, B640, B650, A4 };

// The paper a combo text names: "B-610" to "B-650", "A4白紙"; any other text prints on B610.
InvoicePaper InvoicePaperOf(const QString& paperText);

// What differs between the five pre-printed invoice forms, whoever prints on them.
struct InvoiceForm {
    const char16_t* code;  // the print-form settings key
    layouts::InvoiceDecimalForm decimals;
    int linesPerPage;  // B640 and B650 count their pages and copies; 0: the layout alone
};

// The form of a pre-printed paper (B610 for A4, which has none).
const InvoiceForm& PrePrintedForm(InvoicePaper paper);

// Loads the form's settings into PrintFormSlot, lays out a new layout of the paper and shows it
// in the preview or prints it after the printer dialog.
void RunInvoiceLayout(core::Context& ctx, layouts::PrintContext& print, report::PrintTarget& target,
                      InvoicePaper paper, bool preview);

// The same for a run of several invoices: prints at once, through the printer dialog only when
// `prompt`. False when the operator cancelled the dialog.
[[nodiscard]] bool PrintInvoiceLayout(core::Context& ctx, layouts::PrintContext& print,
                                      report::PrintTarget& target, InvoicePaper paper, bool prompt);

// Shows a laid-out layout in the preview, or prints it after the printer dialog.
void RunLayout(report::Report& layout, report::PrintTarget& target, bool preview);

// Tells the operator that the invoice's lines could not be written and nothing was printed.
void TellLinesRefused(core::Context& ctx);

}  // namespace rivo::invoicing
