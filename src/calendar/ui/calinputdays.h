#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

#include "calendar/calendardays.h"

class QDate;

namespace rivo::core {
class Context;
struct BillingPeriod;
}  // namespace rivo::core

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The calendar's period and its day columns: the period boxes with the month steps, the
// closing day that derives the period, the day headings of the grid, and the switch between
// the price and the quantity column.
class CalInputDays : public QObject {
    Q_OBJECT
public:
    CalInputDays(CalInput& screen, core::Context& ctx);

    const CalendarDays& days() const { return m_days; }
    // Sets the grid's columns back to a full month with the price column shown.
    void resetColumns();
    // Lays the day columns out for a period and sets the period boxes to it.
    void showPeriod(const core::BillingPeriod& period);
    // The period a closing day gives for a reference date (SetDays with a derived period).
    void SetDays(std::optional<int> closingDay, const QDate& referenceDate);
    // The closing day box as a whole number; none when it is empty.
    std::optional<int> closingDay() const;
    QStringList dayCaptions() const;
    void setDayFontSize(int k, int points);

    void cmdMonBef_Click() { stepPeriod(-1); }
    void cmdMonNext_Click() { stepPeriod(1); }
    void cmdカラム表示_Click();

private:
    void stepPeriod(int direction);
    void startLeft();
    void closingDayLeft();
    // Empties the rows before the period changes under them.
    void clearRows();

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
    CalendarDays m_days;
};

}  // namespace rivo::calendar
