// The calendar screen as the calendar slip's posting, read-back and printing see it: its boxes
// as one value, and the screen operations they call back.
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include "calendar/ui/calinput.h"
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

const QColor kSalesSlipRed(255, 0, 0);

QDate dateOf(const widgets::DateBox* box) { return box->value().value_or(QDate()); }

void setDate(widgets::DateBox* box, const QDate& date) {
    box->setValue(date.isValid() ? std::optional<QDate>(date) : std::nullopt);
}

void setNumber(widgets::NumberBox* box, const QString& text) {
    box->setValue(text.isEmpty() ? std::nullopt : Money::parse(QString(text).remove(u',')));
}

}  // namespace

calendarslip::CalendarSlip CalInput::slip() const {
    calendarslip::CalendarSlip s;
    s.txt伝票番号 = txt伝票番号->text();
    s.txt日付 = dateOf(txt日付);
    s.txtTime = txtTime->text();
    static_cast<core::CustomerBlock&>(s) = core::readCustomer(*this);
    s.cmb担当 = cmb担当->text();
    s.txt備考 = txt備考->toPlainText();
    s.txt税抜計 = txt税抜計->valueText();
    s.txt税計 = txt税計->valueText();
    s.txt合計 = txt合計->valueText();
    s.txt入金 = txt入金->valueText();
    s.txt入金日付 = dateOf(txt入金日付);
    s.num領収書番号MAX = num領収書番号MAX->valueText();
    s.Dt領収証日付 = dateOf(Dt領収証日付);
    s.num領収証金額 = num領収証金額->valueText();
    s.cmb但書 = cmb但書->text();
    s.txt開始 = dateOf(txt開始);
    s.txt終了 = dateOf(txt終了);
    s.num指定数量 = num指定数量->valueText();
    s.shown開始 = txt開始->text();
    s.shown終了 = txt終了->text();
    for (int k = 0; k < calendarslip::kDayColumns; ++k) s.columnDates[k] = m_days.dateText(k);
    return s;
}

void CalInput::setSlip(const calendarslip::CalendarSlip& s) {
    txt伝票番号->setText(s.txt伝票番号);
    setDate(txt日付, s.txt日付);
    txtTime->setText(s.txtTime);
    core::showCustomerBlock(*this, s);
    cmb担当->setText(s.cmb担当);
    txt備考->setPlainText(s.txt備考);
    setNumber(txt入金, s.txt入金);
    setDate(txt入金日付, s.txt入金日付);
    setNumber(num領収書番号MAX, s.num領収書番号MAX);
    setDate(Dt領収証日付, s.Dt領収証日付);
    setNumber(num領収証金額, s.num領収証金額);
    cmb但書->setText(s.cmb但書);
    setNumber(num指定数量, s.num指定数量);
}

void CalInput::clearCalendar(bool propose) { ClearCalendar(propose); }

void CalInput::setDays(const core::BillingPeriod& period) { showPeriod(period); }

void CalInput::setDayFontSize(int k, int points) {
    Grid明細->setColumnFontSize(kFirstDayPos + k, points);
}

void CalInput::recomputeTotals() {
    Grid明細->refresh();
    Calcカレンダ明細();
}

void CalInput::setNumberRed(bool red) {
    txt伝票番号->setForeColor(red ? kSalesSlipRed : palette().color(QPalette::WindowText));
}

bool CalInput::numberIsRed() const { return txt伝票番号->foreColor() == kSalesSlipRed; }

void CalInput::showBusy(const QString& text) {
    CnEntryMsg->setText(text);
    CnEntryMsg->show();
    CnEntryMsg->raise();
    CnEntryMsg->repaint();
}

void CalInput::hideBusy() { CnEntryMsg->hide(); }

void CalInput::focus(const QString& control) {
    QWidget* w = findChild<QWidget*>(control);
    if (!w) return;
    if (w == cmb顧客名 || w == cmbグループ名) SSTab1->setCurrentIndex(0);
    // The number box's leaving action would move the focus on to the date, away from the box
    // a check names.
    const QSignalBlocker quiet(txt伝票番号);
    w->setFocus();
}

}  // namespace rivo::calendar
