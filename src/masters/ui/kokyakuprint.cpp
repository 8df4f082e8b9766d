// The print choice of the customer screen: the customer list, the detail list and the
// address labels, printed or previewed.
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rptTack2601.h"
#include "layouts/lists/rpt顧客一覧.h"
#include "layouts/lists/rpt顧客詳細.h"
#include "masters/customerlist.h"
#include "masters/customerprints.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/tackform2601.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

namespace {

// A print table that could not be filled would print an earlier print's rows: nothing prints.
template <class Layout>
void run(bool filled, core::Context& ctx, layouts::PrintContext& print,
         report::PrintTarget& printer, bool preview) {
    // The caller fills the table before calling, so the layout is not even constructed when
    // filling failed.
    if (!filled) {
        core::ShowPrintDataFailed(ctx);
        return;
    }
    Layout layout(ctx, print);
    layout.restart();
    layouts::PrintOrPreview(layout, printer, preview);
}

}  // namespace

// Opening the choice hides the detail panel, which shares the space, and goes back to option 0,
// labels printed directly, whatever was chosen last time.
void Kokyaku::cmd印刷_Click() {
    Cn顧客詳細->hide();
    Cn印刷選択->show();
    Cn印刷選択->raise();
    opt印刷種類1->choose(0);
    cmdオプション->setEnabled(true);
    cmd印刷開始->setEnabled(true);
}

void Kokyaku::cmd選択閉じる_Click() {
    Cn顧客詳細->hide();
    Cn印刷選択->hide();
    setListButtons(true);
}

// Keeps to one position dialog: if one is open it is brought to the front instead of a second
// being made.
void Kokyaku::cmdオプション_Click() {
    if (TackForm2601* open = tackForm()) {
        open->raise();
        open->activateWindow();
        return;
    }
    (new TackForm2601(m_ctx))->show();
}

// Pending ticks are committed before the ticked rows are looked up through the context. With no
// row ticked a message appears and the choice stays open, so the operator can tick a row and start
// again.
void Kokyaku::cmd印刷開始_Click() {
    Grid顧客一覧->commitEdit();
    if (!m_listRows.mayUse(m_ctx, core::RowsRead::Step::Print)) return;
    const int first = FirstTickedRow(m_ctx);
    if (first < 0) {
        core::ShowMsg(m_ctx, QStringLiteral("行指定"), QStringLiteral("指定なし"), QString());
        return;
    }
    Grid顧客一覧->setRow(first);
    switch (opt印刷種類1->chosen()) {
        case 0:
            ExecTackPrn(false);
            break;
        case 1:
            Prn顧客一覧(false);
            break;
        case 2:
            Prn顧客詳細(false);
            break;
        case 3:
            ExecTackPrn(true);
            break;
        case 4:
            Prn顧客一覧(true);
            break;
        case 5:
            Prn顧客詳細(true);
            break;
        default:
            break;
    }
    Cn印刷選択->hide();
}

void Kokyaku::Prn顧客一覧(bool preview) {
    const bool filled = FillCustomerListPrint(m_ctx);
    // Set before run constructs the layout, which receives m_print and with it this caption.
    m_print.list.ListCaption = cmb顧客区分選択->text();
    run<layouts::rpt顧客一覧>(filled, m_ctx, m_print, m_printer, preview);
}

void Kokyaku::Prn顧客詳細(bool preview) {
    const bool filled = FillCustomerDetailPrint(m_ctx, cmb顧客区分選択->text());
    m_print.list.ListCaption = cmb顧客区分選択->text();
    run<layouts::rpt顧客詳細>(filled, m_ctx, m_print, m_printer, preview);
}

void Kokyaku::ExecTackPrn(bool preview) {
    // The start position is taken from the shared context at the moment of printing, so a change
    // to it counts from the next print on without reopening the choice.
    const bool filled = FillLabelPrint(m_ctx, m_ctx.handover.TackStartPos);
    run<layouts::rptTack2601>(filled, m_ctx, m_print, m_printer, preview);
}

}  // namespace rivo::masters
