#include "layouts/invoices/invoicelines.h"

#include "core/fontfit/fontfit.h"
#include "layouts/invoices/invoicetexts.h"
#include "platform/report/report.h"

namespace rivo::layouts {

void FormatInvoiceLine(report::Report& layout, const InvoiceLineRules& rules) {
    if (rules.fitWidth != 0) {
        report::Control& name = layout.control(QStringLiteral("txt商品名"));
        name.font.size = core::FitFontSize(name.text, rules.fitWidth, rules.fitMode);
    }
    if (rules.cutUnit) {
        report::Control& unit = layout.control(QStringLiteral("txt単位"));
        if (!unit.text.isEmpty()) unit.text = CutUnit(unit.text);
    }
}

}  // namespace rivo::layouts
