#pragma once

#include "calendarslip/calendarslipview.h"

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The calendar screen as the calendar slip's posting, read-back and printing see it: its boxes
// as one value, and the screen operations they call back.
class CalInputSlipView : public calendarslip::CalendarSlipView {
public:
    explicit CalInputSlipView(CalInput& screen);

    calendarslip::CalendarSlip slip() const override;
    void setSlip(const calendarslip::CalendarSlip& slip) override;
    void clearCalendar(bool propose) override;
    void setDays(const core::BillingPeriod& period) override;
    void setDayFontSize(int k, int points) override;
    void recomputeTotals() override;
    void setNumberRed(bool red) override;
    void showBusy(const QString& text) override;
    void hideBusy() override;
    void focus(const QString& control) override;
    std::optional<qint64> readBackNumber() const override;
    std::optional<qint64> outdatedReadBackNumber() const override;
    void setReadBackNumber(std::optional<qint64> number) override;
    void readAgain() override;

    [[nodiscard]] bool numberIsRed() const;

private:
    CalInput& m_screen;
    const CalInputUi& m_ui;
};

}  // namespace rivo::calendar
