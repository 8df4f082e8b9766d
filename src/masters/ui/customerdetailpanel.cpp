/*
 * Builds the panel that shows one customer and carries a whole CustomerRecord between its boxes
 * and the caller: showRecord fills the boxes and record reads them back, without checking or
 * storing anything. The pattern tab is created here, but its content is not part of that record.
 * mapMoves lists where the focus goes from certain boxes, and eventFilter applies the list to
 * their key presses; other boxes keep their usual keys. The boxes have to exist before the list is
 * made, because it holds their pointers.
 */
#include "masters/ui/customerdetailpanel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/customerinfo.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "masters/ui/patterntab.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::masters {

using core::panelCaption;
using core::pictureButton;
using core::placed;

namespace {

widgets::TextBox* textBox(QWidget* parent, const QString& name, int left, int top, int width,
                          int limit, bool digits = false) {
    auto* box = placed(new widgets::TextBox, parent, name, left, top, width);
    // The limit counts characters, not bytes, so 40 allows 40 kanji just as it allows 40 Latin
    // letters.
    box->setMaxLength(limit, widgets::TextBox::LimitUnit::Characters);
    box->setDigitsOnly(digits);
    return box;
}

widgets::ComboBox* pickOnly(QWidget* parent, const QString& name, int left, int top, int width,
                            const QStringList& items) {
    auto* combo = placed(new widgets::ComboBox, parent, name, left, top, width);
    combo->setPickOnly(true);
    combo->setItems(items);
    return combo;
}

// Without a length, fromUtf16 reads up to the terminating null, which a u"" literal has.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

CustomerDetailPanel::CustomerDetailPanel(QWidget* parent)
    : widgets::Frame3D(parent, widgets::Frame3D::Bevel::Raised) {
    setObjectName(QStringLiteral("Cn顧客詳細"));
    core::paintPanel(this);
    // Kokyaku::Forminit sets the same geometry again, so a new position or size has to be entered
    // in both places.
    setTwipsGeometry(1980, 1860, 8760, 5160);
    widgets::setForeColor(panelCaption(this, s(u"顧客詳細"), 120, 90, 2000), core::TitleForeColor);
    panelCaption(this, s(u"顧客名"), 120, 480, 1080);
    txt顧客名 = textBox(this, QStringLiteral("txt顧客名"), 1260, 480, 4200, 40);
    cmb敬称 = placed(new widgets::ComboBox, this, QStringLiteral("cmb敬称"), 5520, 480, 1320);
    panelCaption(this, s(u"グループ名"), 120, 900, 1080);
    cmbグループ名 =
        placed(new widgets::ComboBox, this, QStringLiteral("cmbグループ名"), 1260, 900, 3000);
    cmd登録 = pictureButton(this, QStringLiteral("cmd登録"), s(u"登録"),
                            QStyle::SP_DialogSaveButton, 7560, 120, 1080, 780);
    cmd顧客詳細クリア = pictureButton(this, QStringLiteral("cmd顧客詳細クリア"), s(u"クリア"),
                                      QStyle::SP_DialogResetButton, 7560, 960, 1080, 780);
    cmd詳細閉じる = pictureButton(this, QStringLiteral("cmd詳細閉じる"), s(u"閉じる"),
                                  QStyle::SP_DialogCloseButton, 7560, 1800, 1080, 780);

    SSTab1 = placed(new widgets::TabControl, this, QStringLiteral("SSTab1"), 120, 1380, 7380, 3660);
    auto* first = new QWidget;
    auto* second = new QWidget;
    pattern = new PatternTab(nullptr);
    // The order of the tabs matters: eventFilter brings index 0 to the front when the focus
    // returns to the customer name.
    SSTab1->addTab(first, s(u"顧客詳細 １"));
    SSTab1->addTab(second, s(u"顧客詳細 ２"));
    SSTab1->addTab(pattern, s(u"注文パターン"));
    buildFirstTab(first);
    buildSecondTab(second);
    // This has to follow the building of both tabs. A box not created yet would enter the list as
    // a null pointer, and installing the filter on it would crash.
    mapMoves();
    hide();
}

void CustomerDetailPanel::buildFirstTab(QWidget* p) {
    panelCaption(p, s(u"顧客区分"), 120, 120, 1080);
    cmb顧客区分 = placed(new widgets::ComboBox, p, QStringLiteral("cmb顧客区分"), 1260, 120, 2400);
    panelCaption(p, s(u"ふりがな"), 120, 540, 1080);
    txtふりがな = textBox(p, QStringLiteral("txtふりがな"), 1260, 540, 3600, 30);
    panelCaption(p, s(u"郵便番号"), 120, 960, 1080);
    // The last argument limits the box to digits. The phone and fax boxes below are left without
    // that limit, so they take separators too.
    txt郵便番号 = textBox(p, QStringLiteral("txt郵便番号"), 1260, 960, 1440, 14, true);
    cmd郵便番号 = pictureButton(p, QStringLiteral("cmd郵便番号"), {},
                                QStyle::SP_FileDialogContentsView, 2760, 930, 450, 390);
    panelCaption(p, s(u"住所１"), 120, 1380, 1080);
    txt住所1 = textBox(p, QStringLiteral("txt住所1"), 1260, 1380, 5700, 40);
    panelCaption(p, s(u"住所２"), 120, 1800, 1080);
    txt住所2 = textBox(p, QStringLiteral("txt住所2"), 1260, 1800, 5700, 40);
    panelCaption(p, s(u"電話番号"), 120, 2220, 1080);
    txt電話番号 = textBox(p, QStringLiteral("txt電話番号"), 1260, 2220, 2160, 14);
    panelCaption(p, s(u"ＦＡＸ番号"), 3600, 2220, 1140);
    txtFAX = textBox(p, QStringLiteral("txtFAX"), 4800, 2220, 2160, 14);
    panelCaption(p, s(u"印刷名称"), 120, 2640, 1080);
    txt印刷名称 = textBox(p, QStringLiteral("txt印刷名称"), 1260, 2640, 3600, 30);
    Chkクイック = placed(new QCheckBox(s(u"クイック読込")), p, QStringLiteral("Chkクイック"), 5040,
                         2640, 1920);
}

void CustomerDetailPanel::buildSecondTab(QWidget* p) {
    panelCaption(p, s(u"税処理"), 120, 120, 1080);
    cmb税区分 = pickOnly(p, QStringLiteral("cmb税区分"), 1260, 120, 1200, core::TaxModes());
    cmb税端数 = pickOnly(p, QStringLiteral("cmb税端数"), 2520, 120, 1380, core::TaxRoundings());
    cmb税処理 = pickOnly(p, QStringLiteral("cmb税処理"), 3960, 120, 1200, core::TaxTimings());
    panelCaption(p, s(u"締　日"), 120, 540, 1080);
    txt締日 = textBox(p, QStringLiteral("txt締日"), 1260, 540, 600, 0, true);
    panelCaption(p, s(u"支払月"), 2160, 540, 840);
    cmb支払月 = pickOnly(p, QStringLiteral("cmb支払月"), 3000, 540, 1380, PaymentMonths());
    // Index -1 starts the combo without a month, the state showRecord restores for a record whose
    // month is empty.
    cmb支払月->setCurrentIndex(-1);
    txt支払日 = textBox(p, QStringLiteral("txt支払日"), 4500, 540, 600, 0, true);
    // The box is hidden but still takes part in showRecord and record, so a stored value passes
    // through the panel unchanged.
    txt支払日->hide();
    panelCaption(p, s(u"請求先"), 120, 960, 1080);
    txt請求先 = textBox(p, QStringLiteral("txt請求先"), 1260, 960, 3600, 30);
    cmd請求先 = pictureButton(p, QStringLiteral("cmd請求先"), s(u"請求先"),
                              QStyle::SP_FileDialogContentsView, 4920, 900, 1080, 450);
    panelCaption(p, s(u"請求先グループ名"), 120, 1380, 1800);
    txt請求先グループ名 = textBox(p, QStringLiteral("txt請求先グループ名"), 1980, 1380, 2880, 30);
    panelCaption(p, s(u"E-Mail"), 120, 1800, 1080);
    txtMail = textBox(p, QStringLiteral("txtMail"), 1260, 1800, 4800, 40);
    panelCaption(p, s(u"備　考"), 120, 2220, 1080);
    txt備考 = textBox(p, QStringLiteral("txt備考"), 1260, 2220, 5700, 0);
}

// Each entry gives a box, the box after it, the box before it and whether Delete is swallowed.
// From txt締日, for example, Enter goes to cmb支払月 and Left to cmb税処理. A null target leaves the key
// to the box itself, as for Enter in cmb顧客区分 or Left in cmb支払月.
void CustomerDetailPanel::mapMoves() {
    m_moves = {
        {cmb敬称, {cmbグループ名, txt顧客名, false}},
        {cmbグループ名, {txt印刷名称, cmb敬称, false}},
        {cmb顧客区分, {nullptr, txt印刷名称, false}},
        {txtMail, {cmb税区分, txt住所2, true}},
        {cmb税区分, {cmb税端数, txtMail, true}},
        {cmb税端数, {cmb税処理, cmb税区分, true}},
        {cmb税処理, {txt締日, cmb税端数, true}},
        {txt締日, {cmb支払月, cmb税処理, false}},
        {cmb支払月, {txt請求先, nullptr, true}},
        {txt備考, {txt顧客名, cmb支払月, true}},
    };
    // The filter is installed from the list itself, so a new entry needs no other wiring.
    for (auto it = m_moves.constBegin(); it != m_moves.constEnd(); ++it)
        it.key()->installEventFilter(this);
}

// Returning true ends the key press before the box sees it; returning false lets the box handle it
// as usual.
bool CustomerDetailPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !m_moves.contains(watched))
        return widgets::Frame3D::eventFilter(watched, event);
    const Move move = m_moves.value(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    QWidget* target = nullptr;
    // Right counts as Enter. In a box with a target for the arrow, the arrow therefore changes the
    // box and does not move the text cursor.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right)
        target = move.next;
    else if (key == Qt::Key_Left)
        target = move.previous;
    else if (key == Qt::Key_Delete && move.swallowDelete)
        return true;
    // Reached without a target by every other key, by Delete where it is not swallowed, and by a
    // move whose entry is null.
    if (!target) return false;
    // Enter in an empty honorific takes the first entry of its list.
    if (watched == cmb敬称 && key != Qt::Key_Right && cmb敬称->text().isEmpty() &&
        cmb敬称->count() > 0)
        cmb敬称->setText(cmb敬称->itemText(0));
    // The customer name stands above the tabs, so focusing it turns no page. Enter in txt備考 on the
    // second tab leads here, and the first page is shown again for the next round.
    if (target == txt顧客名) SSTab1->setCurrentIndex(0);
    // The tab control shows the page of a box that takes the focus.
    target->setFocus(Qt::TabFocusReason);
    return true;
}

// Texts are taken as they stand, the closing day included, with no trimming or conversion. A field
// added to the record has to be added here and in showRecord, or it is lost when a customer passes
// through the panel.
CustomerRecord CustomerDetailPanel::record() const {
    CustomerRecord r;
    r.名称 = txt顧客名->text();
    r.グループ名 = cmbグループ名->text();
    r.顧客区分 = cmb顧客区分->text();
    r.敬称 = cmb敬称->text();
    r.ふりがな = txtふりがな->text();
    r.郵便番号 = txt郵便番号->text();
    r.住所1 = txt住所1->text();
    r.住所2 = txt住所2->text();
    r.電話番号 = txt電話番号->text();
    r.fax = txtFAX->text();
    r.印刷名称 = txt印刷名称->text();
    r.クイック = Chkクイック->isChecked();
    r.税区分 = cmb税区分->text();
    r.税端数 = cmb税端数->text();
    r.税処理 = cmb税処理->text();
    r.締日 = txt締日->text();
    r.支払月 = cmb支払月->text();
    r.支払日 = txt支払日->text();
    r.請求先名 = txt請求先->text();
    r.請求先グループ名 = txt請求先グループ名->text();
    r.Email = txtMail->text();
    r.備考 = txt備考->text();
    return r;
}

void CustomerDetailPanel::showRecord(const CustomerRecord& r) {
    txt顧客名->setText(r.名称);
    cmbグループ名->setText(r.グループ名);
    cmb顧客区分->setText(r.顧客区分);
    cmb敬称->setText(r.敬称);
    txtふりがな->setText(r.ふりがな);
    txt郵便番号->setText(r.郵便番号);
    txt住所1->setText(r.住所1);
    txt住所2->setText(r.住所2);
    txt電話番号->setText(r.電話番号);
    txtFAX->setText(r.fax);
    txt印刷名称->setText(r.印刷名称);
    Chkクイック->setChecked(r.クイック);
    cmb税区分->setText(r.税区分);
    cmb税端数->setText(r.税端数);
    cmb税処理->setText(r.税処理);
    txt締日->setText(r.締日);
    // With an empty month the selection is taken off first, so the month of the customer shown
    // before does not stay.
    if (r.支払月.isEmpty()) cmb支払月->setCurrentIndex(-1);
    cmb支払月->setText(r.支払月);
    txt支払日->setText(r.支払日);
    txt請求先->setText(r.請求先名);
    txt請求先グループ名->setText(r.請求先グループ名);
    txtMail->setText(r.Email);
    txt備考->setText(r.備考);
}

}  // namespace rivo::masters
