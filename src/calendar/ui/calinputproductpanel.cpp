/*
 * Moves a product between the current grid row and the detail panel. Opening the panel copies the
 * row into it; registering or closing copies the panel back through CalInputLines::putProduct,
 * which also recalculates the row and the totals. Registering goes on to empty the panel for the
 * next product, while closing hides it with its contents.
 */
#include "calendar/ui/calinputproductpanel.h"

#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputlines.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "masters/productdetail.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {

// Lays the product out by calendar field position, as putProduct expects. The list is as long as a
// whole row, but putProduct reads just the product fields, so the positions left unset do no harm
// to the days. The two flags are stored as 1 or 0.
QVariantList panelValues(const masters::ProductDetail& d) {
    QVariantList values(kCalendarFieldCount);
    values[kPos商品名] = d.名称;
    values[kPos商品区分] = d.商品区分;
    values[kPos単位] = d.単位;
    values[kPos単価] = d.単価 ? d.単価->toVariant() : QVariant();  // a blank price stays blank
    values[kPos非課税] = d.非課税 ? 1 : 0;
    values[kPosふりがな] = d.ふりがな;
    values[kPosクイック] = d.クイック ? 1 : 0;
    return values;
}

}  // namespace

CalInputProductPanel::CalInputProductPanel(CalInput& screen, core::Context& ctx)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    masters::ProductDetailPanel* p = m_ui.Cn商品詳細;
    connect(m_ui.cmd商品詳細, &QToolButton::clicked, this,
            &CalInputProductPanel::cmd商品詳細_Click);
    connect(p->cmd詳細登録, &QToolButton::clicked, this, &CalInputProductPanel::cmd詳細登録_Click);
    connect(p->cmd詳細閉じる, &QToolButton::clicked, this,
            &CalInputProductPanel::cmd詳細閉じる_Click);
    connect(p->cmd詳細クリア, &QToolButton::clicked, this, &CalInputProductPanel::Clear商品詳細);
}

void CalInputProductPanel::Clear商品詳細() {
    masters::ProductDetailPanel* p = m_ui.Cn商品詳細;
    p->clearBoxes();
    // Both lists are read anew each time the panel is cleared, so codes added meanwhile appear.
    p->cmb商品区分->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("商品区分")));
    p->cmb単位->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("単位")));
}

void CalInputProductPanel::cmd商品詳細_Click() {
    const grid::DataGrid* g = m_ui.Grid明細;
    m_ui.Cn商品詳細->show();
    m_ui.Cn商品詳細->raise();
    // The panel opens even without a row or product name; it then keeps what it held before.
    if (g->row() < 0 || g->currentValue(kPos商品名).toString().isEmpty()) return;
    masters::ProductDetail d;
    d.名称 = g->currentValue(kPos商品名).toString();
    d.商品区分 = g->currentValue(kPos商品区分).toString();
    d.単位 = g->currentValue(kPos単位).toString();
    d.単価 = Money::fromVariant(g->currentValue(kPos単価));
    d.ふりがな = g->currentValue(kPosふりがな).toString();
    d.非課税 = g->currentValue(kPos非課税).toBool();
    d.クイック = g->currentValue(kPosクイック).toBool();
    m_ui.Cn商品詳細->showDetail(d);
}

void CalInputProductPanel::copyIntoRow() {
    if (m_ui.Grid明細->row() < 0) return;
    m_screen.lines().putProduct(panelValues(m_ui.Cn商品詳細->detail()));
    // putProduct has already committed the row; this writes whatever the grid may still hold open.
    m_ui.Grid明細->commitEdit();
}

void CalInputProductPanel::cmd詳細登録_Click() {
    // If the entry is not confirmed or fails, the panel keeps its values and the row is untouched.
    // The copy has to come before the clearing, because it reads the boxes.
    if (!masters::ConfirmEntry商品詳細(m_ctx, m_ui.Cn商品詳細->detail())) return;
    copyIntoRow();
    Clear商品詳細();
    m_ui.Cn商品詳細->txt品名->setFocus();
}

void CalInputProductPanel::cmd詳細閉じる_Click() {
    // Closing also takes the product over into the row, without registering it. An empty name is
    // the exception, so closing a blank panel does not wipe the row's product.
    if (!m_ui.Cn商品詳細->detail().名称.isEmpty()) copyIntoRow();
    m_ui.Cn商品詳細->hide();
}

}  // namespace rivo::calendar
