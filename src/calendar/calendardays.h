#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <array>

#include "core/billingperiod.h"

namespace rivo::layouts {
struct CalendarHeadings;
}

namespace rivo::calendar {

// The 31 day columns of one period: column k shows the k-th day from the start, so the shown
// columns are exactly the real days of the period and a column past its end is hidden.
class CalendarDays {
public:
    static constexpr int kColumns = 31;
    static constexpr int kColumnTwips = 280;
    static constexpr int kFullGridTwips = 12040;

    CalendarDays() = default;
    // Periods longer than 31 days show their first 31.
    explicit CalendarDays(const core::BillingPeriod& period);

    const core::BillingPeriod& period() const { return m_period; }
    [[nodiscard]] bool shown(int k) const { return m_dates[k].isValid(); }
    // Invalid for a hidden column.
    QDate date(int k) const { return m_dates[k]; }
    // "yyyy/mm/dd", or empty for a hidden column: the posting dates each row by it.
    QString dateText(int k) const;
    // The day and its weekday letter ("21日"); empty for a hidden column.
    QString heading(int k) const;
    QString dayText(int k) const;
    QString weekdayText(int k) const;
    // Sunday red, Saturday blue, other days black.
    QColor color(int k) const;
    int hiddenCount() const;
    int gridWidthTwips() const { return kFullGridTwips - kColumnTwips * hiddenCount(); }
    // The day numbers and weekday letters the calendar slip prints over its columns.
    void fillHeadings(layouts::CalendarHeadings& headings) const;

private:
    core::BillingPeriod m_period;
    std::array<QDate, kColumns> m_dates{};
};

// The weekday letter of a date, from "日月火水木金土".
QString WeekdayLetter(const QDate& date);

}  // namespace rivo::calendar
