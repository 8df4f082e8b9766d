/*
 * Prepares the receipt panel in one pass: a plan made from the form code and the slip number
 * decides the number row and the heights, then the boxes are filled from the payment fields and
 * the panel is raised.
 */
#include "slip/ui/udenreceiptpanel.h"

#include "core/context.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "layouts/frame/receiptpanelplan.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

void SetUpReceiptPanel(Uden& s, core::Context& ctx, const QString& formCode) {
    const UdenUi& ui = s.ui();
    layouts::PrintContext scratch;
    // Without a print context in the shell, the plan works on a local one that is gone on return.
    layouts::PrintContext& print = s.shell().printContext ? *s.shell().printContext : scratch;
    const layouts::ReceiptPanelPlan plan =
        layouts::PlanReceiptPanel(ctx, print, formCode, ui.txt伝票番号->text());
    ui.Cn但書->showNumberRow(plan.numbered, plan.outerHeight, plan.innerHeight);
    if (plan.numbered)
        ui.num領収証番号->setValue(plan.number.isEmpty() ? std::nullopt
                                                         : Money::parse(plan.number));
    ui.Dt領収証日付->setValue(ui.customer.txt入金日付->value());
    ui.cmb但書->setText(ui.cmb但書->count() > 0 ? ui.cmb但書->itemText(0) : QString());
    ui.Cn但書->show();
    ui.Cn但書->raise();
    // A payment of 0 counts as a value and is copied; an empty payment box leaves the receipt
    // amount alone.
    if (ui.customer.txt入金->value()) ui.num領収証金額->setValue(ui.customer.txt入金->value());
}

}  // namespace rivo::slip
