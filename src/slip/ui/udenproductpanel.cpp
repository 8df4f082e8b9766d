/*
 * Connects the product detail panel's buttons and lists to the slip's current line. Opening the
 * panel carries the line into the boxes; registering or closing carries the boxes back through
 * copyIntoLine, which goes by way of UdenLines and the grid. The grid's current row is the shared
 * state: with no row selected, nothing is loaded into the panel or copied out of it.
 */
#include "slip/ui/udenproductpanel.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "masters/productdetail.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/salesslip.h"
#include "slip/slipproductdetail.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenlines.h"

namespace rivo::slip {

namespace {

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both are
// accepted.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Leaving a list of the panel registers a new value; the lists are reloaded only when the
// panel is cleared.
void registerOnLeave(core::Context& ctx, widgets::ComboBox* combo, const QString& kind) {
    if (!combo->text().isEmpty()) core::AutoEntryCode(ctx, kind, combo->text());
}

}  // namespace

UdenProductPanel::UdenProductPanel(Uden& screen, core::Context& ctx, UdenLines& lines)
    : QObject(&screen), m_screen(screen), m_ui(screen.ui()), m_ctx(ctx), m_lines(lines) {
    masters::ProductDetailPanel* p = m_ui.Cn商品詳細;
    connect(p->cmd詳細登録, &QToolButton::clicked, this, &UdenProductPanel::cmd詳細登録_Click);
    connect(p->cmd詳細クリア, &QToolButton::clicked, this, &UdenProductPanel::Clear商品詳細);
    connect(p->cmd詳細閉じる, &QToolButton::clicked, this, &UdenProductPanel::cmd詳細閉じる_Click);
    connect(m_ui.cmd商品詳細, &QToolButton::clicked, this, &UdenProductPanel::cmd商品詳細_Click);

    connect(p->cmb商品区分, &widgets::ComboBox::keyDown, this, [p](int key) {
        if (isEnter(key)) p->cmb単位->setFocus();
    });
    connect(p->cmb単位, &widgets::ComboBox::keyDown, this, [p](int key) {
        if (isEnter(key)) p->num単価->setFocus();
    });
    connect(p->cmb商品区分, &widgets::ComboBox::left, this,
            [this, p] { registerOnLeave(m_ctx, p->cmb商品区分, QStringLiteral("商品区分")); });
    connect(p->cmb単位, &widgets::ComboBox::left, this,
            [this, p] { registerOnLeave(m_ctx, p->cmb単位, QStringLiteral("単位")); });
}

masters::ProductDetail UdenProductPanel::detail() const { return m_ui.Cn商品詳細->detail(); }

void UdenProductPanel::Clear商品詳細() {
    m_ui.Cn商品詳細->clearBoxes();
    m_screen.readCodeList(SlipCodeList::ProductClass);
    m_screen.readCodeList(SlipCodeList::Unit);
}

void UdenProductPanel::cmd商品詳細_Click() {
    m_ui.Cn商品詳細->show();
    m_ui.Cn商品詳細->raise();
    // Read after the panel is already visible: the early return below leaves it open, ready for a
    // new product to be typed.
    const SlipLine line = m_lines.currentLine();
    // On a line without product the panel keeps what it showed.
    if (m_ui.Grid明細->row() < 0 || line.商品名.isEmpty()) return;
    m_ui.Cn商品詳細->showDetail(ProductDetailOfLine(line));
}

void UdenProductPanel::cmd詳細登録_Click() {
    // A refusal ends here with the boxes and the line as they were, so the entry can be corrected
    // and tried again.
    if (!masters::ConfirmEntry商品詳細(m_ctx, detail())) return;
    copyIntoLine();
    // Clearing has to follow the copy, which reads the boxes. It also leaves the name empty, so
    // closing the panel right afterwards does not write to the line a second time.
    Clear商品詳細();
    m_ui.Cn商品詳細->txt品名->setFocus();
}

void UdenProductPanel::cmd詳細閉じる_Click() {
    // Closing with a name in the box still puts the values into the line, without registering the
    // product. An empty name means there is nothing to copy, and the line stays untouched.
    if (!detail().名称.isEmpty()) copyIntoLine();
    m_ui.Cn商品詳細->hide();
}

void UdenProductPanel::copyIntoLine() {
    grid::DataGrid* g = m_ui.Grid明細;
    if (g->row() < 0) return;
    // Writes a cell still being edited, so that the line read next includes it.
    g->commitEdit();
    // Starting from the line as it stands keeps whatever CopyProductDetail does not set.
    SlipLine line = m_lines.currentLine();
    CopyProductDetail(detail(), line);
    m_lines.putCurrentLine(line);
    // putCurrentLine leaves its values as pending edits of the row; this second commit writes
    // them.
    g->commitEdit();
}

}  // namespace rivo::slip
