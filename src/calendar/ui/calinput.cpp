/*
 * Builds the sales calendar window, wires its buttons and keys, and hands the work to parts that
 * share its controls through ui() and reach one another through the window. Opening runs
 * Forminit() for layout, then ClearCalendar() for an empty slip, and the clear button repeats that
 * pair. A slip number from another screen is taken up when the window is activated. The window
 * keeps two notes about the number box: the stored slip read back and the number last shown, which
 * must follow each clear, read or renewed proposal.
 */
#include "calendar/ui/calinput.h"

#include <utility>

#include "calendar/calendarworktable.h"
#include "calendar/ui/calinputcustomer.h"
#include "calendar/ui/calinputdays.h"
#include "calendar/ui/calinputlines.h"
#include "calendar/ui/calinputmarking.h"
#include "calendar/ui/calinputproductpanel.h"
#include "calendar/ui/calinputregisterpanel.h"
#include "calendar/ui/calinputslipview.h"
#include "calendar/ui/calinputtotals.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/screenparts.h"
#include "core/ui/slipnumberproposal.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::calendar {

// The order matters: the work tables come before the grid that shows them, the controls before the
// parts that connect to them in their constructors, and load() after the parts because it calls
// into them.
CalInput::CalInput(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kCalInputName), QStringLiteral("売上カレンダー"),
                         12300, 8460),
      m_ctx(shell.ctx) {
    // The outcome goes into the same record as the later clears, so a failure to set up the tables
    // also counts when registration asks about the rows.
    m_rowsRead.note(m_ctx, EnsureCalendarWorkTables(m_ctx.WorkDb));
    buildHeader();
    buildTabs();
    buildButtons();
    buildGrid();
    buildPanels();
    m_proposal = std::make_unique<core::SlipNumberProposal>(m_ctx, *m_ui.txt伝票番号);
    for (widgets::DateBox* box :
         {m_ui.txt日付, m_ui.customer.txt入金日付, m_ui.Dt領収証日付, m_ui.txt開始, m_ui.txt終了})
        box->setTodaySource([this] { return m_ctx.today(); });
    wireEvents();
    m_totals = std::make_unique<CalInputTotals>(*this, m_ctx);
    m_days = std::make_unique<CalInputDays>(*this, m_ctx);
    m_customer = std::make_unique<CalInputCustomer>(*this, m_ctx, lookups);
    m_lines = std::make_unique<CalInputLines>(*this, m_ctx, lookups);
    m_marking = std::make_unique<CalInputMarking>(*this, m_ctx);
    m_productPanel = std::make_unique<CalInputProductPanel>(*this, m_ctx);
    m_slipView = std::make_unique<CalInputSlipView>(*this);
    m_register = std::make_unique<CalInputRegisterPanel>(*this, m_ctx, lookups);
    load();
    watchEntries(panel());
}

CalInput::~CalInput() {
    // Boxes losing the focus while the window is torn down must not reach its handlers, nor
    // its parts', which work on this window.
    m_register.reset();
    // The parts go in the reverse of their construction order. The customer block calls the days
    // and the totals, and the days call the totals, so those two must outlive the parts that use
    // them.
    m_slipView.reset();
    m_productPanel.reset();
    m_marking.reset();
    m_lines.reset();
    m_customer.reset();
    m_days.reset();
    m_totals.reset();
    // This cuts the connections that end at the window itself; those that end at a part which is a
    // QObject went with that part.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // Deleted after the parts, which could still reach it through ui().
    delete m_ui.DD商品名;
}

void CalInput::wireEvents() {
    connect(m_ui.cmd元帳, &QToolButton::clicked, this, &CalInput::cmd元帳_Click);
    connect(m_ui.cmdクリア, &QToolButton::clicked, this, &CalInput::cmdクリア_Click);
    connect(m_ui.cmdメニュー, &QToolButton::clicked, this, &CalInput::goToMenu);
    connect(m_ui.cmd戻る, &QToolButton::clicked, this, &CalInput::goBack);
    connect(m_ui.cmd閉じる, &QToolButton::clicked, this, &CalInput::closeScreen);
    connect(m_ui.cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    // F3 to F6, F11 and F12 press buttons that get no handler here; F4, for example, reaches
    // cmd顧客参照, which the customer block connects.
    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, m_ui.cmdメニュー}, {Qt::Key_F3, m_ui.cmd商品},
        {Qt::Key_F4, m_ui.cmd顧客参照}, {Qt::Key_F5, m_ui.cmd登録},
        {Qt::Key_F6, m_ui.cmd削除},     {Qt::Key_F7, m_ui.cmd元帳},
        {Qt::Key_F9, m_ui.cmdクリア},   {Qt::Key_F11, m_ui.cmd行削除},
        {Qt::Key_F12, m_ui.cmd行挿入},
    };
    // A key clicks the button instead of calling the handler, so both take one path and a disabled
    // button ignores its key as well.
    for (const auto& [key, target] : keys) this->keys()->map(key, [target] { target->click(); });
    this->keys()->map(Qt::Key_Escape, [this] { escapePressed(); });
}

void CalInput::load() {
    // Forminit() goes first because it binds the grid and resets the columns that ClearCalendar()
    // then refreshes and lays out for the period.
    Forminit();
    // The batch run's slip is read and printed before the screen is cleared for use.
    if (!m_ctx.handover.BatchCalendarSlipNo.isEmpty()) m_register->loadBatchSlip();
    ClearCalendar(true);
    m_productPanel->Clear商品詳細();
}

void CalInput::activated() {
    // A handed-over number is taken once; coming back later keeps what was typed.
    const QString handed = std::exchange(m_ctx.handover.HandoverSlipNo, QString());
    if (handed.isEmpty()) return;
    m_register->loadHandedSlip(handed);
}

void CalInput::proposeNumber() { m_proposal->propose(); }

// A number means the box now holds a stored slip, so the proposal is dropped and a later renewal
// cannot write a counter number over it. Passing none leaves the proposal as it is. Either way the
// outdated number is forgotten.
void CalInput::setReadBackNumber(std::optional<qint64> number) {
    m_readBack = number;
    m_outdatedReadBack.reset();
    if (number) m_proposal->forget();
}

void CalInput::storedSlipsChanged(core::StoredSlipsChange why) {
    // With slip 57 read back, a restore moves 57 to the outdated number and leaves no read-back
    // number. A second restore finds none and so keeps 57. Any other reason drops the read-back
    // number without noting it as outdated.
    if (why == core::StoredSlipsChange::Restored && m_readBack) m_outdatedReadBack = m_readBack;
    m_readBack.reset();
    // Leaving the box with the new proposal reads nothing, as with the old one.
    if (m_proposal->renew()) m_shownNumber = m_ui.txt伝票番号->text();
}

void CalInput::recordShownNumber() {
    m_shownNumber = m_ui.txt伝票番号->text();
    // The screen now shows a cleared or a stored slip.
    entriesSettled();
}

// The first Escape closes the register choices and returns to the date box; only when they are not
// showing does it close the screen.
void CalInput::escapePressed() {
    if (!m_ui.SelEnt->isVisible()) {
        closeScreen();
        return;
    }
    m_ui.SelEnt->hide();
    m_ui.txt日付->setFocus();
}

void CalInput::Forminit() {
    // Rows are sorted by 行番号, with rowid settling ties so that equal line numbers still come in a
    // fixed order.
    m_ui.Grid明細->bindTable(m_ctx.WorkDb, kCalendarTable, {}, {},
                             QStringLiteral("\"行番号\", rowid"));
    m_ui.DD商品名->refresh();
    m_ui.Cn商品詳細->setTwipsGeometry(1680, 660, 7515, 2895);
    m_ui.SelEnt->setTwipsGeometry(2280, 3900, 2835, 1890);

    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    core::styleEntryDates(
        {m_ui.txt日付, m_ui.customer.txt入金日付, m_ui.Dt領収証日付, m_ui.txt開始, m_ui.txt終了},
        era);
    // The issue-date frame holds the era text; the era period boxes are a little narrower
    // than the others so the forward button stays clear of "カラム表示切替".
    if (auto* dateFrame = m_ui.txt日付->parentWidget())
        dateFrame->resize(widgets::px(western ? 3075 : 3450), dateFrame->height());
    const int periodBox = western ? 1335 : 2100;
    for (widgets::DateBox* box : {m_ui.txt開始, m_ui.txt終了})
        box->resize(widgets::px(periodBox), box->height());
    // The period row keeps its boxes side by side in either width.
    const int endLeft = western ? 2820 : 3540;
    m_ui.txt終了->move(widgets::px(endLeft), m_ui.txt終了->y());
    // The button sits 45 twips after the end box: 2820 + 1335 + 45 = 4200 for western dates, 3540
    // + 2100 + 45 = 5685 for era dates. A new box width therefore moves it along.
    m_ui.cmdMonNext->move(widgets::px(endLeft + periodBox + 45), m_ui.cmdMonNext->y());
    // The dash is found by its object name, so renaming it in the layout would leave it where it
    // was built. It goes 300 twips left of the end box, to 2520 or 3240.
    if (auto* dash =
            m_ui.txt開始->parentWidget()->findChild<QWidget*>(QStringLiteral("periodDash")))
        dash->move(widgets::px(endLeft - 300), dash->y());

    m_days->resetColumns();
    // load() and cmdクリア_Click() clear the screen next, which refills the customer list with names
    // without a group. If the last group were still remembered, leaving the box with the same
    // group would not list its customers again.
    m_customer->forgetListedGroup();
}

void CalInput::ClearCalendar(bool propose) {
    m_ui.CnEntryMsg->run(
        [&] {
            // A cleared slip shows its customer fields, which the register choices cover.
            m_ui.SelEnt->hide();
            m_ui.Cn但書->hide();
            m_customer->Clear個人情報_売上伝票();
            m_rowsRead.note(m_ctx, Clearカレンダ明細(m_ctx.WorkDb));
            m_ui.Grid明細->refresh();
            // The period is laid out after the rows are emptied, so no old quantity is left for a
            // hidden day to drop.
            m_days->SetDays(m_days->closingDay(), m_ctx.today());
            m_ui.txt伝票番号->setForeColor(palette().color(QPalette::WindowText));
            m_customer->readCodeLists();
            m_ui.txt日付->setToday();
            // This has to follow Clear個人情報_売上伝票(), which empties the receipt date.
            m_ui.Dt領収証日付->setToday();
            m_ui.customer.txt入金日付->clearValue();
            m_ui.txtTime->clear();
            m_totals->clear();
            m_readBack.reset();
            m_outdatedReadBack.reset();
            // Without a proposal the number box keeps its text and the focus stays, so a caller
            // can clear the screen around a number already typed.
            if (propose) {
                proposeNumber();
                m_ui.txt伝票番号->setFocus();
            }
            m_lines->Read商品名();
            // Comes last, so the number noted is the one just proposed and the entries count as
            // settled only once the boxes are filled.
            recordShownNumber();
        },
        QStringLiteral("画面クリア処理中です･･･"));
}

void CalInput::cmd元帳_Click() {
    core::Handover& h = m_ctx.handover;
    h.HandoverCustomer = m_ui.customer.cmb顧客名->text();
    h.HandoverGroup = m_ui.customer.cmbグループ名->text();
    h.HandoverDate = m_ui.txt日付->isEmpty() ? QDate() : m_ui.txt開始->value().value_or(QDate());
    const std::optional<int> day = m_days->closingDay();
    // Only 1 to 31 is handed over as a closing day: 20 goes as 20, while an empty box, 0 or 45
    // goes as 0.
    h.HandoverClosingDay = day && *day >= 1 && *day <= 31 ? *day : 0;
    h.HandoverPeriodStart = m_ui.txt開始->value().value_or(QDate());
    h.HandoverPeriodEnd = m_ui.txt終了->value().value_or(QDate());
    // Pushed before the switch, so the next screen already finds this one's name on the stack.
    shell().formStack.push(objectName());
    shell().showScreen(QStringLiteral("UriageList"));
}

// Repeats load() without the batch slip, so columns resized or switched by hand also return to
// their defaults.
void CalInput::cmdクリア_Click() {
    Forminit();
    ClearCalendar(true);
    m_productPanel->Clear商品詳細();
}

}  // namespace rivo::calendar
