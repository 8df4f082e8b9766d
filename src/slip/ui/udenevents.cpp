// Event wiring of the sales-slip screen: buttons, function keys, the focus chains of the
// header boxes and the leave events of the customer block.
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "lookup/common/lookups.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/slipautoentry.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenlines.h"

namespace rivo::slip {

void Uden::wireEvents() {
    connect(cmdMonBef, &QToolButton::clicked, this, &Uden::cmdMonBef_Click);
    connect(cmdMonNext, &QToolButton::clicked, this, &Uden::cmdMonNext_Click);
    connect(cmd顧客参照, &QToolButton::clicked, this, &Uden::cmd顧客参照_Click);
    connect(cmd請求先参照, &QToolButton::clicked, this, &Uden::cmd請求先参照_Click);
    connect(cmd郵便, &QToolButton::clicked, this, &Uden::cmd郵便_Click);
    connect(cmd削除, &QToolButton::clicked, this, &Uden::DeleteUden);
    connect(cmd備考, &QToolButton::clicked, this, [this] {
        // A remark taken from the history replaces the typed one; nothing taken keeps it.
        const QString remark = m_lookups.pickRemark(m_ctx);
        if (!remark.isEmpty()) txt備考->setPlainText(remark);
        focusTo(txt備考);
    });
    connect(cmd備考登録, &QToolButton::clicked, this,
            [this] { Entry売伝備考(m_ctx, slipFromScreen()); });
    connect(cmdクリア, &QToolButton::clicked, this, &Uden::cmdクリア_Click);
    connect(cmdメニュー, &QToolButton::clicked, this, &Uden::goToMenu);
    connect(cmd戻る, &QToolButton::clicked, this, &Uden::goBack);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });

    connect(cmb顧客名, &widgets::ComboBox::left, this, &Uden::chooseCustomer);
    connect(cmb敬称, &widgets::ComboBox::left, this,
            [this] { registerCode(cmb敬称, QStringLiteral("敬称"), SlipCodeList::Honorific); });
    connect(cmb顧客区分, &widgets::ComboBox::left, this, [this] {
        registerCode(cmb顧客区分, QStringLiteral("顧客区分"), SlipCodeList::CustomerClass);
    });
    connect(cmbグループ名, &widgets::ComboBox::left, this, &Uden::Readグループ顧客名);
    connect(txt締日, &widgets::NumberBox::left, this, &Uden::closingDayLeft);
    connect(txt日付, &widgets::DateBox::left, this, &Uden::dateLeft);
    connect(txt入金日付, &widgets::DateBox::left, this, &Uden::paymentDateLeft);
    connect(txt郵便番号, &widgets::TextBox::left, this, &Uden::postalCodeLeft);

    connect(cmb顧客名, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)
            focusTo(cmb敬称);
        else if (key == Qt::Key_Left)
            focusTo(cmb担当);
    });
    connect(cmb敬称, &widgets::ComboBox::keyDown, this, [this](int key) {
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter on an empty honorific takes the list's first one.
        if (enter && cmb敬称->text().isEmpty() && cmb敬称->count() > 0)
            cmb敬称->setText(cmb敬称->itemText(0));
        if (enter || key == Qt::Key_Right)
            focusTo(txtふりがな);
        else if (key == Qt::Key_Left)
            focusTo(cmb顧客名);
    });
    connect(cmb顧客区分, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) focusTo(txt締日);
    });
    for (QWidget* box : {static_cast<QWidget*>(txt伝票番号), static_cast<QWidget*>(txtMail),
                         static_cast<QWidget*>(txt住所2), static_cast<QWidget*>(txt郵便番号)})
        box->installEventFilter(this);
}

void Uden::mapKeys() {
    const std::pair<int, widgets::PictureButton*> buttons[] = {
        {Qt::Key_F1, cmdメニュー}, {Qt::Key_F3, cmd商品},   {Qt::Key_F4, cmd顧客参照},
        {Qt::Key_F5, cmd登録},     {Qt::Key_F6, cmd削除},   {Qt::Key_F7, cmd元帳},
        {Qt::Key_F8, cmd請求書},   {Qt::Key_F9, cmdクリア}, {Qt::Key_F11, cmd行削除},
        {Qt::Key_F12, cmd行挿入},
    };
    for (const auto& [key, target] : buttons) keys()->map(key, [target] { target->click(); });
    keys()->map(Qt::Key_Escape, [this] { escapePressed(); });
}

void Uden::focusTo(QWidget* target) {
    // A box on a hidden page cannot take the focus until its page is shown.
    for (int i = 0; i < SSTab1->count(); ++i)
        if (SSTab1->widget(i)->isAncestorOf(target)) SSTab1->setCurrentIndex(i);
    target->setFocus();
}

bool Uden::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        headerKey(watched, static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);  // the key still reaches the box
}

void Uden::headerKey(QObject* watched, int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == txt伝票番号) {
        if (enter || key == Qt::Key_Down) slipNumberEntered();
    } else if (watched == txtMail) {
        if (enter || key == Qt::Key_Right) {
            SSTab1->setCurrentIndex(0);
            lines->focusProductName();
        } else if (key == Qt::Key_Left) {
            focusTo(cmb税処理);
        }
    } else if (watched == txt住所2) {
        if (enter)
            lines->focusProductName();
        else if (key == Qt::Key_Right)
            focusTo(txt電話番号);
        else if (key == Qt::Key_Left)
            focusTo(txt住所1);
    } else if (watched == txt郵便番号) {
        if (enter || key == Qt::Key_Down)
            focusTo(txt住所1);
        else if (key == Qt::Key_Up)
            focusTo(txt電話番号);
    }
}

}  // namespace rivo::slip
