#include "layouts/frame/receiptpanelplan.h"

#include "core/context.h"
#include "core/counters.h"
#include "core/printform/loadprintform.h"
#include "layouts/frame/printcontext.h"

namespace rivo::layouts {

namespace {
// With the number row the panel ends below it; without, below the amount row.
constexpr int kOuterWithNumber = 2355, kInnerWithNumber = 2235;
constexpr int kOuterWithout = 1875, kInnerWithout = 1755;
}  // namespace

ReceiptPanelPlan PlanReceiptPanel(core::Context& ctx, PrintContext& print, const QString& formCode,
                                  const QString& slipNumber) {
    print.PrintFormSlot = core::LoadPrintForm(ctx, formCode);
    const core::PrintFormRecord* form = ctx.printForms.at(print.PrintFormSlot);
    ReceiptPanelPlan plan;
    plan.numbered = form && form->領収書番号印刷;
    plan.outerHeight = plan.numbered ? kOuterWithNumber : kOuterWithout;
    plan.innerHeight = plan.numbered ? kInnerWithNumber : kInnerWithout;
    if (!plan.numbered) return plan;
    // The loader reads a Null kind as "売上伝票"; every other kind counts its own numbers.
    plan.number = form->領収書番号区分 == QStringLiteral("売上伝票")
                      ? slipNumber
                      : core::ReceiptNoCounter(ctx, core::CounterOp::Get);
    return plan;
}

}  // namespace rivo::layouts
