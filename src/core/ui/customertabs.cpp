/*
 * Lays out the customer block and moves its contents between the boxes, a customer record and a
 * CustomerBlock of plain texts. buildCustomerTabs has to run first, since it makes the pages on
 * which buildCustomerPages and buildBillingTargetButton place their parts. The functions that
 * fill, empty and read the block use the box pointers untested, so a screen must also have set
 * cmb顧客名, cmb敬称, cmb担当 and txt印刷名称, which nothing here creates. Filling from a record ends by
 * reading the boxes back into asFilled; clearing drops that snapshot, and showing a stored
 * CustomerBlock leaves it as it was.
 */
#include "core/ui/customertabs.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>

#include "core/companysettings.h"
#include "core/customerblock.h"
#include "core/customerinfo.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::core {

// The pages are made before anything is put on them, and captions must keep one entry for each
// page. Rows come from the r1 to r4 constants; the remaining places are twips counted from the
// parent's corner.
void buildCustomerTabs(CustomerTabs& t, QWidget* panel) {
    using R = CustomerTabs;
    t.SSTab1 = new widgets::TabControl(panel);
    t.SSTab1->setObjectName(QStringLiteral("SSTab1"));
    t.SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    widgets::placeTwips(t.SSTab1, 120, 660, 11940, 2715);
    const QStringList captions = {QStringLiteral("顧客情報1"), QStringLiteral("顧客情報2"),
                                  QStringLiteral("顧客情報3・備考")};
    for (int i = 0; i < 3; ++i) {
        t.pages[i] = new QWidget;
        t.pages[i]->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        paintPanel(t.pages[i]);
        t.SSTab1->addTab(t.pages[i], captions[i]);
    }

    QWidget* p = t.pages[0];
    panelCaption(p, QStringLiteral("グループ名"), 7200, R::r1, 1200);
    t.cmbグループ名 =
        placed(new widgets::ComboBox, p, QStringLiteral("cmbグループ名"), 8460, R::r1, 3240);
    panelCaption(p, QStringLiteral("ふりがな"), 120, R::r2, 1080);
    t.txtふりがな =
        placed(new widgets::TextBox, p, QStringLiteral("txtふりがな"), 1260, R::r2, 3600);
    t.txtふりがな->setMaxLength(50);
    panelCaption(p, QStringLiteral("郵便番号"), 5040, R::r2, 1080);
    t.txt郵便番号 =
        placed(new widgets::TextBox, p, QStringLiteral("txt郵便番号"), 6180, R::r2, 1200);
    t.txt郵便番号->setMaxLength(10);
    panelCaption(p, QStringLiteral("住所１"), 120, R::r3, 1080);
    t.txt住所1 = placed(new widgets::TextBox, p, QStringLiteral("txt住所1"), 1260, R::r3, 5520);
    t.txt住所1->setMaxLength(60);
    // The button starts 60 twips after the address box ends (1260 + 5520 = 6780) and 45 above its
    // row, at 1035; widening the box means moving the button.
    t.cmd郵便 = pictureButton(p, QStringLiteral("cmd郵便"), {}, QStyle::SP_FileDialogContentsView,
                              6840, R::r3 - 45, 420, 420);
    panelCaption(p, QStringLiteral("住所２"), 120, R::r4, 1080);
    t.txt住所2 = placed(new widgets::TextBox, p, QStringLiteral("txt住所2"), 1260, R::r4, 5520);
    t.txt住所2->setMaxLength(60);

    // Places inside the frame count from its own corner, so the date at 480 stands at 540 + 480 =
    // 1020 on the page. The frame's right edge, 7560 + 4140 = 11700, lines up with that of the
    // group box (8460 + 3240).
    auto* payment = panelFrame(p, QStringLiteral("frame入金"), 7560, R::r2 - 60, 4140, 1500);
    widgets::setForeColor(panelCaption(payment, QStringLiteral("入　金"), 120, 60, 1200),
                          TitleForeColor);
    panelCaption(payment, QStringLiteral("日付"), 120, 480, 720);
    t.txt入金日付 =
        placed(new widgets::DateBox, payment, QStringLiteral("txt入金日付"), 900, 480, 1335);
    panelCaption(payment, QStringLiteral("入金"), 120, 960, 720);
    t.txt入金 = placed(numberBox(QStringLiteral("##,###,##0")), payment, QStringLiteral("txt入金"),
                       900, 960, 1800);
    t.cmd入金 = pictureButton(payment, QStringLiteral("cmd入金"), {}, QStyle::SP_DialogApplyButton,
                              3360, 480, 600, 810);
}

namespace {

// Puts a captioned text box where the screen asked for it. at.page indexes the pages unchecked, so
// it must name a page already built; the caption is read up to its terminating zero.
widgets::TextBox* placedText(CustomerTabs& t, const PagePlace& at, const QString& name,
                             int maxLength) {
    QWidget* p = t.pages[at.page];
    panelCaption(p, QString::fromUtf16(at.caption), at.captionLeft, at.top, at.captionWidth);
    auto* box = placed(new widgets::TextBox, p, name, at.left, at.top, at.width);
    box->setMaxLength(maxLength);
    return box;
}

}  // namespace

// Spans 45 to 495 twips from the top (105 - 60, then 450 high) and so ends above the second row at
// 600; a taller button would run into that row.
widgets::PictureButton* buildBillingTargetButton(const CustomerTabs& tabs) {
    auto* button =
        pictureButton(tabs.pages[1], QStringLiteral("cmd請求先参照"), QStringLiteral("請求先"),
                      QStyle::SP_FileDialogContentsView, 10620, CustomerTabs::r1 - 60, 1080, 450);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A small picture leaves the low button room for its whole caption beside it.
    button->setIconSize(QSize(16, 16));
    return button;
}

void buildCustomerPages(CustomerTabs& t, const CustomerPagePlaces& places) {
    using R = CustomerTabs;
    QWidget* p = t.pages[1];
    panelCaption(p, QStringLiteral("電話番号"), 120, R::r2, 1080);
    t.txt電話番号 =
        placed(new widgets::TextBox, p, QStringLiteral("txt電話番号"), 1260, R::r2, 2160);
    t.txt電話番号->setMaxLength(20);
    panelCaption(p, QStringLiteral("ＦＡＸ番号"), 3600, R::r2, 1200);
    t.txtFAX = placed(new widgets::TextBox, p, QStringLiteral("txtFAX"), 4860, R::r2, 2160);
    t.txtFAX->setMaxLength(20);
    t.Chk顧客クイック = placed(new QCheckBox(QStringLiteral("クイック読込")), p,
                               QStringLiteral("Chk顧客クイック"), 7260, R::r2, 1800);
    t.Chk顧客クイック->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    panelCaption(p, QStringLiteral("顧客区分"), 120, R::r3, 1080);
    t.cmb顧客区分 =
        placed(new widgets::ComboBox, p, QStringLiteral("cmb顧客区分"), 1260, R::r3, 2160);
    // A closing day is a day of the month, or 0 for its last day.
    panelCaption(p, QStringLiteral("締日"), 3600, R::r3, 600);
    t.txt締日 =
        placed(numberBox(QStringLiteral("##")), p, QStringLiteral("txt締日"), 4260, R::r3, 600);
    // The box works in Money, so the days are given as yen amounts; the range keeps 0 enterable
    // besides 1 to 31.
    t.txt締日->setRange(Money::fromYen(0), Money::fromYen(31));
    panelCaption(p, QStringLiteral("税処理"), 120, R::r4, 1080);
    t.cmb税区分 =
        pickOnly(placed(new widgets::ComboBox, p, QStringLiteral("cmb税区分"), 1260, R::r4, 1080));
    t.cmb税端数 =
        pickOnly(placed(new widgets::ComboBox, p, QStringLiteral("cmb税端数"), 2400, R::r4, 1320));
    t.cmb税処理 =
        pickOnly(placed(new widgets::ComboBox, p, QStringLiteral("cmb税処理"), 3780, R::r4, 1080));

    t.txt請求先 = placedText(t, places.請求先, QStringLiteral("txt請求先"), 50);
    t.txt請求先グループ名 =
        placedText(t, places.請求先グループ名, QStringLiteral("txt請求先グループ名"), 50);
    t.txtMail = placedText(t, places.Mail, QStringLiteral("txtMail"), 60);
}

// Leaves the customer name, the staff and the payment boxes alone. The name standing in its box at
// this moment goes into the snapshot, so a caller that wants it there sets it beforehand.
void showCustomer(const CustomerTabs& t, const CustomerInfo& c, GroupBox group) {
    t.txtふりがな->setText(c.ふりがな);
    if (group == GroupBox::FollowsCustomer) t.cmbグループ名->setText(c.グループ名);
    t.txt住所1->setText(c.住所1);
    t.txt住所2->setText(c.住所2);
    t.txt電話番号->setText(c.電話番号);
    t.txt郵便番号->setText(c.郵便番号);
    t.cmb敬称->setText(c.敬称);
    t.cmb顧客区分->setText(c.顧客区分);
    t.cmb税区分->setText(c.税区分);
    t.cmb税端数->setText(c.税端数);
    t.cmb税処理->setText(c.税処理);
    t.txtMail->setText(c.Email);
    t.txtFAX->setText(c.fax);
    t.txt印刷名称->setText(c.印刷名称);
    t.Chk顧客クイック->setChecked(c.クイック);
    t.txt請求先->setText(c.請求先名);
    // The billing group goes with the billing name: a customer billed to itself inside a
    // group keeps that group, so its slips are booked to one target, not split off to "".
    t.txt請求先グループ名->setText(c.請求先グループ名);
    if (c.締日 == 0)
        t.txt締日->clearValue();
    else
        t.txt締日->setValue(std::int64_t(c.締日));
    // Has to come last, and reads the boxes rather than the record: a text that a box shows
    // differently from the record then stands the same in the snapshot and in a later
    // readCustomer, and does not pass for the operator's change.
    t.asFilled = readCustomer(t);
}

// The payment date is not touched, and with GroupBox::Typed neither is the group. The quick-load
// tick goes back to the company's setting, not simply to off.
void clearCustomer(const CustomerTabs& t, const CompanySettings& s, GroupBox group) {
    t.asFilled.reset();
    for (widgets::TextBox* box :
         {t.txtふりがな, t.txt住所1, t.txt住所2, t.txt電話番号, t.txt郵便番号})
        box->clear();
    for (widgets::ComboBox* combo :
         {t.cmb敬称, t.cmb顧客名, t.cmb顧客区分, t.cmb税区分, t.cmb税端数, t.cmb担当})
        combo->setText(QString());
    t.txt請求先->clear();
    if (group == GroupBox::FollowsCustomer) t.cmbグループ名->setText(QString());
    t.cmb税処理->setText(QString());
    t.txt締日->clearValue();
    t.txt入金->clearValue();
    t.Chk顧客クイック->setChecked(s.CustomerQuick);
    for (widgets::TextBox* box : {t.txtFAX, t.txtMail, t.txt印刷名称, t.txt請求先グループ名})
        box->clear();
    // Each list is refilled before its text is set, so that the default meets the new entries and
    // no refill comes after it.
    t.cmb税区分->setItems(TaxModes());
    t.cmb税区分->setText(s.TaxModeSetting);
    t.cmb税端数->setItems(TaxRoundings());
    t.cmb税端数->setText(s.TaxRoundingSetting);
    t.cmb税処理->setItems(TaxTimings());
    t.cmb税処理->setText(s.TaxTimingSetting);
}

// Takes the closing day as the text shown, not as a number, so an empty box stays empty in the
// result. The staff and payment boxes are not read.
CustomerBlock readCustomer(const CustomerTabs& t) {
    CustomerBlock b;
    b.cmb顧客名 = t.cmb顧客名->text();
    b.cmbグループ名 = t.cmbグループ名->text();
    b.cmb敬称 = t.cmb敬称->text();
    b.txt印刷名称 = t.txt印刷名称->text();
    b.txtふりがな = t.txtふりがな->text();
    b.txt郵便番号 = t.txt郵便番号->text();
    b.txt住所1 = t.txt住所1->text();
    b.txt住所2 = t.txt住所2->text();
    b.txt電話番号 = t.txt電話番号->text();
    b.txtFAX = t.txtFAX->text();
    b.txtMail = t.txtMail->text();
    b.cmb顧客区分 = t.cmb顧客区分->text();
    b.Chk顧客クイック = t.Chk顧客クイック->isChecked();
    b.txt締日 = t.txt締日->text();
    b.txt請求先 = t.txt請求先->text();
    b.txt請求先グループ名 = t.txt請求先グループ名->text();
    b.cmb税区分 = t.cmb税区分->text();
    b.cmb税処理 = t.cmb税処理->text();
    b.cmb税端数 = t.cmb税端数->text();
    return b;
}

// The counterpart of readCustomer, box for box. It takes no GroupBox, so the group is overwritten
// whichever way the screen treats it.
void showCustomerBlock(const CustomerTabs& t, const CustomerBlock& b) {
    t.cmbグループ名->setText(b.cmbグループ名);
    t.cmb顧客名->setText(b.cmb顧客名);
    t.cmb敬称->setText(b.cmb敬称);
    t.txt印刷名称->setText(b.txt印刷名称);
    t.txtふりがな->setText(b.txtふりがな);
    t.txt郵便番号->setText(b.txt郵便番号);
    t.txt住所1->setText(b.txt住所1);
    t.txt住所2->setText(b.txt住所2);
    t.txt電話番号->setText(b.txt電話番号);
    t.txtFAX->setText(b.txtFAX);
    t.txtMail->setText(b.txtMail);
    t.cmb顧客区分->setText(b.cmb顧客区分);
    t.Chk顧客クイック->setChecked(b.Chk顧客クイック);
    // An empty text becomes nullopt without reaching Money::parse, so a closing day read from an
    // empty box goes back as an empty box, while "25" is parsed into the number again.
    t.txt締日->setValue(b.txt締日.isEmpty() ? std::nullopt : Money::parse(b.txt締日));
    t.txt請求先->setText(b.txt請求先);
    t.txt請求先グループ名->setText(b.txt請求先グループ名);
    t.cmb税区分->setText(b.cmb税区分);
    t.cmb税処理->setText(b.cmb税処理);
    t.cmb税端数->setText(b.cmb税端数);
}

}  // namespace rivo::core
