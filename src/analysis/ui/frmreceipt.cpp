/*
 * Runs a separate window that proposes the contents of a receipt, lets the user change them and
 * prints them. The constructor builds and connects the controls, sets the date format and then
 * fills in the proposals through Clear領収証(), which the clear button also runs. Printing copies the
 * fields as they stand into one record for ReceiptIssue. The two marks around the amount are
 * stored when the close button is used and come back as proposals at the next clear.
 */
#include "analysis/ui/frmreceipt.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "analysis/receiptissue.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "layouts/frame/printheaders.h"
#include "lookup/common/lookups.h"
#include "platform/text/numberformat.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/windowregistry.h"

namespace rivo::analysis {

namespace {

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The parent owns the control from here on; the pointer comes back in its own type to be stored in
// a member.
template <class W>
W* at(W* w, QWidget* parent, const QString& name, int left, int top, int width, int height = 360) {
    w->setParent(parent);
    w->setObjectName(name);
    widgets::placeTwips(w, left, top, width, height);
    return w;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = core::panelLabel(text, parent, 11.25);
    widgets::placeTwips(l, left, top, width, 360);
    return l;
}

// The empty last entry lets the user pick no mark from the list.
const QStringList kMarks = {QStringLiteral("￥"), QStringLiteral("＊"), QStringLiteral("※"),
                            QStringLiteral("★"), QString()};

}  // namespace

// The window has no parent widget and keeps references to shell and lookups, so both must outlive
// it.
FrmReceipt::FrmReceipt(core::AppShell& shell, lookup::Lookups& lookups)
    : QWidget(nullptr), m_shell(shell), m_lookups(lookups) {
    setObjectName(s(kFrm領収書Name));
    setWindowTitle(QStringLiteral("領収証"));
    // CustomizeWindowHint drops the default title bar buttons, so just the close button named here
    // is left.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildLayout();
    connect(cmdクリア, &QToolButton::clicked, this, &FrmReceipt::Clear領収証);
    connect(cmd印刷0, &QToolButton::clicked, this, [this] { cmd印刷_Click(0); });
    connect(cmd印刷1, &QToolButton::clicked, this, [this] { cmd印刷_Click(1); });
    connect(cmd顧客参照, &QToolButton::clicked, this, &FrmReceipt::cmd顧客参照_Click);
    connect(cmd閉じる, &QToolButton::clicked, this, &FrmReceipt::cmd閉じる_Click);
    Forminit();
    Clear領収証();
}

void FrmReceipt::buildLayout() {
    auto* panel = new widgets::Frame3D(this);
    panel->setTwipsGeometry(0, 0, 8235, 4995);
    core::paintPanel(panel);
    setFixedSize(panel->size());

    QLabel* title = label(panel, QStringLiteral("領 　 収　  証"), 240, 120, 2800);
    title->setFont(widgets::layoutFont(widgets::kPMincho, 18, true));
    // label() gave the title 360 twips of height; the 18 point font needs the 540 set here.
    widgets::placeTwips(title, 240, 120, 2800, 540);

    label(panel, QStringLiteral("領収書番号"), 3120, 120, 1200);
    num領収書番号MAX =
        at(new widgets::NumberBox, panel, QStringLiteral("num領収書番号MAX"), 4380, 120, 1200);
    num領収書番号MAX->setRange(Money::fromYen(-99999), Money::fromYen(99999));
    num領収書番号MAX->setDisplayPattern(QStringLiteral("####0"));
    label(panel, QStringLiteral("領収書日付"), 3120, 600, 1200);
    Dt領収書日付 = at(new widgets::DateBox, panel, QStringLiteral("Dt領収書日付"), 4380, 600, 1600);
    Dt領収書日付->setTodaySource([this] { return m_shell.ctx.today(); });

    label(panel, QStringLiteral("顧客名"), 240, 1200, 900);
    cmb顧客名 = at(new widgets::ComboBox, panel, QStringLiteral("cmb顧客名"), 1200, 1200, 4500);
    cmb顧客名->setEditable(true);
    label(panel, QStringLiteral("様"), 5760, 1200, 400);

    cmb領収証記号前 =
        at(new widgets::ComboBox, panel, QStringLiteral("cmb領収証記号前"), 1200, 1800, 840, 420);
    num金額 = at(new widgets::NumberBox, panel, QStringLiteral("num金額"), 2100, 1800, 2700, 420);
    num金額->setRange(Money::fromYen(-999999999), Money::fromYen(999999999));
    num金額->setDisplayPattern(QStringLiteral("###,###,###"));
    num金額->setFont(widgets::layoutFont(widgets::kGothic, 14));
    cmb領収証記号後 =
        at(new widgets::ComboBox, panel, QStringLiteral("cmb領収証記号後"), 4860, 1800, 840, 420);
    for (widgets::ComboBox* mark : {cmb領収証記号前, cmb領収証記号後}) {
        mark->setSwallowCharacters(true);  // Delete still removes the mark
        mark->setFont(widgets::layoutFont(widgets::kGothic, 14));
    }

    label(panel, QStringLiteral("但"), 240, 2400, 900);
    cmb但書 = at(new widgets::ComboBox, panel, QStringLiteral("cmb但書"), 1200, 2400, 4500);
    cmb但書->setEditable(true);
    label(panel, QStringLiteral("上記金額正に領収致しました。"), 1200, 2880, 4500);

    label(panel, QStringLiteral("自社名"), 240, 3300, 900);
    txt自社名 = at(new widgets::TextBox, panel, QStringLiteral("txt自社名"), 1200, 3300, 4500);
    label(panel, QStringLiteral("自社名2"), 240, 3720, 900);
    txt自社名2 = at(new widgets::TextBox, panel, QStringLiteral("txt自社名2"), 1200, 3720, 4500);
    label(panel, QStringLiteral("住　　所"), 240, 4140, 900);
    txt自社情報 =
        at(new QPlainTextEdit, panel, QStringLiteral("txt自社情報"), 1200, 4140, 4500, 780);

    // Both print buttons carry the object name cmd印刷, so they can be told apart only through their
    // members. From 120 in steps of 960 the fifth button ends at 4800, inside the panel's 4995.
    core::buttonBlock(panel,
                      {
                          {&cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton},
                          {&cmd印刷0, u"cmd印刷", u"印刷", QStyle::SP_FileIcon},
                          {&cmd印刷1, u"cmd印刷", u"ﾌﾟﾚﾋﾞｭｰ", QStyle::SP_FileDialogContentsView},
                          {&cmd顧客参照, u"cmd顧客参照", u"顧客", QStyle::SP_DirHomeIcon},
                          {&cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton},
                      },
                      QRect(6960, 120, 1140, 840), QPoint(0, 960), 1);
}

void FrmReceipt::Forminit() {
    // Exactly 西暦 selects the western pattern; any other setting gives the era pattern, whose
    // longer text needs the wider box of 2260.
    const bool western = m_shell.ctx.settings.EraDisplaySetting == QStringLiteral("西暦");
    const QString pattern =
        western ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("gggee年mm月dd日");
    Dt領収書日付->setEditPattern(pattern);
    Dt領収書日付->setDisplayPattern(pattern);
    Dt領収書日付->setCalendarTitlePattern(western ? QStringLiteral("yyyy/mm/dd")
                                                  : QStringLiteral("gggee年mm月"));
    Dt領収書日付->resize(widgets::px(western ? 1600 : 2260), Dt領収書日付->height());
}

void FrmReceipt::Clear領収証() {
    core::Context& ctx = m_shell.ctx;
    const auto [before, after] = ReceiptIssue::storedMarks(ctx);
    cmb顧客名->setText({});
    num金額->clearValue();
    Dt領収書日付->setToday();
    AddCmd顧客名();
    // Emptied again after the list is loaded, so no customer name is proposed.
    cmb顧客名->setText({});
    Read但書();
    cmb但書->setText(cmb但書->count() > 0 ? cmb但書->itemText(0) : QString());
    // The counter comes back as text. "123" is shown as 123, while an empty text or one that is no
    // whole number leaves the box empty instead of showing 0.
    const QString next = core::ReceiptNoCounter(ctx, core::CounterOp::Get);
    bool ok = false;
    const qint64 n = next.toLongLong(&ok);
    if (ok)
        num領収書番号MAX->setValue(n);
    else
        num領収書番号MAX->clearValue();
    txt自社名->setText(ctx.settings.CompanyName);
    txt自社名2->setText(ctx.settings.CompanyName2);
    // The edit box breaks lines on LF; the print record gets CR LF back.
    txt自社情報->setPlainText(
        ReceiptIssue::companyBlock(ctx).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The lists are loaded before the marks are set, so that the stored mark is the text left in
    // the box.
    cmb領収証記号前->setItems(kMarks);
    cmb領収証記号前->setText(before);
    cmb領収証記号後->setItems(kMarks);
    cmb領収証記号後->setText(after);
}

// Without any names the previous list stays, unlike Read但書(), which loads an empty list too;
// Clear領収証() then proposes an empty proviso.
void FrmReceipt::AddCmd顧客名() {
    const QStringList names = ReceiptIssue::customerNames(m_shell.ctx);
    if (names.isEmpty()) return;
    cmb顧客名->setItems(names);
}

void FrmReceipt::Read但書() { cmb但書->setItems(ReceiptIssue::provisos(m_shell.ctx)); }

// Index 1 previews, 0 prints. Nothing happens without a print target or context, both of which are
// dereferenced at the end.
void FrmReceipt::cmd印刷_Click(int index) {
    if (!m_shell.printTarget || !m_shell.printContext) return;
    core::Context& ctx = m_shell.ctx;
    layouts::ReceiptPrintData d;
    d.CustomerName = cmb顧客名->text();
    // An empty amount prints as blank text; 1234567 becomes "1,234,567".
    d.Amount = num金額->value()
                   ? text::formatNumber(*num金額->value(), QStringLiteral("###,###,###"))
                   : QString();
    d.Proviso = cmb但書->text();
    d.ReceiptDate = ReceiptIssue::dateText(Dt領収書日付->value(), ctx.settings.EraDisplaySetting);
    // The number is printed without grouping, and an empty box gives an empty text, not 0.
    d.ReceiptNo =
        num領収書番号MAX->isEmpty() ? QString() : QString::number(num領収書番号MAX->wholeValue());
    d.CompanyName = txt自社名->text();
    d.CompanyName2 = txt自社名2->text();
    d.CompanyInfo =
        txt自社情報->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    d.AmountPrefix = cmb領収証記号前->text();
    d.AmountSuffix = cmb領収証記号後->text();
    ReceiptIssue::print(ctx, *m_shell.printContext, *m_shell.printTarget, d, index == 1);
}

// An empty name counts as no choice and leaves the typed customer as it is.
void FrmReceipt::cmd顧客参照_Click() {
    const lookup::CustomerChoice choice = m_lookups.lookupCustomer(m_shell.ctx);
    if (choice.name.isEmpty()) return;
    cmb顧客名->setText(choice.name);
    cmb顧客名->setFocus();
}

// Clear領収証() reads what is stored here, so clearing before closing returns to the earlier marks.
void FrmReceipt::cmd閉じる_Click() {
    // The marks only propose the next use's: the window closes even when they stay unwritten.
    (void)ReceiptIssue::storeMarks(m_shell.ctx, cmb領収証記号前->text(), cmb領収証記号後->text());
    close();
}

}  // namespace rivo::analysis
