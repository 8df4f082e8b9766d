/*
 * Hands the texts of an analysis screen to a printed list and runs that list. Each driver first
 * copies its texts into the shared print.list, then calls run() with its layout type, which builds
 * the layout from the same print context and previews or prints it. The texts must be written
 * before run(), since the layout is both built and laid out in there.
 */
#include "analysis/analysisprint.h"

#include <exception>

#include "analysis/rpt売上商品順位.h"
#include "analysis/rpt売上日計.h"
#include "analysis/rpt売上順位.h"
#include "analysis/rpt月別集計.h"
#include "layouts/frame/printcontext.h"

namespace rivo::analysis {

namespace {

template <class Layout>
bool run(core::Context& ctx, layouts::PrintContext& print, report::PrintTarget& target,
         bool preview) {
    // The try covers building the layout as well as laying it out and sending it, so an exception
    // from any of these steps becomes false.
    try {
        Layout layout(ctx, print);
        layout.restart();
        // Printing passes on printReport's result, so false can also come without an exception. A
        // preview gives true once show() has returned.
        if (!preview) return layout.printReport(target, true);
        layout.show(target);
        return true;
    } catch (const std::exception&) {
        // A layout that cannot be laid out or sent leaves the screen as it was.
        return false;
    }
}

}  // namespace

bool AnalysisPrint::Prn顧客順位(core::Context& ctx, layouts::PrintContext& print,
                                report::PrintTarget& target, const Texts& texts, bool preview) {
    print.list.PeriodFrom = texts.from;
    print.list.PeriodTo = texts.to;
    print.list.SalesTotal = texts.total;
    return run<rpt売上順位>(ctx, print, target, preview);
}

bool AnalysisPrint::Prn商品順位(core::Context& ctx, layouts::PrintContext& print,
                                report::PrintTarget& target, const Texts& texts, bool preview) {
    print.list.PeriodFrom = texts.from;
    print.list.PeriodTo = texts.to;
    print.list.SalesTotal = texts.total;
    // Only this driver writes the customer; the others leave texts.customer unused.
    print.list.CustomerName = texts.customer;
    return run<rpt売上商品順位>(ctx, print, target, preview);
}

bool AnalysisPrint::Prn売上日計(core::Context& ctx, layouts::PrintContext& print,
                                report::PrintTarget& target, const Texts& texts, bool preview) {
    // A list with a start but no end: texts.to is not passed on, and PeriodTo stays as it was.
    print.list.PeriodFrom = texts.from;
    print.list.SalesTotal = texts.total;
    return run<rpt売上日計>(ctx, print, target, preview);
}

bool AnalysisPrint::Prn売上月計(core::Context& ctx, layouts::PrintContext& print,
                                report::PrintTarget& target, const Texts& texts, bool preview) {
    print.list.PeriodFrom = texts.from;
    print.list.SalesTotal = texts.total;
    return run<rpt月別集計>(ctx, print, target, preview);
}

}  // namespace rivo::analysis
