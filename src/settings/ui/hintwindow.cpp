/*
 * Shows one stored hint text in a window and lets it be edited, stored, emptied or deleted. The
 * constructor copies the form and control names from the shell into labels, and those labels then
 * serve as the key for each read, store and delete. Button clicks go to store and remove, which
 * ask first, call the methods that touch the database and report the outcome. The edit state is
 * not held in a flag but in the colour of the edit button.
 */
#include "settings/ui/hintwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"
#include "settings/hintstore.h"

namespace rivo::settings {

using core::PanelBackColor;
using widgets::Frame3D;
using widgets::PictureButton;

namespace {
// Sets the button width in addButton, so it has to match the number of addButton calls, whose
// indexes run from 0 to 4.
constexpr int kButtons = 5;
constexpr QRgb kTextBack = widgets::fromBgr(0x00C7FEF5);
}  // namespace

HintWindow::HintWindow(core::AppShell& shell) : QWidget(nullptr), m_shell(shell) {
    setWindowTitle(QStringLiteral("ヒント        "));
    // No control box: the close button of the window is the only way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    core::paintPanel(this);

    auto* buttons = new Frame3D(this);
    buttons->setTwipsGeometry(60, 60, 4320, 780);
    core::paintPanel(buttons);
    // Only this button is kept in a member, because toggleEdit reads and changes its colour.
    m_edit = addButton(buttons, QStringLiteral("cmd編集"), QStringLiteral("編集"), 0,
                       QStyle::SP_FileDialogContentsView);
    addButton(buttons, QStringLiteral("cmd登録"), QStringLiteral("登録"), 1,
              QStyle::SP_DialogSaveButton);
    addButton(buttons, QStringLiteral("cmd削除"), QStringLiteral("削除"), 2, QStyle::SP_TrashIcon);
    addButton(buttons, QStringLiteral("cmdクリア"), QStringLiteral("クリア"), 3,
              QStyle::SP_DialogResetButton);
    addButton(buttons, QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"), 4,
              QStyle::SP_DialogCloseButton);

    auto* labels = new Frame3D(this);
    labels->setTwipsGeometry(4440, 60, 4305, 780);
    core::paintPanel(labels);
    m_formTitle = core::panelLabel({}, labels);
    m_formTitle->setObjectName(QStringLiteral("lblFormTitle"));
    m_formTitle->setAlignment(Qt::AlignCenter);
    widgets::placeTwips(m_formTitle, 60, 60, 4185, 300);
    m_formName = core::panelLabel({}, labels);
    m_formName->setObjectName(QStringLiteral("lblFormName"));
    widgets::placeTwips(m_formName, 60, 405, 2040, 300);
    m_ctlName = core::panelLabel({}, labels);
    m_ctlName->setObjectName(QStringLiteral("lblCtlName"));
    widgets::placeTwips(m_ctlName, 2160, 405, 2085, 300);

    m_contents = new QPlainTextEdit(this);
    m_contents->setObjectName(QStringLiteral("txtContents"));
    m_contents->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    widgets::setBackColor(m_contents->viewport(), QColor(kTextBack));
    widgets::placeTwips(m_contents, 60, 900, 8685, 5355);
    m_contents->setPlainText(QStringLiteral("Contents"));
    // Starts read-only to match the edit button's plain panel colour; toggleEdit relies on the two
    // agreeing.
    m_contents->setReadOnly(true);

    widgets::resizeTwips(this, 8805, 6315);
    setFixedSize(size());

    // Loading: take the context once, read the text, show, focus the text.
    m_formName->setText(m_shell.hint.HintFormName);
    m_formTitle->setText(m_shell.hint.HintFormTitle);
    m_ctlName->setText(m_shell.hint.HintCtlName);
    // The labels must be filled before this call, since ReadHint takes its keys from them and not
    // from the shell. A later change of the shell's hint context therefore does not redirect an
    // open window.
    ReadHint();
    m_contents->setFocus();
}

PictureButton* HintWindow::addButton(QWidget* box, const QString& name, const QString& caption,
                                     int index, int icon) {
    PictureButton* button = core::menuButton(name, caption, QStyle::StandardPixmap(icon), box);
    // Takes off a 4 pixel margin at each end and the 2 pixel gaps between buttons. In a box 288
    // pixels wide that is (288 - 8 - 8) / 5 = 54; index 1 then starts at 4 + 56 = 60, and index 4
    // runs from 228 to 282. The division rounds down, so the spare pixels stay at the right.
    const int width = (box->width() - 8 - 2 * (kButtons - 1)) / kButtons;
    button->setGeometry(4 + index * (width + 2), 4, width, box->height() - 8);
    button->setBackColor(PanelBackColor);
    // The object name picks the slot, so renaming a button in the constructor without changing it
    // here leaves the button without an action.
    if (name == QStringLiteral("cmd編集"))
        connect(button, &QAbstractButton::clicked, this, &HintWindow::toggleEdit);
    if (name == QStringLiteral("cmd登録"))
        connect(button, &QAbstractButton::clicked, this, &HintWindow::store);
    if (name == QStringLiteral("cmd削除"))
        connect(button, &QAbstractButton::clicked, this, &HintWindow::remove);
    if (name == QStringLiteral("cmdクリア"))
        connect(button, &QAbstractButton::clicked, this, &HintWindow::clearText);
    if (name == QStringLiteral("cmd閉じる"))
        connect(button, &QAbstractButton::clicked, this, &QWidget::close);
    return button;
}

// The namespace in the call below is needed: inside the class a bare ReadHint would find this
// method and not the function that reads the database.
void HintWindow::ReadHint() {
    // No row, or a Null text, leaves the text area as it was ("Contents" when loading).
    if (const auto text = settings::ReadHint(m_shell.ctx, m_formName->text(), m_ctlName->text()))
        m_contents->setPlainText(*text);
}

// Stores the form title along with the text; the two names are the key.
bool HintWindow::EntryHint() {
    return settings::EntryHint(m_shell.ctx, m_formName->text(), m_ctlName->text(),
                               m_formTitle->text(), m_contents->toPlainText());
}

bool HintWindow::Deleteヒント() {
    const bool ok = settings::DeleteHint(m_shell.ctx, m_formName->text(), m_ctlName->text());
    // Cleared only after the row is gone, so a failed delete leaves the text on screen.
    if (ok) m_contents->clear();
    return ok;
}

void HintWindow::store() {
    core::Context& ctx = m_shell.ctx;
    // A false answer to the question ends the method before anything is written.
    if (!core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("確認"),
                       QStringLiteral("ヒント")))
        return;
    // The completion notice only when the text was stored.
    if (EntryHint())
        core::ShowMsg(ctx, QStringLiteral("登録"), QStringLiteral("完了"),
                      QStringLiteral("ヒント"));
    else
        core::ShowRegisterFailed(ctx);
}

// Follows the same order as store: question, database, then either the completion notice or the
// failure message.
void HintWindow::remove() {
    core::Context& ctx = m_shell.ctx;
    if (!core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("確認"),
                       QStringLiteral("ヒント")))
        return;
    if (Deleteヒント())
        core::ShowMsg(ctx, QStringLiteral("削除"), QStringLiteral("完了"),
                      QStringLiteral("ヒント"));
    else
        core::ShowDeleteFailed(ctx);
}

// Empties the text area only. The stored row stays until the text is stored again or the hint is
// deleted.
void HintWindow::clearText() { m_contents->clear(); }

void HintWindow::toggleEdit() {
    // The button's own colour is the edit state, as the window has always kept it.
    const bool reading = m_edit->backColor() == PanelBackColor;
    // On the first click the button still has the panel colour, so reading is true, the text
    // becomes editable and the button takes the edit colour. The second click finds that colour
    // and turns both back. The two colours must differ, or the window could not leave the edit
    // state.
    m_contents->setReadOnly(!reading);
    m_edit->setBackColor(reading ? core::HintEditBackColor : PanelBackColor);
    m_contents->setFocus();
}

}  // namespace rivo::settings
