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
    layouts::PrintContext scratch;
    layouts::PrintContext& print = s.shell().printContext ? *s.shell().printContext : scratch;
    const layouts::ReceiptPanelPlan plan =
        layouts::PlanReceiptPanel(ctx, print, formCode, s.txt伝票番号->text());
    s.Cn但書->showNumberRow(plan.numbered, plan.outerHeight, plan.innerHeight);
    if (plan.numbered)
        s.num領収証番号->setValue(plan.number.isEmpty() ? std::nullopt : Money::parse(plan.number));
    s.Dt領収証日付->setValue(s.txt入金日付->value());
    s.cmb但書->setText(s.cmb但書->count() > 0 ? s.cmb但書->itemText(0) : QString());
    s.Cn但書->show();
    s.Cn但書->raise();
    if (s.txt入金->value()) s.num領収証金額->setValue(s.txt入金->value());
}

}  // namespace rivo::slip
