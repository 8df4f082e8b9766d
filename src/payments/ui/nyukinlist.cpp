/*
 * Runs a screen that lists payments for a period, customer and group, and prints the list or opens
 * the slip behind a row. The constructor prepares the work table, builds and connects the
 * controls, then clears them. The read button, the month arrows and a hand-over from another
 * screen all end in Read入金一覧, which passes the boxes to the payment core, refreshes the grid from
 * the work table and keeps the header values in m_lastRead. Printing takes its header from there.
 * Opening a row hands its slip over first and then opens the matching screen.
 */
#include "payments/ui/nyukinlist.h"

#include <utility>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/datetext.h"
#include "core/messages/showmsg.h"
#include "core/stepperiod.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "layouts/frame/layoutsetup.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "payments/paymentcustomers.h"
#include "payments/paymentlist.h"
#include "payments/paymentlisthandover.h"
#include "payments/rpt入金一覧.h"
#include "payments/ui/nyukinlistcolumns.h"
#include "platform/grid/datagrid.h"
#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::payments {

namespace {

// Qt reports the main Return key and the keypad Enter as different keys; both count here.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A missing date becomes an empty text, so an open period end leaves its header field blank.
QString dateText(const std::optional<QDate>& d) { return d ? core::toDateText(*d) : QString(); }

}  // namespace

// The order matters: wireEvents connects the controls through their pointers, so the build methods
// must have run, and Forminit binds the grid to the work table ensured first. If that table cannot
// be prepared, the operator is told and the screen still opens.
NyukinList::NyukinList(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kNyukinListName), QStringLiteral("入金一覧"),
                         10680, 6840),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    if (!EnsurePaymentListTable(m_ctx.WorkDb)) core::ShowReadFailed(m_ctx);
    buildHeader();
    buildGrid();
    buildButtons();
    buildPrintChoice();
    wireEvents();
    Forminit();
    Clear入金一覧();
}

// The base class deletes the child widgets after this class's own members are gone. Cutting the
// connections here covers the lambdas too, since they are connected with this window as their
// context.
NyukinList::~NyukinList() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void NyukinList::wireEvents() {
    const std::pair<widgets::PictureButton*, void (NyukinList::*)()> clicks[] = {
        {cmd読込, &NyukinList::cmd読込_Click},       {cmdMonBef, &NyukinList::cmdMonBef_Click},
        {cmdMonNext, &NyukinList::cmdMonNext_Click}, {cmd顧客参照, &NyukinList::cmd顧客参照_Click},
        {cmd印刷, &NyukinList::cmd印刷_Click},       {cmd伝票, &NyukinList::cmd伝票_Click},
        {cmdクリア, &NyukinList::cmdクリア_Click},   {cmd戻る, &NyukinList::goBack},
        {cmdメニュー, &NyukinList::goToMenu},        {cmd閉じる, &NyukinList::closeScreen},
    };
    for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    // The first button prints and the second previews. The choice panel closes once Prn入金一覧
    // returns, even when that found no printer and did nothing.
    connect(cmd印刷サブ[0], &QToolButton::clicked, this, [this] {
        Prn入金一覧(false);
        SelEnt->hide();
    });
    connect(cmd印刷サブ[1], &QToolButton::clicked, this, [this] {
        Prn入金一覧(true);
        SelEnt->hide();
    });
    connect(cmd印刷サブ[2], &QToolButton::clicked, SelEnt, &QWidget::hide);
    // A negative row leaves the cursor where it is; cmd伝票_Click then goes by the grid's current
    // row and returns if there is none.
    connect(Grid明細, &grid::DataGrid::doubleClicked, this, [this](int row) {
        if (row >= 0) Grid明細->setRow(row);
        cmd伝票_Click();
    });
    connect(txt開始, &widgets::DateBox::left, this, [this] { periodBoxLeft(txt開始, true); });
    connect(txt終了, &widgets::DateBox::left, this, [this] { periodBoxLeft(txt終了, false); });
    wireComboKeys();

    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, cmd戻る}, {Qt::Key_F2, cmdメニュー}, {Qt::Key_F3, cmd顧客参照},
        {Qt::Key_F7, cmd印刷}, {Qt::Key_F8, cmd伝票},     {Qt::Key_F9, cmdクリア},
    };
    // Going through click() gives a key the same path as the mouse, and a disabled button ignores
    // its key as well.
    for (const auto& [key, target] : keys) this->keys()->map(key, [target] { target->click(); });
    this->keys()->map(Qt::Key_Escape, [this] { closeScreen(); });
}

// Enter or Right moves from the order to the customer and on to the start date; Left in the order
// list goes back to the end date.
void NyukinList::wireComboKeys() {
    connect(cmb表示順, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (isEnter(key) || key == Qt::Key_Right)
            cmb顧客名->setFocus();
        else if (key == Qt::Key_Left)
            txt終了->setFocus();
    });
    cmb表示順->setSwallowDelete(true);
    connect(cmb顧客名, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (isEnter(key) || key == Qt::Key_Right) txt開始->setFocus();
    });
}

// Runs again with each clearing, so a changed era setting takes effect then. Positions are worked
// out from the start box and design values, which lets it run repeatedly without the controls
// drifting.
void NyukinList::Forminit() {
    Grid明細->bindTable(m_ctx.WorkDb, QStringLiteral("w入金一覧"), {}, {}, QStringLiteral("rowid"));
    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    for (widgets::DateBox* box : {txt開始, txt終了}) {
        box->setEditPattern(formats.edit);
        box->setDisplayPattern(formats.display);
        box->setCalendarTitlePattern(formats.calendarTitle);
    }
    // Never narrower than a date they show: the boxes grow, the "～" and the end box move on
    // and the frame grows with them (the gaps are those of the design).
    using widgets::px;
    // The patterns must be set before this, because widthForPatterns measures them. The design
    // width is 1320 twips (88 pixels) for western dates and 2370 (158 pixels) for era dates; the
    // larger of design and measured width wins.
    const int boxWidth = std::max(px(western ? 1320 : 2370), txt開始->widthForPatterns());
    txt開始->resize(boxWidth, txt開始->height());
    Label期間から->move(txt開始->x() + boxWidth + px(western ? 150 : 90), Label期間から->y());
    txt終了->setGeometry(Label期間から->x() + Label期間から->width() + px(western ? 75 : 0),
                         txt終了->y(), boxWidth, txt終了->height());
    ImFrame期間->resize(txt終了->x() + boxWidth + px(western ? 105 : 90), ImFrame期間->height());
    // The order list beside it moves on when the period grows into it.
    const int shift = std::max(0, ImFrame期間->geometry().right() + px(90) - px(6900));
    // The shift is added to the design positions, not the current ones. At 15 twips to the pixel,
    // a frame whose right edge is at 470 gives 470 + 6 - 460 = 16, so the caption moves from 460
    // to 476 and the list from 512 to 528.
    if (auto* order = findChild<QWidget*>(QStringLiteral("Label6")))
        order->move(px(6900) + shift, order->y());
    cmb表示順->move(px(7680) + shift, cmb表示順->y());
    const QString gridDate = western ? QStringLiteral("yy/mm/dd") : QStringLiteral("gee/mm/dd");
    Grid明細->setColumnFormat(listcol::日付, gridDate);
    Grid明細->setColumnFormat(listcol::表示日付, gridDate);
}

void NyukinList::Clear入金一覧() {
    Forminit();
    // On failure the operator is told and clearing goes on; the refresh then shows whatever the
    // table still holds.
    if (!ClearPaymentList(m_ctx.WorkDb)) core::ShowReadFailed(m_ctx);
    Grid明細->refresh();
    txt開始->clearValue();
    txt終了->clearValue();
    txt合計->clearValue();
    cmb表示順->setItems({QStringLiteral("日付順"), QStringLiteral("顧客順")});
    cmb表示順->setText(QStringLiteral("日付順"));
    AddCmd顧客名in入金一覧();
    Read顧客グループ();
    // Forgets the header of the last read, so a print after clearing does not carry an old
    // customer, period or total.
    m_lastRead = {};
}

// If the names cannot be had, the list keeps its previous entries.
void NyukinList::AddCmd顧客名in入金一覧() {
    if (const std::optional<QStringList> names = QuickCustomersOfList(m_ctx))
        cmb顧客名->setItems(*names);
}

void NyukinList::Read顧客グループ() {
    cmbグループ名->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("グループ名")));
}

void NyukinList::Read入金一覧() {
    PaymentListRequest request{txt開始->value(), txt終了->value(), cmb顧客名->text(),
                               cmbグループ名->text(), cmb表示順->text()};
    // Emptied first, so the previous total does not stand beside a list that is being read anew.
    txt合計->clearValue();
    // The namespace is needed: inside the class the bare name finds this method, not the function
    // of the payment core.
    const PaymentListResult result = payments::Read入金一覧(m_ctx, request);
    // The period comes back from the read and replaces what the boxes held, so boxes and header
    // name the same dates.
    txt開始->setValue(result.start);
    txt終了->setValue(result.end);
    Grid明細->refresh();
    txt合計->setValue(result.total);
    m_lastRead.CustomerName = request.customer;
    m_lastRead.PeriodFrom = dateText(result.start);
    m_lastRead.PeriodTo = dateText(result.end);
    // A total of 1234567 is kept as 1,234,567; without a total the text stays empty.
    m_lastRead.SalesTotal =
        result.total ? text::formatNumber(*result.total, QStringLiteral("#,##0")) : QString();
    // With no rows the focus stays where it was, as there is no line to put the cursor on.
    if (result.rows > 0) {
        Grid明細->setFocus();
        Grid明細->setRow(0);
        Grid明細->setCol(listcol::表示日付);
    }
}

// Without a print target or print context it returns silently, before touching the header.
void NyukinList::Prn入金一覧(bool preview) {
    report::PrintTarget* printer = shell().printTarget;
    layouts::PrintContext* print = shell().printContext;
    if (!printer || !print) return;
    // The header goes with the rows it stands over: the list as last read, not the boxes as
    // edited since.
    print->list.CustomerName = m_lastRead.CustomerName;
    print->list.PeriodFrom = m_lastRead.PeriodFrom;
    print->list.PeriodTo = m_lastRead.PeriodTo;
    print->list.SalesTotal = m_lastRead.SalesTotal;
    rpt入金一覧 layout(m_ctx, *print);
    layout.restart();
    layouts::PrintOrPreview(layout, *printer, preview);
}

// Coming back to the window without a hand-over leaves the boxes and the list alone. With one, all
// four conditions are overwritten and the list is read at once.
void NyukinList::activated() {
    const std::optional<PaymentListHandover> in = TakePaymentListHandover(m_ctx);
    if (!in) return;
    cmb顧客名->setText(in->customer);
    cmbグループ名->setText(in->group);
    txt開始->setValue(in->start);
    txt終了->setValue(in->end);
    lblMsg->run([this] { Read入金一覧(); });
}

void NyukinList::periodBoxLeft(widgets::DateBox* box, bool start) {
    // A message box or another window taking over is no leaving of the box.
    if (!isActiveWindow() || !box->isEmpty()) return;
    // An empty box gets the first or last day of the month as the context gives it; a filled box
    // was left untouched above. Both functions return text, hence the parsing.
    box->setValue(
        core::parseDateText(start ? core::FirstDayOfMonth(m_ctx) : core::LastDayOfMonth(m_ctx)));
}

void NyukinList::cmd読込_Click() {
    lblMsg->run([this] { Read入金一覧(); });
}

void NyukinList::stepMonth(int direction) {
    // Both dates are dereferenced below, so stepping needs a complete period.
    if (txt開始->isEmpty() || txt終了->isEmpty()) return;
    // The lambda holds direction by reference, so it relies on run calling it before this method
    // returns.
    lblMsg->run([&] {
        const core::BillingPeriod p =
            core::StepPeriod(*txt開始->value(), *txt終了->value(), 0, direction);
        txt開始->setValue(p.start);
        txt終了->setValue(p.end);
        txt合計->clearValue();
        Read入金一覧();
    });
}

void NyukinList::cmdMonBef_Click() { stepMonth(-1); }
void NyukinList::cmdMonNext_Click() { stepMonth(1); }

void NyukinList::cmd顧客参照_Click() {
    const lookup::CustomerChoice chosen = m_lookups.lookupCustomer(m_ctx);
    // An empty name counts as no choice. A customer without a group leaves the group box as it
    // was.
    if (!chosen.name.isEmpty()) {
        cmb顧客名->setText(chosen.name);
        if (!chosen.group.isEmpty()) cmbグループ名->setText(chosen.group);
    }
    cmb顧客名->setFocus();
}

// Only opens the choice panel, raised above its sibling widgets; printing starts from the panel's
// own buttons.
void NyukinList::cmd印刷_Click() {
    SelEnt->show();
    SelEnt->raise();
}

void NyukinList::cmd伝票_Click() {
    if (Grid明細->row() < 0) return;
    // One call both hands the row over and tells which kind of slip it is, so it must come before
    // the target screen opens.
    const SlipScreen target = HandOverListRow(
        m_ctx, Grid明細->currentValue(listcol::伝票区分).toString(),
        Grid明細->currentValue(listcol::伝票番号), Grid明細->currentValue(listcol::日付));
    QString screen;
    switch (target) {
        case SlipScreen::SalesSlip:
            screen = QStringLiteral("Uden");
            break;
        case SlipScreen::CalendarSlip:
            // Until the calendar screen is in the program, the sales slip refuses the number
            // with its own message.
            screen = shell().hasScreen(QStringLiteral("CalInput")) ? QStringLiteral("CalInput")
                                                                   : QStringLiteral("Uden");
            break;
        case SlipScreen::PaymentSlip:
            screen = QStringLiteral("Nden");
            break;
        case SlipScreen::None:
            return;
    }
    // A screen the shell does not have is not opened, though the hand-over has been made by then.
    if (shell().hasScreen(screen)) core::OpenScreen(shell(), this, screen);
}

void NyukinList::cmdクリア_Click() {
    Clear入金一覧();
    cmb顧客名->setFocus();
}

}  // namespace rivo::payments
