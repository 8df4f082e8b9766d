/*
 * Writes the period as text into the print context's list header, then runs the list layout on
 * that same context, whose page header reads the two texts back while it is formatted.
 */
#include "invoicing/invoicelistprint.h"

#include "core/datetext.h"
#include "invoicing/rpt請求一覧.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"

namespace rivo::invoicing {

void Prn請求リスト(layouts::PrintRun run, const std::optional<QDate>& from,
                   const std::optional<QDate>& to, bool preview) {
    run.print.list.PeriodFrom = from ? core::toDateText(*from) : QString();
    run.print.list.PeriodTo = to ? core::toDateText(*to) : QString();
    rpt請求一覧 layout(run.ctx, run.print);
    layout.restart();
    layouts::PrintOrPreview(layout, run.target, preview);
}

}  // namespace rivo::invoicing
