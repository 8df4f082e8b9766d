/*
 * Fills the receipt part of the invoice header from the panel's values, with the loaded B650 form
 * record deciding whether a number may print.
 */
#include "invoicing/invoicereceiptstub.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/printcontext.h"

namespace rivo::invoicing {

void FillReceiptStub(core::Context& ctx, layouts::PrintContext& print,
                     const ReceiptStubInput& input, ReceiptDateRule dateRule,
                     ReceiptNumberSource source, const std::function<void()>& Read但書) {
    layouts::InvoicePrintHeader& h = print.invoice;
    if (!input.proviso.isEmpty() &&
        core::AutoEntryCode(ctx, QStringLiteral("但書"), input.proviso) && Read但書)
        Read但書();
    print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("B650"));
    const core::PrintFormRecord* form = ctx.printForms.at(print.PrintFormSlot);
    // An absent form record counts as one that prints no numbers.
    const bool numbered = form && form->領収書番号印刷;
    h.ReceiptNo =
        numbered && input.number ? QVariant(qint64(input.number->wholeYen())) : QVariant(QString());
    // False only for FormNumbering with a loaded form whose numbering is "売上伝票".
    h.ReceiptNoFromCounter = source == ReceiptNumberSource::Counter || !form ||
                             form->領収書番号区分 != QStringLiteral("売上伝票");
    // `numbered` is the form's setting, so under OnlyNumbered the date prints even when the number
    // box is empty.
    const bool dated = input.date && (numbered || dateRule == ReceiptDateRule::Always);
    h.ReceiptDate =
        dated ? QVariant(input.date->toString(QStringLiteral("yyyy/MM/dd"))) : QVariant(QString());
    h.Proviso = input.proviso;
}

}  // namespace rivo::invoicing
