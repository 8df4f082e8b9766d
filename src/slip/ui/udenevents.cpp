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

// Every control named here must already exist, because connect and installEventFilter use the
// pointers at once. Run this once per screen: connections made twice fire twice, so one click
// would delete or register two times over.
void Uden::wireEvents() {
    connect(m_ui.cmdMonBef, &QToolButton::clicked, this, &Uden::cmdMonBef_Click);
    connect(m_ui.cmdMonNext, &QToolButton::clicked, this, &Uden::cmdMonNext_Click);
    connect(m_ui.cmd顧客参照, &QToolButton::clicked, this, &Uden::cmd顧客参照_Click);
    connect(m_ui.cmd請求先参照, &QToolButton::clicked, this, &Uden::cmd請求先参照_Click);
    connect(m_ui.customer.cmd郵便, &QToolButton::clicked, this, &Uden::cmd郵便_Click);
    connect(m_ui.cmd削除, &QToolButton::clicked, this, &Uden::DeleteUden);
    connect(m_ui.cmd備考, &QToolButton::clicked, this, [this] {
        // A remark taken from the history replaces the typed one; nothing taken keeps it.
        const QString remark = m_lookups.pickRemark(m_ctx);
        if (!remark.isEmpty()) m_ui.txt備考->setPlainText(remark);
        focusTo(m_ui.txt備考);
    });
    // The slip is gathered from the screen at the moment of the click, not when the button is
    // wired, so later typing is included.
    connect(m_ui.cmd備考登録, &QToolButton::clicked, this,
            [this] { Entry売伝備考(m_ctx, slipFromScreen()); });
    connect(m_ui.cmdクリア, &QToolButton::clicked, this, &Uden::cmdクリア_Click);
    connect(m_ui.cmdメニュー, &QToolButton::clicked, this, &Uden::goToMenu);
    connect(m_ui.cmd戻る, &QToolButton::clicked, this, &Uden::goBack);
    connect(m_ui.cmdHint, &QToolButton::clicked, this, [this] { showHint(); });

    connect(m_ui.customer.cmb顧客名, &widgets::ComboBox::left, this, &Uden::chooseCustomer);
    // The code name and the list constant passed to registerCode belong together as a pair. Change
    // one and the other has to follow.
    connect(m_ui.customer.cmb敬称, &widgets::ComboBox::left, this, [this] {
        registerCode(m_ui.customer.cmb敬称, QStringLiteral("敬称"), SlipCodeList::Honorific);
    });
    connect(m_ui.customer.cmb顧客区分, &widgets::ComboBox::left, this, [this] {
        registerCode(m_ui.customer.cmb顧客区分, QStringLiteral("顧客区分"),
                     SlipCodeList::CustomerClass);
    });
    connect(m_ui.customer.cmbグループ名, &widgets::ComboBox::left, this, &Uden::Readグループ顧客名);
    connect(m_ui.customer.txt締日, &widgets::NumberBox::left, this, &Uden::closingDayLeft);
    connect(m_ui.txt日付, &widgets::DateBox::left, this, &Uden::dateLeft);
    connect(m_ui.customer.txt入金日付, &widgets::DateBox::left, this, &Uden::paymentDateLeft);
    connect(m_ui.customer.txt郵便番号, &widgets::TextBox::left, this, &Uden::postalCodeLeft);

    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so each focus
    // chain has to test both.
    connect(m_ui.customer.cmb顧客名, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)
            focusTo(m_ui.customer.cmb敬称);
        else if (key == Qt::Key_Left)
            focusTo(m_ui.customer.cmb担当);
    });
    // The default is filled in before the focus moves, so the text is already in the box when its
    // leave handler registers the code. The right arrow moves on as well but leaves an empty box
    // empty.
    connect(m_ui.customer.cmb敬称, &widgets::ComboBox::keyDown, this, [this](int key) {
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter on an empty honorific takes the list's first one.
        if (enter && m_ui.customer.cmb敬称->text().isEmpty() && m_ui.customer.cmb敬称->count() > 0)
            m_ui.customer.cmb敬称->setText(m_ui.customer.cmb敬称->itemText(0));
        if (enter || key == Qt::Key_Right)
            focusTo(m_ui.customer.txtふりがな);
        else if (key == Qt::Key_Left)
            focusTo(m_ui.customer.cmb顧客名);
    });
    connect(m_ui.customer.cmb顧客区分, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)
            focusTo(m_ui.customer.txt締日);
    });
    // These boxes are followed through the event filter, and headerKey holds one branch for each
    // of them. A box added to only one of the two places gets no key handling. The casts give the
    // list one common pointer type, which the loop needs.
    for (QWidget* box :
         {static_cast<QWidget*>(m_ui.txt伝票番号), static_cast<QWidget*>(m_ui.customer.txtMail),
          static_cast<QWidget*>(m_ui.customer.txt住所2),
          static_cast<QWidget*>(m_ui.customer.txt郵便番号)})
        box->installEventFilter(this);
}

void Uden::mapKeys() {
    // The button pointers are copied into this table, so the buttons have to be built before the
    // keys are mapped. The key names drawn by buildButtons are plain text and must be kept in step
    // with this table by hand.
    const std::pair<int, widgets::PictureButton*> buttons[] = {
        {Qt::Key_F1, m_ui.cmdメニュー}, {Qt::Key_F3, m_ui.cmd商品},
        {Qt::Key_F4, m_ui.cmd顧客参照}, {Qt::Key_F5, m_ui.cmd登録},
        {Qt::Key_F6, m_ui.cmd削除},     {Qt::Key_F7, m_ui.cmd元帳},
        {Qt::Key_F8, m_ui.cmd請求書},   {Qt::Key_F9, m_ui.cmdクリア},
        {Qt::Key_F11, m_ui.cmd行削除},  {Qt::Key_F12, m_ui.cmd行挿入},
    };
    // Going through click() makes a key behave exactly like the mouse, and a disabled button
    // ignores its key too. Each lambda holds its own copy of the pointer, as the table is gone
    // when the function ends.
    for (const auto& [key, target] : buttons) keys()->map(key, [target] { target->click(); });
    keys()->map(Qt::Key_Escape, [this] { escapePressed(); });
}

// A target that lies on no tab page, such as a box in the header, matches nothing in the loop, and
// the current page stays. At most one page can contain the target.
void Uden::focusTo(QWidget* target) {
    // A box on a hidden page cannot take the focus until its page is shown.
    for (int i = 0; i < m_ui.customer.SSTab1->count(); ++i)
        if (m_ui.customer.SSTab1->widget(i)->isAncestorOf(target))
            m_ui.customer.SSTab1->setCurrentIndex(i);
    target->setFocus();
}

bool Uden::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested first, since the cast to QKeyEvent holds only for key events.
    // headerKey runs before the box handles the key, so the focus may already have moved by then.
    if (event->type() == QEvent::KeyPress)
        headerKey(watched, static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);  // the key still reaches the box
}

// The keys that move on differ by box. A key without a branch here simply keeps its normal meaning
// in the box, such as moving the text cursor.
void Uden::headerKey(QObject* watched, int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_ui.txt伝票番号) {
        if (enter || key == Qt::Key_Down) slipNumberEntered();
    } else if (watched == m_ui.customer.txtMail) {
        if (enter || key == Qt::Key_Right) {
            // The first tab page is brought back before the cursor goes down to the lines.
            m_ui.customer.SSTab1->setCurrentIndex(0);
            m_lines->focusProductName();
        } else if (key == Qt::Key_Left) {
            focusTo(m_ui.customer.cmb税処理);
        }
    } else if (watched == m_ui.customer.txt住所2) {
        // Enter skips the rest of the address block and goes straight to the lines, while the
        // right arrow carries on to the telephone box.
        if (enter)
            m_lines->focusProductName();
        else if (key == Qt::Key_Right)
            focusTo(m_ui.customer.txt電話番号);
        else if (key == Qt::Key_Left)
            focusTo(m_ui.customer.txt住所1);
    } else if (watched == m_ui.customer.txt郵便番号) {
        // Left and right are not taken here, so they stay free for moving within the postal code.
        if (enter || key == Qt::Key_Down)
            focusTo(m_ui.customer.txt住所1);
        else if (key == Qt::Key_Up)
            focusTo(m_ui.customer.txt電話番号);
    }
}

}  // namespace rivo::slip
