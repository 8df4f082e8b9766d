#pragma once

#include <optional>

#include "calendarslip/calendarslip.h"
#include "core/billingperiod.h"

namespace rivo::calendarslip {

// What posting, read-back and printing need of the calendar screen: its boxes as one value,
// and the screen's own operations. The screen implements it; tests script it.
class CalendarSlipView {
public:
    virtual ~CalendarSlipView() = default;

    virtual CalendarSlip slip() const = 0;
    // Sets every header box from the value (the day columns come only from setDays).
    virtual void setSlip(const CalendarSlip& slip) = 0;
    // Empties the screen; `propose` puts the next slip number into the number box.
    virtual void clearCalendar(bool propose) = 0;
    // Lays out the day columns of a period and puts it into the period boxes.
    virtual void setDays(const core::BillingPeriod& period) = 0;
    // The font size of day column k (0..30) of the grid.
    virtual void setDayFontSize(int k, int points) = 0;
    // Shows the work table again and computes the month totals from it.
    virtual void recomputeTotals() = 0;
    // A red number belongs to a sales slip; the register command refuses it.
    virtual void setNumberRed(bool red) = 0;
    // The screen's busy panel; showing it lets the window redraw once.
    virtual void showBusy(const QString& text) = 0;
    virtual void hideBusy() = 0;
    // Puts the focus on the box of that name ("txt伝票番号", "txt日付", "cmb顧客名").
    virtual void focus(const QString& control) = 0;
    // The number of the stored slip the screen shows (read back, or just registered); none for
    // a new slip. Emptying the screen forgets it, and so does a change of the stored slips
    // under it (a restore, a bulk deletion). A registration replaces a stored slip only under
    // this number.
    virtual std::optional<qint64> readBackNumber() const = 0;
    virtual void setReadBackNumber(std::optional<qint64> number) = 0;
    // The number the screen had read back when the data file was last restored; a registration
    // under it is told so and offered to read the slip again.
    virtual std::optional<qint64> outdatedReadBackNumber() const { return std::nullopt; }
    // Reads the slip of the shown number again from what is stored now.
    virtual void readAgain() {}
};

}  // namespace rivo::calendarslip
