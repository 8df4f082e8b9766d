#include "calendar/ui/calinput.h"

#include <QPlainTextEdit>

#include "calendar/calendarperiod.h"
#include "calendar/calendartotals.h"
#include "calendar/calendarworktable.h"
#include "calendar/ui/calinputregisterpanel.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/slipnumberproposal.h"
#include "layouts/frame/printcontext.h"
#include "masters/productnames.h"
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
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::calendar {

namespace {
const QString kQuantityCaption = QStringLiteral("数量");
const QString kPriceCaption = QStringLiteral("単価");
}  // namespace

CalInput::CalInput(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kCalInputName), QStringLiteral("売上カレンダー"),
                         12300, 8460),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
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
    m_register = new CalInputRegisterPanel(*this, m_ctx, lookups);
    load();
    watchEntries(panel());
}

CalInput::~CalInput() {
    // Boxes losing the focus while the window is torn down must not reach its handlers, nor
    // the register panel's, which work on this window.
    delete m_register;
    m_register = nullptr;
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    delete m_ui.DD商品名;
}

void CalInput::load() {
    Forminit();
    // The batch run's slip is read and printed before the screen is cleared for use.
    if (!m_ctx.handover.BatchCalendarSlipNo.isEmpty()) m_register->loadBatchSlip();
    ClearCalendar(true);
    Clear商品詳細();
}

void CalInput::activated() {
    // A handed-over number is taken once; coming back later keeps what was typed.
    const QString handed = std::exchange(m_ctx.handover.HandoverSlipNo, QString());
    if (handed.isEmpty()) return;
    m_register->loadHandedSlip(handed);
}

void CalInput::proposeNumber() { m_proposal->propose(); }

void CalInput::setReadBackNumber(std::optional<qint64> number) {
    m_readBack = number;
    if (number) m_proposal->forget();
}

void CalInput::storedSlipsChanged() {
    m_readBack.reset();
    // Leaving the box with the new proposal reads nothing, as with the old one.
    if (m_proposal->renew()) m_shownNumber = m_ui.txt伝票番号->text();
}

void CalInput::recordShownNumber() {
    m_shownNumber = m_ui.txt伝票番号->text();
    // The screen now shows a cleared or a stored slip.
    entriesSettled();
}

void CalInput::escapePressed() {
    if (!m_ui.SelEnt->isVisible()) {
        closeScreen();
        return;
    }
    m_ui.SelEnt->hide();
    m_ui.txt日付->setFocus();
}

void CalInput::Forminit() {
    m_ui.Grid明細->bindTable(m_ctx.WorkDb, kCalendarTable, {}, {},
                             QStringLiteral("\"行番号\", rowid"));
    m_ui.DD商品名->refresh();
    m_ui.Cn商品詳細->setTwipsGeometry(1680, 660, 7515, 2895);
    m_ui.SelEnt->setTwipsGeometry(2280, 3900, 2835, 1890);

    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    for (widgets::DateBox* box :
         {m_ui.txt日付, m_ui.customer.txt入金日付, m_ui.Dt領収証日付, m_ui.txt開始, m_ui.txt終了}) {
        box->resize(widgets::px(western ? 1335 : 2340), box->height());
        box->setEditPattern(formats.edit);
        box->setDisplayPattern(formats.display);
        box->setCalendarTitlePattern(formats.calendarTitle);
    }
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
    m_ui.cmdMonNext->move(widgets::px(endLeft + periodBox + 45), m_ui.cmdMonNext->y());
    if (auto* dash =
            m_ui.txt開始->parentWidget()->findChild<QWidget*>(QStringLiteral("periodDash")))
        dash->move(widgets::px(endLeft - 300), dash->y());

    m_ui.Grid明細->setColumnWidthTwips(kPos商品名, 2160);
    m_ui.Grid明細->setColumnHidden(kPos数量計, true);
    m_ui.Grid明細->setColumnWidthTwips(kPos数量計, 700);
    m_ui.Grid明細->setColumnHidden(kPos単価, false);
    m_ui.Grid明細->setColumnWidthTwips(kPos単価, 700);
    m_ui.Grid明細->setColumnFormat(kPos単価, QStringLiteral("#,###"));
    m_ui.cmdカラム表示->setText(kQuantityCaption);
    for (int k = 0; k < kDayColumns; ++k) {
        m_ui.Grid明細->setColumnWidthTwips(kFirstDayPos + k, CalendarDays::kColumnTwips);
        m_ui.Grid明細->setColumnCaption(kFirstDayPos + k, QString());
        m_ui.Grid明細->setColumnFontSize(kFirstDayPos + k, 12);
    }
    m_listedGroup.reset();
}

void CalInput::ClearCalendar(bool propose) {
    m_ui.CnEntryMsg->run(
        [&] {
            Clear個人情報_売上伝票();
            m_rowsRead.note(m_ctx, Clearカレンダ明細(m_ctx.WorkDb));
            m_ui.Grid明細->refresh();
            SetDays(closingDay(), m_ctx.today());
            m_ui.txt伝票番号->setForeColor(palette().color(QPalette::WindowText));
            readCodeLists();
            m_ui.txt日付->setToday();
            m_ui.Dt領収証日付->setToday();
            m_ui.customer.txt入金日付->clearValue();
            m_ui.txtTime->clear();
            for (widgets::NumberBox* box :
                 {m_ui.txt税抜計, m_ui.txt税計, m_ui.txt合計, m_ui.num数量計})
                box->clearValue();
            m_readBack.reset();
            if (propose) {
                proposeNumber();
                m_ui.txt伝票番号->setFocus();
            }
            Read商品名();
            recordShownNumber();
        },
        QStringLiteral("画面クリア処理中です･･･"));
}

void CalInput::Read商品名() {
    if (!masters::Read商品名(m_ctx, m_ctx.settings.ProductListSetting)) core::ShowReadFailed(m_ctx);
    m_ui.DD商品名->refresh();
}

std::optional<int> CalInput::closingDay() const {
    const auto value = m_ui.customer.txt締日->value();
    if (!value) return std::nullopt;
    return int(value->wholeYen());
}

void CalInput::SetDays(std::optional<int> closingDay, const QDate& referenceDate) {
    showPeriod(DerivedPeriod(closingDay.value_or(1), referenceDate));
}

void CalInput::showPeriod(const core::BillingPeriod& period) {
    if (!period.start.isValid()) return;
    m_days = CalendarDays(period);
    m_ui.txt開始->setValue(period.start);
    m_ui.txt終了->setValue(period.end);
    QList<bool> shown;
    for (int k = 0; k < CalendarDays::kColumns; ++k) {
        const int col = kFirstDayPos + k;
        shown << m_days.shown(k);
        m_ui.Grid明細->setColumnHidden(col, !m_days.shown(k));
        m_ui.Grid明細->setColumnCaption(col, m_days.heading(k));
        m_ui.Grid明細->setColumnTag(col, m_days.dateText(k));
        m_ui.Grid明細->setColumnHeadingColor(col, m_days.color(k));
    }
    m_ui.Grid明細->resize(widgets::px(m_days.gridWidthTwips()), m_ui.Grid明細->height());
    if (shell().printContext) m_days.fillHeadings(shell().printContext->calendar);
    // A day that is no longer shown must not keep a quantity that would never be posted. An
    // edit the grid cannot write stays pending in its cell, out of the table.
    (void)m_ui.Grid明細->commitEdit();
    if (m_rowsRead.noteWrite(m_ctx, DropHiddenDays(m_ctx.WorkDb, shown))) {
        m_ui.Grid明細->refresh();
        Calcカレンダ明細();
    }
}

void CalInput::stepPeriod(int direction) {
    m_rowsRead.note(m_ctx, Clearカレンダ明細(m_ctx.WorkDb));
    m_ui.Grid明細->refresh();
    Calcカレンダ明細();
    if (m_ui.txt開始->isEmpty()) return;
    showPeriod(StepCalendarPeriod({*m_ui.txt開始->value(), m_ui.txt終了->value().value_or(QDate())},
                                  closingDay(), direction));
}

void CalInput::startLeft() {
    if (m_ui.txt開始->value() == std::optional<QDate>(m_days.period().start)) return;
    m_rowsRead.note(m_ctx, Clearカレンダ明細(m_ctx.WorkDb));
    m_ui.Grid明細->refresh();
    Calcカレンダ明細();
    if (m_ui.txt開始->isEmpty()) return;
    showPeriod(TypedStartPeriod(*m_ui.txt開始->value()));
}

void CalInput::closingDayLeft() { SetDays(closingDay(), m_ctx.today()); }

void CalInput::cmdカラム表示_Click() {
    const bool toQuantity = m_ui.cmdカラム表示->text() == kQuantityCaption;
    m_ui.cmdカラム表示->setText(toQuantity ? kPriceCaption : kQuantityCaption);
    m_ui.Grid明細->setColumnHidden(kPos単価, toQuantity);
    m_ui.Grid明細->setColumnHidden(kPos数量計, !toQuantity);
}

void CalInput::Calcカレンダ明細() {
    QList<CalendarRow> rows = ReadCalendarRows(m_ctx.WorkDb);
    // The row being edited counts as the grid shows it.
    const int line = currentLine();
    if (line >= 1 && line <= rows.size())
        for (int pos = 0; pos < kCalendarFieldCount; ++pos)
            rows[line - 1][pos] = m_ui.Grid明細->currentValue(pos);
    const CalendarTotals totals = calendar::Calcカレンダ明細(
        m_ctx, rows, m_days,
        {m_ui.customer.cmb税区分->text(), m_ui.customer.cmb税処理->text(),
         m_ui.customer.cmb税端数->text()});
    if (totals.数量計)
        m_ui.num数量計->setValue(*totals.数量計);
    else
        m_ui.num数量計->clearValue();
    m_ui.txt税抜計->setValue(totals.税抜計);
    m_ui.txt税計->setValue(totals.税計);
    m_ui.txt合計->setValue(totals.合計);
}

void CalInput::cmd元帳_Click() {
    core::Handover& h = m_ctx.handover;
    h.HandoverCustomer = m_ui.customer.cmb顧客名->text();
    h.HandoverGroup = m_ui.customer.cmbグループ名->text();
    h.HandoverDate = m_ui.txt日付->isEmpty() ? QDate() : m_ui.txt開始->value().value_or(QDate());
    const std::optional<int> day = closingDay();
    h.HandoverClosingDay = day && *day >= 1 && *day <= 31 ? *day : 0;
    h.HandoverPeriodStart = m_ui.txt開始->value().value_or(QDate());
    h.HandoverPeriodEnd = m_ui.txt終了->value().value_or(QDate());
    shell().formStack.push(objectName());
    shell().showScreen(QStringLiteral("UriageList"));
}

void CalInput::cmdクリア_Click() {
    Forminit();
    ClearCalendar(true);
    Clear商品詳細();
}

}  // namespace rivo::calendar
