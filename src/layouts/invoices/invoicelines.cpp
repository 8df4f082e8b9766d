/*
 * Formats one invoice line in place: number formats and column gaps for every layout, then name
 * fitting and unit cutting where the rules ask for them.
 */
#include "layouts/invoices/invoicelines.h"

#include "core/fontfit/fontfit.h"
#include "layouts/frame/linecolumns.h"
#include "layouts/frame/splitlinedecimals.h"
#include "layouts/invoices/invoicetexts.h"
#include "platform/report/report.h"

namespace rivo::layouts {

void FormatInvoiceLine(report::Report& layout, const InvoiceLineRules& rules) {
    // A value above -1 keeps its sign ("-0" beside its decimals), as on the delivery slips.
    ShowWholePart(layout.control(QStringLiteral("txt数量")), QStringLiteral("#,###"));
    ShowWholePart(layout.control(QStringLiteral("txt単価")), QStringLiteral("#,###"));
    KeepLineColumnsApart(layout);
    // A width of 0 turns fitting off and leaves the font size alone; otherwise the size is worked
    // out from this line's name.
    if (rules.fitWidth != 0) {
        report::Control& name = layout.control(QStringLiteral("txt商品名"));
        name.font.size = core::FitFontSize(name.text, rules.fitWidth, rules.fitMode);
    }
    if (rules.cutUnit) {
        report::Control& unit = layout.control(QStringLiteral("txt単位"));
        // The shortened unit goes into cutText, so the field's own text stays whole.
        unit.cutText = CutUnit(unit.text);
    }
}

}  // namespace rivo::layouts
