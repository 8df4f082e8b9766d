#pragma once

#include <QMap>
#include <QStringList>

#include "calendar/calendardays.h"
#include "calendarslip/calendarslipview.h"

namespace rivo::core {
class Context;
}

namespace rivo::test {

// The calendar screen as the calendar slip sees it, over part 1's core: the boxes in one
// value, the day columns from CalendarDays, the totals from Calcカレンダ明細 on the work table.
class ScriptedCalendarView : public calendarslip::CalendarSlipView {
public:
    explicit ScriptedCalendarView(core::Context& ctx);

    calendarslip::CalendarSlip slip() const override { return m_slip; }
    void setSlip(const calendarslip::CalendarSlip& slip) override;
    void clearCalendar(bool propose) override;
    void setDays(const core::BillingPeriod& period) override;
    void setDayFontSize(int k, int points) override { fontSizes[k] = points; }
    void recomputeTotals() override;
    void setNumberRed(bool red) override { numberRed = red; }
    void showBusy(const QString& text) override { busy << text; }
    void hideBusy() override { busy << QStringLiteral("-"); }
    void focus(const QString& control) override { focused = control; }
    std::optional<qint64> readBackNumber() const override { return readBack; }
    void setReadBackNumber(std::optional<qint64> number) override { readBack = number; }

    // Test access to the boxes.
    calendarslip::CalendarSlip& boxes() { return m_slip; }
    // Puts a product into row `line` (1..5) with quantities on day columns (0-based).
    void putRow(int line, const QString& product, qint64 price,
                const QList<std::pair<int, QVariant>>& days, bool exempt = false);

    bool numberRed = false;
    QMap<int, int> fontSizes;
    QStringList busy;
    QString focused;
    std::optional<qint64> readBack;

private:
    core::Context& m_ctx;
    calendarslip::CalendarSlip m_slip;
};

}  // namespace rivo::test
