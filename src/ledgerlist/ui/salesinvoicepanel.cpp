/*
 * Runs the two frames over the sales list's screen from which invoices are printed: one with the
 * print buttons and settings, one with the receipt's values. Opening the first resets its boxes,
 * and the chosen paper decides whether the second appears. The print handlers copy the screen's
 * and the frames' boxes into one value through shown() and hand it to the invoicing code with the
 * shell's print context and target. Printing and cancelling both end in finish(), which closes the
 * frames.
 */
#include "ledgerlist/ui/salesinvoicepanel.h"

#include <QLabel>
#include <QStyle>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "invoicing/saleslistinvoicepanel.h"
#include "invoicing/saleslistonscreen.h"
#include "layouts/frame/printcontext.h"
#include "ledgerlist/saleslistprint.h"
#include "ledgerlist/ui/uriagelist.h"
#include "platform/text/datetext.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::ledgerlist {

using widgets::placeTwips;

namespace {

// Compared with the paper box by its text, so it must stay spelled as its entry in kPapers;
// otherwise the receipt frame would not open for that paper.
const QString kReceiptPaper = QStringLiteral("B-650");
// In twips. Used when the box is built and again by initialise() when the dates are restyled, so
// both give the same width.
constexpr int kReceiptDateWidth = 1800;
const QStringList kPapers = {QStringLiteral("B-610"), QStringLiteral("B-620"),
                             QStringLiteral("B-630"), QStringLiteral("B-640"),
                             QStringLiteral("B-650"), QStringLiteral("A4白紙")};

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The caption is set 30 twips below the given top, so a caller can pass the same top as for the
// box beside it: 1500 places the caption at 1530.
QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width) {
    QLabel* l = core::panelLabel(caption, parent, 9.75);
    placeTwips(l, left, top + 30, width, 300);
    return l;
}

// The sales list's boxes are smaller than other list screens'.
constexpr double kBoxPoints = 9.75;

}  // namespace

// The screen is the QObject parent and so deletes this panel. Both frames must be built before
// hideAll(), which uses both pointers.
SalesInvoicePanel::SalesInvoicePanel(UriageList& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ctx(ctx) {
    build();
    buildReceiptFrame();
    hideAll();
}

void SalesInvoicePanel::build() {
    Cn請求書印刷 =
        core::panelFrame(m_screen.panel(), s(u"Cn請求書印刷"), 6600, 2220, 4455, 3525, true);
    const struct {
        widgets::PictureButton** buttons;
        const char16_t* name;
        const char16_t* heading;
        int left;
        void (SalesInvoicePanel::*click)(int);
    } rows[] = {
        {cmd請求書印刷, u"cmd請求書印刷", u"請求明細書　　", 120,
         &SalesInvoicePanel::cmd請求書印刷_Click},
        {cmd合計請求書印刷, u"cmd合計請求書印刷", u"合計請求書", 2340,
         &SalesInvoicePanel::cmd合計請求書印刷_Click},
    };
    const struct {
        const char16_t* caption;
        QStyle::StandardPixmap picture;
    } captions[] = {{u"印刷", QStyle::SP_DialogSaveButton},
                    {u"ﾌﾟﾚﾋﾞｭｰ", QStyle::SP_FileDialogContentsView}};
    // Each entry makes two buttons, index 0 for 印刷 and 1 for ﾌﾟﾚﾋﾞｭｰ, with the index in the object
    // name and passed to the handler. They stand 990 twips apart: the second entry's are at 2340
    // and 3330.
    for (const auto& row : rows) {
        label(Cn請求書印刷, s(row.heading), row.left, 60, 1980);
        for (int i = 0; i < 2; ++i) {
            auto* b = core::menuButton(QStringLiteral("%1(%2)").arg(s(row.name)).arg(i),
                                       s(captions[i].caption), captions[i].picture, Cn請求書印刷);
            placeTwips(b, row.left + i * 990, 420, 975, 900);
            // The handler and the index are captured by value, since the loop's variables are gone
            // by the time a button is clicked.
            connect(b, &QAbstractButton::clicked, this,
                    [this, click = row.click, i] { (this->*click)(i); });
            row.buttons[i] = b;
        }
    }
    label(Cn請求書印刷, s(u"印刷部数"), 120, 1500, 1320);
    nm印刷部数 = core::inputBox(core::numberBox(QStringLiteral("##0"), Cn請求書印刷),
                                s(u"nm印刷部数"), 1500, 1500, 900, kBoxPoints);
    label(Cn請求書印刷, s(u"印刷日付"), 120, 1950, 1320);
    dt請求書印刷日 = core::inputBox(new widgets::DateBox(Cn請求書印刷), s(u"dt請求書印刷日"), 1500,
                                    1950, 2370, kBoxPoints);
    // Asks the context each time it is called, so the date is not fixed when the frame is built.
    dt請求書印刷日->setTodaySource([this] { return m_ctx.today(); });
    label(Cn請求書印刷, s(u"請求明細用紙"), 120, 2400, 1320);
    cmb請求明細用紙 = core::inputBox(new widgets::ComboBox(Cn請求書印刷), s(u"cmb請求明細用紙"),
                                     1500, 2400, 1440, kBoxPoints);
    cmb請求明細用紙->setPickOnly(true);
    cmd印刷サブ閉じる = core::menuButton(s(u"cmd印刷サブ閉じる"), s(u"ｷｬﾝｾﾙ"),
                                         QStyle::SP_DialogCancelButton, Cn請求書印刷);
    placeTwips(cmd印刷サブ閉じる, 3330, 2490, 975, 900);
    connect(cmd印刷サブ閉じる, &QAbstractButton::clicked, this,
            &SalesInvoicePanel::cmd印刷サブ閉じる_Click);
    // Runs the whole reset again, which is how a newly picked paper shows or hides the receipt
    // frame. The copies and the print date go back to their defaults as well.
    connect(cmb請求明細用紙, &widgets::ComboBox::left, this, &SalesInvoicePanel::initialise);
}

void SalesInvoicePanel::buildReceiptFrame() {
    Cn但書 = core::panelFrame(m_screen.panel(), s(u"Cn但書"), 1380, 3180, 5175, 2355, true);
    Cn但書1 = core::panelFrame(Cn但書, s(u"Cn但書1"), 60, 60, 5055, 2235);
    label(Cn但書1, s(u"領収証設定"), 120, 90, 2000)
        ->setFont(widgets::layoutFont(widgets::kGothic, 9.75, true));
    label(Cn但書1, s(u"但書"), 120, 480, 1320);
    cmb但書 =
        core::inputBox(new widgets::ComboBox(Cn但書1), s(u"cmb但書"), 1440, 480, 3480, kBoxPoints);
    cmb但書->setEditable(true);
    label(Cn但書1, s(u"領収証日付"), 120, 930, 1320);
    // Wide enough for the four-digit year the receipt prints as shown.
    Dt領収証日付 = core::inputBox(new widgets::DateBox(Cn但書1), s(u"Dt領収証日付"), 1440, 930,
                                  kReceiptDateWidth, kBoxPoints);
    Dt領収証日付->setTodaySource([this] { return m_ctx.today(); });
    label(Cn但書1, s(u"領収証金額"), 120, 1380, 1320);
    num領収証金額 = core::inputBox(core::numberBox(QStringLiteral("##,###,##0"), Cn但書1),
                                   s(u"num領収証金額"), 1440, 1380, 1500, kBoxPoints);
    Lbl領収証番号印刷 = label(Cn但書1, s(u"領収証番号"), 120, 1830, 1320);
    Lbl領収証番号印刷->setObjectName(s(u"Lbl領収証番号印刷"));
    num領収証番号 = core::inputBox(core::numberBox(QStringLiteral("####0"), Cn但書1),
                                   s(u"num領収証番号"), 1440, 1830, 1500, kBoxPoints);
}

// Changes only the box; the receipt frame follows the new paper at the next initialise().
void SalesInvoicePanel::resetPapers(const QString& standardPaper) {
    cmb請求明細用紙->setItems(kPapers);
    cmb請求明細用紙->setText(standardPaper);
}

// Called when the receipt frame is prepared, and also handed to PrintListInvoice as a callback, so
// the choices can be read again from there.
void SalesInvoicePanel::Read但書() {
    cmb但書->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("但書")));
}

void SalesInvoicePanel::hideAll() {
    Cn請求書印刷->hide();
    Cn但書->hide();
}

void SalesInvoicePanel::cmd請求書_Click() {
    Cn請求書印刷->show();
    Cn請求書印刷->raise();
    initialise();
    cmd請求書印刷[0]->setFocus();
}

// The defaults at each opening and each time the paper box is left: one copy, printed today. The
// receipt's own date is set in prepareReceiptFrame(), from the list's period instead.
void SalesInvoicePanel::initialise() {
    core::stylePrintDates(*dt請求書印刷日, *Dt領収証日付, m_ctx.settings.EraDisplaySetting,
                          kReceiptDateWidth);
    prepareReceiptFrame();
    nm印刷部数->setValue(std::int64_t(1));
    dt請求書印刷日->setToday();
}

void SalesInvoicePanel::prepareReceiptFrame() {
    layouts::PrintContext scratch;
    core::AppShell& shell = m_screen.shell();
    // A shell without a print context gets an empty local one, so the plan can still be worked
    // out. It lives only until this method returns.
    layouts::PrintContext& print = shell.printContext ? *shell.printContext : scratch;
    const layouts::ReceiptPanelPlan plan = invoicing::PlanListReceiptPanel(m_ctx, print);
    // For other papers the frame is only hidden; its boxes keep the values they had.
    if (cmb請求明細用紙->text() != kReceiptPaper) {
        Cn但書->hide();
        return;
    }
    Read但書();
    // The number's box and caption appear together, and the plan's heights, given in twips, fit
    // both frames to that; the widths stay. Without numbering the box keeps its earlier value.
    num領収証番号->setVisible(plan.numbered);
    Lbl領収証番号印刷->setVisible(plan.numbered);
    Cn但書1->resize(Cn但書1->width(), widgets::px(plan.innerHeight));
    Cn但書->resize(Cn但書->width(), widgets::px(plan.outerHeight));
    if (plan.numbered) num領収証番号->setValue(Money::parse(plan.number));
    // The receipt starts from the list on screen: dated at the period's end, for the balance
    // shown. With a balance of 12,000 the amount box starts at 12,000.
    Dt領収証日付->setValue(m_screen.txt終了->value());
    num領収証金額->setValue(m_screen.txt残高->value());
    // The first entry of the code list is the default; an empty list leaves the text empty.
    cmb但書->setText(cmb但書->count() > 0 ? cmb但書->itemText(0) : QString());
    Cn但書->show();
    Cn但書->raise();
}

// Copies the boxes as they stand at the call, so later changes on screen do not reach the copy.
// The receipt's values are taken whatever the paper, even while their frame is hidden.
invoicing::SalesListOnScreen SalesInvoicePanel::shown() const {
    const UriageList& l = m_screen;
    invoicing::SalesListOnScreen v;
    v.cmb顧客名 = l.cmb顧客名->text();
    v.cmbグループ名 = l.cmbグループ名->text();
    v.txt開始 = l.txt開始->value();
    v.txt終了 = l.txt終了->value();
    v.txt繰越 = l.txt繰越->value();
    v.txt売上計 = l.txt売上計->value();
    v.txt税計 = l.txt税計->value();
    v.txt入金額 = l.txt入金額->value();
    v.txt入金値引 = l.txt入金値引->value();
    v.txt残高 = l.txt残高->value();
    v.lbl消費税 = l.lbl消費税->text();
    v.cmb請求明細用紙 = cmb請求明細用紙->text();
    // An empty box leaves the copies at the default that SalesListOnScreen itself gives.
    if (nm印刷部数->value()) v.nm印刷部数 = nm印刷部数->wholeValue();
    v.dt請求書印刷日 = dt請求書印刷日->value();
    v.receipt = {cmb但書->text(), num領収証番号->value(), Dt領収証日付->value()};
    return v;
}

void SalesInvoicePanel::cmd請求書印刷_Click(int index) {
    core::AppShell& shell = m_screen.shell();
    // Taken before the frame is hidden and before printing can call Read但書(), so refilling the
    // choices cannot alter the text being printed.
    const invoicing::SalesListOnScreen v = shown();
    // The stub takes the receipt frame's values with it.
    if (v.cmb請求明細用紙 == kReceiptPaper && !v.cmb顧客名.isEmpty()) Cn但書->hide();
    // Both pointers are dereferenced in the call, so both are checked. Without either of them
    // nothing is printed, yet the frames still close.
    if (shell.printTarget && shell.printContext)
        invoicing::PrintListInvoice({m_ctx, *shell.printContext, *shell.printTarget}, v, index,
                                    [this] { Read但書(); });
    finish();
}

// Works as the invoice's handler does, but leaves the receipt frame to finish() and passes no
// callback for the choices.
void SalesInvoicePanel::cmd合計請求書印刷_Click(int index) {
    core::AppShell& shell = m_screen.shell();
    if (shell.printTarget && shell.printContext)
        invoicing::PrintListTotalInvoice({m_ctx, *shell.printContext, *shell.printTarget}, shown(),
                                         index);
    finish();
}

void SalesInvoicePanel::cmd印刷サブ閉じる_Click() { finish(); }

// The focus is set last because Qt moves it on by itself when the widget holding it is hidden; set
// earlier, it could end up elsewhere than the customer box.
void SalesInvoicePanel::finish() {
    hideAll();
    m_screen.cmb顧客名->setFocus();
}

}  // namespace rivo::ledgerlist
