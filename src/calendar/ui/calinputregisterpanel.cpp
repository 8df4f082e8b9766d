/*
 * Carries a calendar slip through its life on the screen: reading it by number, taking the
 * payment, registering, printing and deleting it. The register button just opens the choice panel
 * and the receipt block; the choice made there runs cmd登録サブ_Click, which commits the open cell,
 * checks, and then prints or registers. Reading clears the screen or replaces the rows, and the
 * outcome is noted in rowsRead, which later steps ask before they use the rows. m_payment keeps
 * the last payment, so that the receipt amount can follow a change.
 */
#include "calendar/ui/calinputregisterpanel.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "calendar/calendarworktable.h"
#include "calendar/rowpatterns.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputslipview.h"
#include "calendarslip/calendardeletion.h"
#include "calendarslip/calendarreadback.h"
#include "calendarslip/calendarregistration.h"
#include "calendarslip/calendarslipprint.h"
#include "calendarslip/receiptamount.h"
#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "core/printform/loadprintform.h"
#include "core/ui/appshell.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "layouts/frame/printcontext.h"
#include "layouts/frame/receiptpanelplan.h"
#include "lookup/common/lookups.h"
#include "platform/grid/datagrid.h"
#include "platform/text/numberformat.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {
using Choice = core::RegisterChoicePanel::Choice;
const QString kCalendarForm = QStringLiteral("B710");
}  // namespace

CalInputRegisterPanel::CalInputRegisterPanel(CalInput& screen, core::Context& ctx,
                                             lookup::Lookups& lookups)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx), m_lookups(lookups) {
    connect(m_ui.cmd登録, &QToolButton::clicked, this, &CalInputRegisterPanel::cmd登録_Click);
    connect(m_ui.SelEnt, &core::RegisterChoicePanel::chosen, this,
            &CalInputRegisterPanel::cmd登録サブ_Click);
    connect(m_ui.cmd削除, &QToolButton::clicked, this, &CalInputRegisterPanel::DeleteCalDen);
    connect(m_ui.cmd前番号, &QToolButton::clicked, this, &CalInputRegisterPanel::cmd前番号_Click);
    connect(m_ui.cmd次番号, &QToolButton::clicked, this, &CalInputRegisterPanel::cmd次番号_Click);
    connect(m_ui.txt伝票番号, &widgets::TextBox::left, this, &CalInputRegisterPanel::numberLeft);
    connect(m_ui.customer.cmd入金, &QToolButton::clicked, this,
            &CalInputRegisterPanel::cmd入金_Click);
    connect(m_ui.customer.txt入金日付, &widgets::DateBox::left, this,
            &CalInputRegisterPanel::paymentDateLeft);
    connect(m_ui.customer.txt入金, &widgets::NumberBox::valueChanged, this,
            &CalInputRegisterPanel::paymentChanged);
    connect(m_ui.cmd備考, &QToolButton::clicked, this, &CalInputRegisterPanel::cmd備考_Click);
    // The slip read back, read again under its number; a new slip, cleared.
    m_screen.rowsRead().setRefill([this] {
        // The tables first, when the work file lost them; the read tells a failure.
        (void)calendar::EnsureCalendarWorkTables(m_ctx.WorkDb);
        // The number is taken before the clear, so the second read does not depend on what the
        // clear leaves behind.
        const std::optional<qint64> number = m_screen.readBackNumber();
        m_screen.ClearCalendar(false);
        if (!number) return;
        m_ui.txt伝票番号->setText(QString::number(*number));
        readSlip();
    });
}

// Nothing is stored here. The method refuses a number shown in red, prepares the receipt block for
// the print form in use, and opens the panel whose choice does the work.
void CalInputRegisterPanel::cmd登録_Click() {
    CalInput& s = m_screen;
    if (m_screen.slipView().numberIsRed()) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QString::fromUtf16(calendarslip::kNumberRefusalText));
        return;
    }
    // Without a print context in the shell a local one stands in, so the plan and the form lookup
    // below work the same way. Its slot is read after the plan has been made with it.
    layouts::PrintContext scratch;
    layouts::PrintContext& print = s.shell().printContext ? *s.shell().printContext : scratch;
    const layouts::ReceiptPanelPlan plan =
        layouts::PlanReceiptPanel(m_ctx, print, kCalendarForm, m_ui.txt伝票番号->text());
    m_ui.Cn但書->showNumberRow(plan.numbered, plan.outerHeight, plan.innerHeight);
    if (plan.numbered)
        m_ui.num領収書番号MAX->setValue(plan.number.isEmpty() ? std::nullopt
                                                              : Money::parse(plan.number));
    // The choice panel comes last in the list and so is raised over the receipt block.
    for (QWidget* panel :
         {static_cast<QWidget*>(m_ui.Cn但書), static_cast<QWidget*>(m_ui.SelEnt)}) {
        panel->show();
        panel->raise();
    }
    // When the plan gave no number, the receipt takes the slip's own.
    if (m_ui.num領収書番号MAX->isEmpty())
        m_ui.num領収書番号MAX->setValue(Money::parse(m_ui.txt伝票番号->text()));
    const core::PrintFormRecord* form = m_ctx.printForms.at(print.PrintFormSlot);
    // The payment date goes before the issue date. This is done at every opening, so a receipt
    // date set earlier is replaced; with both dates empty it stays.
    if (form && form->領収証日付印刷) {
        if (!m_ui.customer.txt入金日付->isEmpty())
            m_ui.Dt領収証日付->setValue(m_ui.customer.txt入金日付->value());
        else if (!m_ui.txt日付->isEmpty())
            m_ui.Dt領収証日付->setValue(m_ui.txt日付->value());
    }
}

// The totals are recomputed even if the commit fails; the caller learns of the failure from the
// result and decides whether to go on.
bool CalInputRegisterPanel::commitOpenCell() {
    // What an open cell holds belongs to the slip, and the totals printed or stored are those
    // of the days being posted.
    const bool committed = m_ui.Grid明細->commitEdit();
    m_screen.slipView().recomputeTotals();
    return committed;
}

bool CalInputRegisterPanel::check() {
    // The rows are asked about first, so the entry check does not run on rows that may not be
    // used.
    if (m_screen.rowsRead().mayUse(m_ctx) && calendarslip::EntryCheck(m_ctx, m_screen.slipView()))
        return true;
    // Hiding the panel must not take the focus from the box the check named.
    QWidget* named = QApplication::focusWidget();
    m_ui.SelEnt->hide();
    if (named) named->setFocus();
    return false;
}

// Prints through slipPrinter when one is set, otherwise through printOnB710, and then moves the
// receipt counter. With receipt number 1200 on the panel, a successful print sets the counter to
// 1200. A preview, a failed print, an empty number or a form whose 領収書番号区分 is 売上伝票 leaves it
// alone.
bool CalInputRegisterPanel::printSlip(bool withDate, bool preview) {
    const bool printed =
        slipPrinter ? slipPrinter(withDate, preview) : printOnB710(withDate, preview);
    // Under own numbering a receipt that reached a printer uses up its number.
    const core::PrintFormRecord* form =
        m_ctx.printForms.at(core::LoadPrintForm(m_ctx, kCalendarForm));
    if (printed && !preview && form && form->領収書番号印刷 &&
        form->領収書番号区分 != QStringLiteral("売上伝票") && !m_ui.num領収書番号MAX->isEmpty())
        core::ReceiptNoCounter(m_ctx, core::CounterOp::Set,
                               QString::number(m_ui.num領収書番号MAX->wholeValue()));
    return printed;
}

bool CalInputRegisterPanel::printOnB710(bool withDate, bool preview) {
    core::AppShell& shell = m_screen.shell();
    if (!shell.printTarget || !shell.printContext) return true;
    using calendarslip::CalendarPrintMode;
    // A preview takes precedence over the date choice, so withDate has no effect on it.
    const CalendarPrintMode mode = preview    ? CalendarPrintMode::Preview
                                   : withDate ? CalendarPrintMode::Print
                                              : CalendarPrintMode::PrintWithoutDate;
    return calendarslip::Execカレンダ伝票印刷(m_ctx, *shell.printContext, *shell.printTarget,
                                              m_screen.slipView().slip(), mode);
}

// Carries out the choice made on the panel. A break leads to the last line, which hides the
// receipt block; a return leaves the block open, so that the operator can correct something and
// choose again.
void CalInputRegisterPanel::cmd登録サブ_Click(int index) {
    m_ctx.handover.ShowPrintDialog = true;
    const auto confirmed = [&] {
        return core::MsgEntry(m_ctx, QStringLiteral("確認"),
                              m_ui.customer.cmb顧客名->text() + u' ');
    };
    // A cell the grid cannot write keeps its edit; nothing is registered or printed without it.
    const bool committed = commitOpenCell();
    switch (index) {
        case Choice::RegisterAndPrint:
        case Choice::UndatedPrint:
            // The choice panel is still open while the question is asked, and a refusal leaves it
            // there. Under Register it is hidden before the question.
            if (!committed || !check() || !confirmed()) return;
            m_ui.SelEnt->hide();
            // What was confirmed is posted whatever the printer dialog answered.
            printSlip(index == Choice::RegisterAndPrint, false);
            registerSlip();
            break;
        case Choice::Register:
            if (!committed || !check()) return;
            m_ui.SelEnt->hide();
            if (!confirmed()) return;
            registerSlip();
            break;
        case Choice::Print:
        case Choice::Preview:
            m_ui.SelEnt->hide();
            // Printing alone has its own step and its own check instead of the entry check, and
            // nothing is stored.
            if (committed && m_screen.rowsRead().mayUse(m_ctx, core::RowsRead::Step::Print) &&
                calendarslip::PrintCheck(m_ctx, m_screen.slipView()))
                printSlip(true, index == Choice::Preview);
            break;
        case Choice::Close:
            m_ui.SelEnt->hide();
            m_ui.txt伝票番号->setFocus();
            break;
        default:
            return;
    }
    m_ui.Cn但書->hide();
}

void CalInputRegisterPanel::registerSlip() {
    CalInput& s = m_screen;
    // With any other outcome the slip stays on the screen as it was, so the operator's input is
    // not lost.
    if (calendarslip::Entry売伝カレンダ(m_ctx, s.slipView()) !=
        calendarslip::CalendarRegisterOutcome::Registered)
        return;
    s.ClearCalendar(true);
    Entry配達パターン(m_ctx);
    m_ui.customer.SSTab1->setCurrentIndex(0);
    m_ui.txt伝票番号->setFocus();
}

void CalInputRegisterPanel::DeleteCalDen() {
    CalInput& s = m_screen;
    if (!s.rowsRead().mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    // Whatever the colour of the number: the deletion refuses a sales slip's number itself.
    const auto outcome = calendarslip::DeleteCalDen(m_ctx, s.slipView());
    // After these two outcomes the screen is cleared; after any other the slip stays as it is
    // shown.
    if (outcome == calendarslip::CalendarDeleteOutcome::Deleted ||
        outcome == calendarslip::CalendarDeleteOutcome::Refused)
        s.ClearCalendar(true);
}

void CalInputRegisterPanel::readSlip() {
    // Only a slip read back rewrites the day rows; a failed read leaves them unusable.
    const auto read = calendarslip::Read売伝カレンダ(m_ctx, m_screen.slipView());
    // When no slip was found, the earlier note on the rows is left standing, since they were not
    // rewritten.
    if (read == calendarslip::CalendarReadOutcome::Read ||
        read == calendarslip::CalendarReadOutcome::Failed)
        m_screen.rowsRead().note(m_ctx, read == calendarslip::CalendarReadOutcome::Read);
    // The number is recorded whatever the outcome, so leaving the box again without a change does
    // not start another read.
    m_screen.recordShownNumber();
}

// Goes to the neighbouring number by adding direction: 125 with -1 reads 124. From 1 there is no
// step back, and an empty box does nothing. The new number is worked out before the clear and
// written after it.
void CalInputRegisterPanel::stepNumber(int direction) {
    CalInput& s = m_screen;
    if (m_ui.txt伝票番号->text().isEmpty()) return;
    const qint64 number = m_ui.txt伝票番号->text().toLongLong();
    if (direction < 0 && number <= 1) return;
    s.ClearCalendar(false);
    m_ui.txt伝票番号->setText(QString::number(number + direction));
    readSlip();
    m_ui.txt日付->setFocus();
}

void CalInputRegisterPanel::numberLeft() {
    CalInput& s = m_screen;
    if (m_ui.txt伝票番号->text().isEmpty()) {
        // An emptied box gets a proposed number, and no slip is read for it.
        s.proposeNumber();
    } else if (m_ui.txt伝票番号->text() != s.shownNumber()) {
        // Only a changed number is read: reading the same one again would put the stored slip
        // over the operator's unsaved edits.
        readSlip();
    }
    // Enter and Tab go on to the issue date; a click goes where it clicked.
    if (m_ui.txt伝票番号->leftBy() != Qt::MouseFocusReason) m_ui.txt日付->setFocus();
}

// Takes the slip's total as the payment and fills the fields that depend on it. The receipt amount
// is set just when it is empty or zero, and the dates just when they are empty, so what the
// operator entered there is kept.
void CalInputRegisterPanel::cmd入金_Click() {
    CalInput& s = m_screen;
    layouts::PrintContext scratch;
    layouts::PrintContext& print = s.shell().printContext ? *s.shell().printContext : scratch;
    print.PrintFormSlot = core::LoadPrintForm(m_ctx, kCalendarForm);
    if (const auto total = m_ui.txt合計->value()) {
        m_ui.customer.txt入金->setValue(total);
        if (m_ui.num領収証金額->value().value_or(Money()).isZero())
            m_ui.num領収証金額->setValue(total);
    } else {
        m_ui.customer.txt入金->clearValue();
    }
    // The payment date is settled first, because the receipt date below is copied from it.
    if (m_ui.customer.txt入金日付->isEmpty())
        m_ui.customer.txt入金日付->setValue(m_ui.txt日付->value());
    const core::PrintFormRecord* form = m_ctx.printForms.at(print.PrintFormSlot);
    if (form && form->領収証日付印刷 && m_ui.Dt領収証日付->isEmpty())
        m_ui.Dt領収証日付->setValue(m_ui.customer.txt入金日付->value());
    m_ui.customer.txt入金->setFocus();
}

void CalInputRegisterPanel::paymentDateLeft() {
    if (!m_ui.customer.txt入金日付->isEmpty() && m_ui.Dt領収証日付->isEmpty())
        m_ui.Dt領収証日付->setValue(m_ui.customer.txt入金日付->value());
}

void CalInputRegisterPanel::paymentChanged() {
    const std::optional<Money> payment = m_ui.customer.txt入金->value();
    // The helper gets the receipt amount, the previous payment and the new one, so m_payment may
    // not be updated until after this call. Updated earlier, both payments would be the same and
    // the change could not be seen.
    m_ui.num領収証金額->setValue(
        calendarslip::ReceiptAmountAfterPayment(m_ui.num領収証金額->value(), m_payment, payment));
    m_payment = payment;
    // A payment of 12000 is shown as 入金 12,000; without a payment the label is empty.
    m_ui.lbl入金額->setText(payment ? QStringLiteral("入金 ") +
                                          text::formatNumber(*payment, QStringLiteral("#,##0"))
                                    : QString());
}

void CalInputRegisterPanel::cmd備考_Click() {
    const QString remark = m_lookups.pickRemark(m_ctx);
    // A picked remark replaces the whole text. An empty answer leaves the text as it was.
    if (!remark.isEmpty()) m_ui.txt備考->setPlainText(remark);
    m_ui.txt備考->setFocus();
}

// The number is set before the clear and read after it, so ClearCalendar(false) must leave the
// number box alone. readShownSlipAgain and loadBatchSlip depend on the same.
void CalInputRegisterPanel::loadHandedSlip(const QString& number) {
    m_ui.txt伝票番号->setText(number);
    m_screen.ClearCalendar(false);
    readSlip();
    if (m_ctx.handover.BatchAutoPrint) printSlip(true, false);
}

void CalInputRegisterPanel::readShownSlipAgain() {
    m_screen.ClearCalendar(false);
    readSlip();
}

// Reads the slip named in the handover and reports back through BatchCalendarOutcome, which is set
// on every path. It calls the read directly instead of readSlip, because it needs the outcome: a
// failed read gives Failed and any other miss NotFound. A slip that was read gives None when
// automatic printing is off, otherwise Printed or Cancelled by the result of printSlip.
void CalInputRegisterPanel::loadBatchSlip() {
    core::Handover& h = m_ctx.handover;
    m_ui.txt伝票番号->setText(h.BatchCalendarSlipNo);
    m_screen.ClearCalendar(false);
    const auto read = calendarslip::Read売伝カレンダ(m_ctx, m_screen.slipView());
    using Outcome = core::Handover::BatchOutcome;
    if (read != calendarslip::CalendarReadOutcome::Read) {
        h.BatchCalendarOutcome =
            read == calendarslip::CalendarReadOutcome::Failed ? Outcome::Failed : Outcome::NotFound;
        return;
    }
    if (!h.BatchAutoPrint) {
        h.BatchCalendarOutcome = Outcome::None;
        return;
    }
    h.BatchCalendarOutcome = printSlip(true, false) ? Outcome::Printed : Outcome::Cancelled;
}

}  // namespace rivo::calendar
