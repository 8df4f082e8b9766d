/*
 * Moves the calendar screen's boxes into one CalendarSlip value and back, and passes the other
 * view calls on to the screen, its day columns, its totals and its register panel. slip() and
 * setSlip() are not mirror images: the totals, the period and the column dates are read but not
 * written back, so a caller that fills the screen sets them through setDays() and
 * recomputeTotals(). The view holds references only, so the screen must outlive it.
 */
#include "calendar/ui/calinputslipview.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputdays.h"
#include "calendar/ui/calinputregisterpanel.h"
#include "calendar/ui/calinputtotals.h"
#include "calendarslip/calendarslip.h"
#include "core/context.h"
#include "core/customerblock.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {

// Shared by setNumberRed() and numberIsRed(), because the second recognises the state by comparing
// the colour exactly.
const QColor kSalesSlipRed(255, 0, 0);

// An empty box becomes an invalid QDate, which setDate() turns back into an empty box, so a
// missing date survives the round trip.
QDate dateOf(const widgets::DateBox* box) { return box->value().value_or(QDate()); }

void setDate(widgets::DateBox* box, const QDate& date) {
    box->setValue(date.isValid() ? std::optional<QDate>(date) : std::nullopt);
}

// Grouping commas are taken out before parsing, so "1,234" is parsed as "1234". Empty text empties
// the box instead of setting zero.
void setNumber(widgets::NumberBox* box, const QString& text) {
    box->setValue(text.isEmpty() ? std::nullopt : Money::parse(QString(text).remove(u',')));
}

}  // namespace

CalInputSlipView::CalInputSlipView(CalInput& screen) : m_screen(screen), m_ui(screen.ui()) {}

calendarslip::CalendarSlip CalInputSlipView::slip() const {
    calendarslip::CalendarSlip s;
    s.txt伝票番号 = m_ui.txt伝票番号->text();
    s.txt日付 = dateOf(m_ui.txt日付);
    s.txtTime = m_ui.txtTime->text();
    // The cast assigns only the customer-block base of the slip and leaves the fields already read
    // above untouched.
    static_cast<core::CustomerBlock&>(s) = core::readCustomer(m_ui.customer);
    s.customerAsFilled = m_ui.customer.asFilled;
    s.cmb担当 = m_ui.customer.cmb担当->text();
    s.txt備考 = m_ui.txt備考->toPlainText();
    s.txt税抜計 = m_ui.txt税抜計->valueText();
    s.txt税計 = m_ui.txt税計->valueText();
    s.txt合計 = m_ui.txt合計->valueText();
    s.txt入金 = m_ui.customer.txt入金->valueText();
    s.txt入金日付 = dateOf(m_ui.customer.txt入金日付);
    s.num領収書番号MAX = m_ui.num領収書番号MAX->valueText();
    s.Dt領収証日付 = dateOf(m_ui.Dt領収証日付);
    s.num領収証金額 = m_ui.num領収証金額->valueText();
    s.cmb但書 = m_ui.cmb但書->text();
    s.txt開始 = dateOf(m_ui.txt開始);
    s.txt終了 = dateOf(m_ui.txt終了);
    s.num指定数量 = m_ui.num指定数量->valueText();
    // The period is kept both as dates and as the text the boxes show; an empty box gives an
    // invalid date.
    s.shown開始 = m_ui.txt開始->text();
    s.shown終了 = m_ui.txt終了->text();
    for (int k = 0; k < calendarslip::kDayColumns; ++k)
        s.columnDates[k] = m_screen.days().days().dateText(k);
    return s;
}

void CalInputSlipView::setSlip(const calendarslip::CalendarSlip& s) {
    m_ui.txt伝票番号->setText(s.txt伝票番号);
    setDate(m_ui.txt日付, s.txt日付);
    m_ui.txtTime->setText(s.txtTime);
    core::showCustomerBlock(m_ui.customer, s);
    // Set after the block is shown, so the value carried by the slip is the one that stays.
    m_ui.customer.asFilled = s.customerAsFilled;
    m_ui.customer.cmb担当->setText(s.cmb担当);
    m_ui.txt備考->setPlainText(s.txt備考);
    setNumber(m_ui.customer.txt入金, s.txt入金);
    setDate(m_ui.customer.txt入金日付, s.txt入金日付);
    setNumber(m_ui.num領収書番号MAX, s.num領収書番号MAX);
    setDate(m_ui.Dt領収証日付, s.Dt領収証日付);
    setNumber(m_ui.num領収証金額, s.num領収証金額);
    m_ui.cmb但書->setText(s.cmb但書);
    setNumber(m_ui.num指定数量, s.num指定数量);
}

void CalInputSlipView::clearCalendar(bool propose) { m_screen.ClearCalendar(propose); }

void CalInputSlipView::setDays(const core::BillingPeriod& period) {
    m_screen.days().showPeriod(period);
}

void CalInputSlipView::setDayFontSize(int k, int points) {
    m_screen.days().setDayFontSize(k, points);
}

// The refresh has to come first: the totals take the current line from the grid's cells and not
// from the work table, so a grid still showing old cells would count old values for that line.
void CalInputSlipView::recomputeTotals() {
    m_ui.Grid明細->refresh();
    m_screen.totals().Calcカレンダ明細();
}

// The colour is the only place this state is kept here. Switching it off restores the screen's
// ordinary text colour, which numberIsRed() then reads as false.
void CalInputSlipView::setNumberRed(bool red) {
    m_ui.txt伝票番号->setForeColor(red ? kSalesSlipRed
                                       : m_screen.palette().color(QPalette::WindowText));
}

bool CalInputSlipView::numberIsRed() const {
    return m_ui.txt伝票番号->foreColor() == kSalesSlipRed;
}

// repaint() draws the panel at once. With show() alone it would wait for the event loop, which
// does not run while the caller is busy.
void CalInputSlipView::showBusy(const QString& text) {
    m_ui.CnEntryMsg->setText(text);
    m_ui.CnEntryMsg->show();
    m_ui.CnEntryMsg->raise();
    m_ui.CnEntryMsg->repaint();
}

void CalInputSlipView::hideBusy() { m_ui.CnEntryMsg->hide(); }

std::optional<qint64> CalInputSlipView::readBackNumber() const { return m_screen.readBackNumber(); }

std::optional<qint64> CalInputSlipView::outdatedReadBackNumber() const {
    return m_screen.outdatedReadBackNumber();
}

void CalInputSlipView::readAgain() { m_screen.registerPanel().readShownSlipAgain(); }

void CalInputSlipView::setReadBackNumber(std::optional<qint64> number) {
    m_screen.setReadBackNumber(number);
}

// An unknown control name is ignored. The two customer name boxes need the first tab brought
// forward before they can take the focus, since a widget on a hidden page cannot show it.
void CalInputSlipView::focus(const QString& control) {
    QWidget* w = m_screen.findChild<QWidget*>(control);
    if (!w) return;
    if (w == m_ui.customer.cmb顧客名 || w == m_ui.customer.cmbグループ名)
        m_ui.customer.SSTab1->setCurrentIndex(0);
    // The number box's leaving action would move the focus on to the date, away from the box
    // a check names.
    const QSignalBlocker quiet(m_ui.txt伝票番号);
    w->setFocus();
}

}  // namespace rivo::calendar
