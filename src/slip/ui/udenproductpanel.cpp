#include "slip/ui/udenproductpanel.h"

#include <QCheckBox>

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/salesslip.h"
#include "slip/slipproductdetail.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenlines.h"

namespace rivo::slip {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Leaving a list of the panel registers a new value; the lists are reloaded only when the
// panel is cleared.
void registerOnLeave(core::Context& ctx, widgets::ComboBox* combo, const QString& kind) {
    if (!combo->text().isEmpty()) core::AutoEntryCode(ctx, kind, combo->text());
}

}  // namespace

UdenProductPanel::UdenProductPanel(Uden& screen, core::Context& ctx, UdenLines& lines)
    : QObject(&screen), m_screen(screen), m_ctx(ctx), m_lines(lines) {
    auto click = [this](const char16_t* name, void (UdenProductPanel::*handler)()) {
        auto* b = m_screen.Cn商品詳細->findChild<widgets::PictureButton*>(QString::fromUtf16(name));
        connect(b, &QToolButton::clicked, this, handler);
    };
    click(u"cmd詳細登録", &UdenProductPanel::cmd詳細登録_Click);
    click(u"cmd詳細クリア", &UdenProductPanel::Clear商品詳細);
    click(u"cmd詳細閉じる", &UdenProductPanel::cmd詳細閉じる_Click);
    connect(screen.cmd商品詳細, &QToolButton::clicked, this, &UdenProductPanel::cmd商品詳細_Click);

    connect(screen.cmb商品区分, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (isEnter(key)) m_screen.cmb単位->setFocus();
    });
    connect(screen.cmb単位, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (isEnter(key)) m_screen.num単価->setFocus();
    });
    connect(screen.cmb商品区分, &widgets::ComboBox::left, this,
            [this] { registerOnLeave(m_ctx, m_screen.cmb商品区分, QStringLiteral("商品区分")); });
    connect(screen.cmb単位, &widgets::ComboBox::left, this,
            [this] { registerOnLeave(m_ctx, m_screen.cmb単位, QStringLiteral("単位")); });
}

masters::ProductDetail UdenProductPanel::detail() const {
    masters::ProductDetail d;
    d.名称 = m_screen.txt品名->text();
    d.商品区分 = m_screen.cmb商品区分->text();
    d.単位 = m_screen.cmb単位->text();
    d.単価 = m_screen.num単価->value();
    d.ふりがな = m_screen.txtふりがな詳細->text();
    d.非課税 = m_screen.chk非課税->isChecked();
    d.クイック = m_screen.Chkクイック->isChecked();
    return d;
}

void UdenProductPanel::Clear商品詳細() {
    for (widgets::TextBox* box : {m_screen.txt品名, m_screen.txtふりがな詳細}) box->clear();
    m_screen.cmb商品区分->setText(QString());
    m_screen.cmb単位->setText(QString());
    m_screen.num単価->clearValue();
    m_screen.Chkクイック->setChecked(false);
    m_screen.chk非課税->setChecked(false);
    m_screen.readCodeList(SlipCodeList::ProductClass);
    m_screen.readCodeList(SlipCodeList::Unit);
}

void UdenProductPanel::Entry商品詳細() { masters::Entry商品詳細(m_ctx, detail()); }

void UdenProductPanel::cmd商品詳細_Click() {
    m_screen.Cn商品詳細->show();
    m_screen.Cn商品詳細->raise();
    const SlipLine line = m_lines.currentLine();
    // On a line without product the panel keeps what it showed.
    if (m_screen.Grid明細->row() < 0 || line.商品名.isEmpty()) return;
    const masters::ProductDetail d = ProductDetailOfLine(line);
    m_screen.txt品名->setText(d.名称);
    m_screen.cmb商品区分->setText(d.商品区分);
    m_screen.cmb単位->setText(d.単位);
    m_screen.num単価->setValue(d.単価);
    m_screen.chk非課税->setChecked(d.非課税);
    m_screen.Chkクイック->setChecked(d.クイック);
    m_screen.txtふりがな詳細->setText(d.ふりがな);
}

void UdenProductPanel::cmd詳細登録_Click() {
    const QString name = m_screen.txt品名->text();
    if (name.isEmpty()) return;
    if (!core::ShowMsg(m_ctx, QStringLiteral("登録"), QStringLiteral("確認"), name)) return;
    Entry商品詳細();
    if (!m_screen.cmb単位->text().isEmpty())
        core::AutoEntryCode(m_ctx, QStringLiteral("単位"), m_screen.cmb単位->text());
    if (!m_screen.cmb商品区分->text().isEmpty())
        core::AutoEntryCode(m_ctx, QStringLiteral("商品区分"), m_screen.cmb商品区分->text());
    copyIntoLine();
    Clear商品詳細();
    m_screen.txt品名->setFocus();
}

void UdenProductPanel::cmd詳細閉じる_Click() {
    if (!m_screen.txt品名->text().isEmpty()) copyIntoLine();
    m_screen.Cn商品詳細->hide();
}

void UdenProductPanel::copyIntoLine() {
    grid::DataGrid* g = m_screen.Grid明細;
    if (g->row() < 0) return;
    g->commitEdit();
    SlipLine line = m_lines.currentLine();
    CopyProductDetail(detail(), line);
    m_lines.putCurrentLine(line);
    g->commitEdit();
}

}  // namespace rivo::slip
