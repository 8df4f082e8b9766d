/*
 * Prints or previews the slip on blank A4. The header is filled first, in the print context the
 * layout is built on, then the named lines are counted and the form is loaded before the layout
 * runs.
 */
#include "slipprint/a4notedriver.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/printcontext.h"
#include "layouts/slips/rpt納品書A401.h"
#include "slipprint/slipheaderfill.h"
#include "slipprint/sliplines.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::slipprint {

void ExecPrintA4(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    core::Context& ctx = p.ctx;
    layouts::SlipPrintHeader& h = p.print.slip;
    FillCommonSlipHeader(h, s, WithDate);
    h.CompanyName = ctx.settings.CompanyName;
    h.CompanyName2 = ctx.settings.CompanyName2;
    // The layout formats the code itself.
    h.PostalCode = s.txt郵便番号;
    const std::optional<QList<NamedLine>> lines = ReadNamedLines(ctx.WorkDb);
    // No value means the lines could not be read, which is reported; an empty list is a valid
    // result and ends quietly further down.
    if (!lines) return core::ShowPrintSourceUnreadable(ctx);
    h.LineCount = int(lines->size());
    p.print.PrintFormSlot = core::LoadPrintForm(ctx, QStringLiteral("DA4"));
    // Returning here keeps a slip without named lines from opening a preview or the printer
    // dialog.
    if (h.LineCount == 0) return;

    layouts::rpt納品書A401 layout(ctx, p.print);
    layout.restart();
    if (Preview)
        layout.show(p.target);
    else
        layout.printReport(p.target, true);
}

}  // namespace rivo::slipprint
