/*
 * Runs the invoice list screen, from choosing a period to batch-printing the ticked rows. The
 * period boxes are read into an InvoiceListPeriod, checked, and handed to Calc請求書; the grid, bound
 * to the list table in WorkDb, is then refreshed to show the result. m_rowsRead notes the outcome
 * of each calculation, and the print button asks it before opening the print panel. What the panel
 * shows is copied into an InvoiceListPanel, and runChosen passes that with the ticked targets to
 * the chosen batch. The controls must be built before wireEvents and Forminit run, since both use
 * their pointers.
 */
#include "invoicing/ui/seikyulist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <utility>

#include "core/codelists/autoentrycode.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/datetext.h"
#include "core/ui/appshell.h"
#include "core/ui/busymessages.h"
#include "core/ui/navigation.h"
#include "core/ui/screenparts.h"
#include "invoicing/batchcalendarslips.h"
#include "invoicing/batchinvoices.h"
#include "invoicing/batchtotalinvoices.h"
#include "invoicing/invoicelistprint.h"
#include "invoicing/invoicelisttable.h"
#include "invoicing/saleslistinvoicepanel.h"
#include "invoicing/ui/calendarscreendoor.h"
#include "layouts/frame/printcontext.h"
#include "layouts/frame/receiptpanelplan.h"
#include "platform/grid/datagrid.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::invoicing {

namespace {

// The papers are told apart by comparing the combo box's text, so this and the calendar paper must
// stay spelled exactly as in kPapers. This one alone brings up the receipt panel.
const QString kReceiptPaper = QStringLiteral("B-650");
const QString kCalendarPaper = QStringLiteral("B-710");
// The first entry is the one Clear請求一覧 selects.
const QStringList kPapers = {QStringLiteral("B-610"), QStringLiteral("B-620"),
                             QStringLiteral("B-630"), QStringLiteral("B-640"),
                             QStringLiteral("B-650"), QStringLiteral("B-710"),
                             QStringLiteral("A4白紙")};

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; both count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

SeikyuList::SeikyuList(core::AppShell& shell)
    : core::ScreenWindow(shell, QString::fromUtf16(kSeikyuListName), QStringLiteral("請求一覧"),
                         11925, 7770),
      m_ctx(shell.ctx) {
    buildHeader();
    buildGrid();
    buildButtons();
    buildPrintChoice();
    buildReceiptPanel();
    wireEvents();
    Forminit();
    Clear請求一覧();
}

// The child widgets are deleted by the base class destructor, when the members of this class are
// already gone. Lambda connections are cut here as well, because each was made with this as its
// context object.
SeikyuList::~SeikyuList() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Connects the controls to their handlers and maps the function keys. It runs once, after the
// build methods; a second run would double every connection.
void SeikyuList::wireEvents() {
    const std::pair<widgets::PictureButton*, void (SeikyuList::*)()> clicks[] = {
        {cmd読込, &SeikyuList::cmd読込_Click},
        {cmdMonBef, &SeikyuList::cmdMonBef_Click},
        {cmdMonNext, &SeikyuList::cmdMonNext_Click},
        {cmd印刷, &SeikyuList::cmd印刷_Click},
        {cmd元帳, &SeikyuList::cmd元帳_Click},
        {cmdクリア, &SeikyuList::cmdクリア_Click},
        {cmd全選択, &SeikyuList::cmd全選択_Click},
        {cmd全解除, &SeikyuList::cmd全解除_Click},
        {cmd実行印刷, &SeikyuList::cmd実行印刷_Click},
        {cmd選択閉じる, &SeikyuList::cmd選択閉じる_Click},
        {cmd戻る, &SeikyuList::goBack},
        {cmdメニュー, &SeikyuList::goToMenu},
        {cmd閉じる, &SeikyuList::closeScreen},
    };
    for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    // The clicked row is made current first because cmd元帳_Click takes the customer from the grid's
    // current row. A negative row leaves the current one as it is.
    connect(Grid請求一覧, &grid::DataGrid::doubleClicked, this, [this](int row) {
        if (row >= 0) Grid請求一覧->setRow(row);
        cmd元帳_Click();
    });
    // The tick changes with the mouse or the select buttons only.
    connect(Grid請求一覧, &grid::DataGrid::keyPress, this, [this](QChar& ch) {
        // The character is passed by reference, so writing a null one replaces what was typed in
        // the tick column, column 0.
        if (Grid請求一覧->col() == 0) ch = QChar();
    });
    connect(txt開始, &widgets::DateBox::left, this, [this] { periodBoxLeft(txt開始, true); });
    connect(txt終了, &widgets::DateBox::left, this, [this] { periodBoxLeft(txt終了, false); });
    connect(cmb請求明細用紙, &widgets::ComboBox::left, this, &SeikyuList::paperLeft);
    connect(cmb但書, &widgets::ComboBox::left, this, [this] {
        // An empty proviso is not handed on as a code list entry.
        if (!cmb但書->text().isEmpty())
            core::AutoEntryCode(m_ctx, QStringLiteral("但書"), cmb但書->text());
    });
    txt終了->installEventFilter(this);
    txt締日->installEventFilter(this);

    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, cmd戻る},    {Qt::Key_F2, cmdメニュー}, {Qt::Key_F7, cmd印刷},
        {Qt::Key_F8, cmd元帳},    {Qt::Key_F9, cmdクリア},   {Qt::Key_F11, cmd全選択},
        {Qt::Key_F12, cmd全解除},
    };
    // this-> is needed because the local array hides the method keys(). Going through click()
    // makes a key behave like its button: a disabled button ignores its key too.
    for (const auto& [key, target] : keys) this->keys()->map(key, [target] { target->click(); });
    this->keys()->map(Qt::Key_Escape, [this] { close(); });
}

// Moves the focus between the period boxes by keyboard. Returning true consumes the key, so the
// box itself never sees it; other keys and events go on to the base class.
bool SeikyuList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return core::ScreenWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == txt終了) {
        if (isEnter(key) || key == Qt::Key_Down) return txt締日->setFocus(), true;
        if (key == Qt::Key_Left) return txt開始->setFocus(), true;
    } else if (watched == txt締日) {
        if (isEnter(key)) {
            // The focus moves before the read, because read() may move it again to a box it
            // refuses. In the reverse order the operator would end up in the start box instead of
            // the faulty one.
            txt開始->setFocus();
            read();
            return true;
        }
        if (key == Qt::Key_Down) return txt開始->setFocus(), true;
        if (key == Qt::Key_Up) return txt終了->setFocus(), true;
    }
    return core::ScreenWindow::eventFilter(watched, event);
}

// Fits the period frame to the date style, as an era date needs a longer box. In twips, a Western
// box is 1335 wide and the end box runs from 2775 to 4110 inside a frame of 4230; an era box is
// 2325 wide and runs from 3840 to 6165 inside 6345. Change these numbers together, or the boxes
// overlap the separator or leave the frame.
void SeikyuList::Forminit() {
    Grid請求一覧->bindTable(m_ctx.WorkDb, QString::fromUtf16(kInvoiceListTable), {}, {},
                            QStringLiteral("rowid"));
    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const int boxWidth = western ? 1335 : 2325;
    ImFrame期間->resize(widgets::px(western ? 4230 : 6345), ImFrame期間->height());
    txt開始->resize(widgets::px(boxWidth), txt開始->height());
    txt終了->setGeometry(widgets::px(western ? 2775 : 3840), txt終了->y(), widgets::px(boxWidth),
                         txt終了->height());
    Label期間から->move(widgets::px(western ? 2460 : 3465), Label期間から->y());
    const QString pattern =
        western ? QStringLiteral("yy/mm/dd") : QStringLiteral("ggg ee年mm月dd日");
    for (widgets::DateBox* box : {txt開始, txt終了}) {
        box->setEditPattern(pattern);
        box->setDisplayPattern(pattern);
    }
    // Columns count from 0, so 3 is 残高 in the order buildGrid sets.
    Grid請求一覧->setColumnFormat(3, QStringLiteral("#,###"));
}

// Puts the screen back to its opening state. Forminit comes first so that a changed era setting
// takes effect and the grid is bound before it is refreshed.
void SeikyuList::Clear請求一覧() {
    Forminit();
    // An end that is no date lists nothing: the table is emptied.
    m_rowsRead.note(m_ctx, Calc請求書(m_ctx, QDate(), std::nullopt));
    Grid請求一覧->refresh();
    txt開始->clearValue();
    txt終了->clearValue();
    txt締日->setText(QString());
    cmb請求明細用紙->setItems(kPapers);
    cmb請求明細用紙->setText(kPapers.first());
    Read但書();
}

// Fills the proviso choices; setUpReceiptPanel later proposes the first of them.
void SeikyuList::Read但書() {
    cmb但書->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("但書")));
}

// Takes the boxes as they stand, unchecked: either date may be missing. Callers that need an end
// date must check before dereferencing it.
InvoiceListPeriod SeikyuList::period() const {
    return {txt開始->value(), txt終了->value(), txt締日->text()};
}

InvoiceListPanel SeikyuList::shownPanel() const {
    InvoiceListPanel p;
    p.txt開始 = txt開始->value();
    p.txt終了 = txt終了->value();
    p.cmb請求明細用紙 = cmb請求明細用紙->text();
    // An empty copies box leaves the count InvoiceListPanel starts with.
    if (nm印刷部数->value()) p.nm印刷部数 = nm印刷部数->wholeValue();
    p.dt請求書印刷日 = dt請求書印刷日->value();
    // The braces fill the receipt's members by position, so their order here must follow the
    // struct.
    p.receipt = {cmb但書->text(), num領収証番号->value(), Dt領収証日付->value()};
    return p;
}

// Checks the period and rebuilds the list. The check works on a copy, which is written back to all
// three boxes even on a refusal, so the boxes show the values the check left. A refusal puts the
// focus in the box concerned and leaves the list as it was.
void SeikyuList::read() {
    InvoiceListPeriod p = period();
    const InvoiceListBox refused = Chk請求条件(m_ctx, p);
    txt締日->setText(p.closingDay);
    txt開始->setValue(p.start);
    txt終了->setValue(p.end);
    switch (refused) {
        case InvoiceListBox::ClosingDay:
            txt締日->setFocus();
            return;
        case InvoiceListBox::Start:
            txt開始->setFocus();
            return;
        case InvoiceListBox::End:
            txt終了->setFocus();
            return;
        case InvoiceListBox::None:
            break;
    }
    // Reached only when no box was refused; *p.end relies on the check refusing a period without
    // an end.
    lblMsg->run([&] {
        m_rowsRead.note(m_ctx, Calc請求書(m_ctx, *p.end, ClosingDayOf(p.closingDay)));
        Grid請求一覧->refresh();
    });
}

void SeikyuList::cmd読込_Click() { read(); }

// Moves the period by one month, -1 back or +1 forward, and lists it at once. Chk請求条件 is not
// called here, so a true result from StepInvoiceListPeriod must mean that p.end is set. On false,
// boxes and list stay unchanged.
void SeikyuList::stepMonth(int direction) {
    InvoiceListPeriod p = period();
    if (!StepInvoiceListPeriod(p, direction)) return;
    lblMsg->run([&] {
        txt開始->setValue(p.start);
        txt終了->setValue(p.end);
        m_rowsRead.note(m_ctx, Calc請求書(m_ctx, *p.end, ClosingDayOf(p.closingDay)));
        Grid請求一覧->refresh();
    });
}

void SeikyuList::cmdMonBef_Click() { stepMonth(-1); }
void SeikyuList::cmdMonNext_Click() { stepMonth(+1); }

void SeikyuList::periodBoxLeft(widgets::DateBox* box, bool start) {
    // A message box or another window taking over is no leaving of the box.
    if (!isActiveWindow() || !box->isEmpty()) return;
    // Only an empty box is filled, the start with the month's first day and the end with its last;
    // a date already entered is kept.
    box->setValue(
        core::parseDateText(start ? core::FirstDayOfMonth(m_ctx) : core::LastDayOfMonth(m_ctx)));
}

void SeikyuList::tickAll(bool prn) {
    // Ticks the table keeps show as they are after the refresh below.
    (void)OnOff請求一覧(m_ctx, prn);
    Grid請求一覧->refresh();
    if (Grid請求一覧->rowCount() > 0)
        Grid請求一覧->setFocus();
    else
        txt開始->setFocus();
}

void SeikyuList::cmd全選択_Click() { tickAll(true); }
void SeikyuList::cmd全解除_Click() { tickAll(false); }

// Opens the sales list for the current row. The hand-over values are written before the screen
// opens so that they are there when it loads. Without a row the names are empty, a missing date
// becomes a null QDate, and a closing day that cannot be read becomes 0.
void SeikyuList::cmd元帳_Click() {
    core::Handover& h = m_ctx.handover;
    const bool hasRow = Grid請求一覧->row() >= 0 && !Grid請求一覧->isAddNewRow();
    h.HandoverCustomer = hasRow ? Grid請求一覧->currentValue(1).toString() : QString();
    h.HandoverGroup = hasRow ? Grid請求一覧->currentValue(2).toString() : QString();
    h.HandoverPeriodStart = txt開始->value().value_or(QDate());
    h.HandoverPeriodEnd = txt終了->value().value_or(QDate());
    // Cleared so that a date from an earlier hand-over does not travel along.
    h.HandoverDate = QDate();
    h.HandoverClosingDay = ClosingDayOf(txt締日->text()).value_or(0);
    const QString sales = QStringLiteral("UriageList");
    if (shell().hasScreen(sales)) core::OpenScreen(shell(), this, sales);
}

void SeikyuList::cmdクリア_Click() {
    Clear請求一覧();
    txt開始->setFocus();
}

void SeikyuList::cmd印刷_Click() {
    // A list a failed read left may be another period's: its invoices are not printed.
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Print)) return;
    // Stores a tick still being edited before the panel opens over the list.
    Grid請求一覧->commitEdit();
    Sel印刷->show();
    Sel印刷->raise();
    resetIssueDate();
    setUpReceiptPanel();
}

// Prepares the receipt panel beside the print choice, or hides it for any paper but B-650. The
// plan decides whether a receipt number is shown and how high both frames are.
void SeikyuList::setUpReceiptPanel() {
    layouts::PrintContext scratch;
    // Without a shell print context an empty local one stands in, so the plan can still be made.
    layouts::PrintContext& print = shell().printContext ? *shell().printContext : scratch;
    const layouts::ReceiptPanelPlan plan = PlanListReceiptPanel(m_ctx, print);
    if (cmb請求明細用紙->text() != kReceiptPaper) {
        Cn但書->hide();
        return;
    }
    num領収証番号->setVisible(plan.numbered);
    Lbl領収証番号印刷->setVisible(plan.numbered);
    Cn但書1->resize(Cn但書1->width(), widgets::px(plan.innerHeight));
    Cn但書->resize(Cn但書->width(), widgets::px(plan.outerHeight));
    if (plan.numbered) num領収証番号->setValue(Money::parse(plan.number));
    Dt領収証日付->setToday();
    cmb但書->setText(cmb但書->count() > 0 ? cmb但書->itemText(0) : QString());
    Cn但書->show();
    Cn但書->raise();
}

// The copies back to 1 and the issue date to today, shown in the date style in force: the
// panel's first opening shows it in that style as well as a later change of paper.
void SeikyuList::resetIssueDate() {
    core::stylePrintDates(*dt請求書印刷日, *Dt領収証日付, m_ctx.settings.EraDisplaySetting,
                          kReceiptDateWidth);
    nm印刷部数->setValue(std::int64_t(1));
    dt請求書印刷日->setToday();
}

// Runs whenever the paper box is left, even with the paper unchanged: copies go back to 1 and the
// issue date to today, so values entered before that are replaced.
void SeikyuList::paperLeft() {
    resetIssueDate();
    setUpReceiptPanel();
}

// Runs the batch picked by the radio buttons. Without a print target or context it does nothing,
// and with no button checked chosen stays -1 and no branch matches.
void SeikyuList::runChosen() {
    core::AppShell& s = shell();
    if (!s.printTarget || !s.printContext) return;
    int chosen = -1;
    for (int i = 0; i < 4; ++i)
        if (opt印刷選択[i]->isChecked()) chosen = i;
    // Copied before the run starts, so the run works from fixed values although it writes receipt
    // numbers back into a box.
    const InvoiceListPanel panel = shownPanel();
    layouts::PrintRun run{m_ctx, *s.printContext, *s.printTarget};
    const BatchProgress progress = [this](int done, int total) {
        lblMsg->showProgress(done, total);
    };
    // A batch of a thousand invoices runs for many seconds: the panel shows how far it is, and
    // goes before any message of the run.
    core::RunBusy(m_ctx, *lblMsg, QStringLiteral("印刷中です･････"), [&] {
        // The calendar paper shares choice 0 with the other papers and must be tested first, or
        // its slips would go to Prn一括請求書.
        if (chosen == 0 && panel.cmb請求明細用紙 == kCalendarPaper) {
            CalendarScreenDoor door(s);
            // The run tells its own end; the list is the same whatever it was.
            (void)Prn一括請求書710(m_ctx, panel.txt開始, panel.txt終了, TickedTargets(m_ctx), door,
                                   progress);
        } else if (chosen == 0) {
            // The callback shows in the panel the receipt number the run reports.
            Prn一括請求書(
                run, panel, TickedTargets(m_ctx),
                [this](qint64 no) { num領収証番号->setValue(std::int64_t(no)); }, progress);
            Cn但書->hide();
        } else if (chosen == 1) {
            Prn一括合計請求書(run, panel, TickedTargets(m_ctx), progress);
        } else if (chosen == 2 || chosen == 3) {
            // Choices 2 and 3 print the same list; 3 asks for the preview.
            Prn請求リスト(run, panel.txt開始, panel.txt終了, chosen == 3);
        }
    });
}

// The pending tick is committed first because runChosen collects the ticked targets from the
// database.
void SeikyuList::cmd実行印刷_Click() {
    Grid請求一覧->commitEdit();
    runChosen();
    Sel印刷->hide();
    txt開始->setFocus();
}

// Leaves without printing. The radio choice stays for the next opening, while cmd印刷_Click resets
// copies and issue date.
void SeikyuList::cmd選択閉じる_Click() {
    Sel印刷->hide();
    txt開始->setFocus();
}

}  // namespace rivo::invoicing
