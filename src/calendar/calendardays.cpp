/*
 * Lays a billing period out over 31 day columns and gives each column its texts and colour. The
 * constructor stores one date per real day, and a column without a valid date counts as hidden,
 * which the other methods build on. The grid width and the slip's printed headings follow from the
 * same dates.
 */
#include "calendar/calendardays.h"

#include "layouts/frame/printheaders.h"

namespace rivo::calendar {

namespace {
const QString kWeekdays = QStringLiteral("日月火水木金土");
}

QString WeekdayLetter(const QDate& date) {
    if (!date.isValid()) return {};
    // Sunday's 7 becomes 0 and picks 日, while Saturday's 6 picks 土.
    return kWeekdays.mid(date.dayOfWeek() % 7, 1);  // Qt counts Monday 1 .. Sunday 7
}

CalendarDays::CalendarDays(const core::BillingPeriod& period) : m_period(period) {
    // An invalid start or end leaves all columns hidden.
    if (!period.start.isValid() || !period.end.isValid()) return;
    for (int k = 0; k < kColumns; ++k) {
        const QDate day = period.start.addDays(k);
        // For 2023-02-21 to 2023-03-20 the last date lands in column 27; columns 28 to 30 stay
        // hidden, and the grid is 3 * 280 twips narrower.
        if (day > period.end) break;
        m_dates[k] = day;
    }
}

QString CalendarDays::dateText(int k) const {
    return shown(k) ? m_dates[k].toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

QString CalendarDays::dayText(int k) const {
    return shown(k) ? QString::number(m_dates[k].day()) : QString();
}

// Needs no check for a hidden column, as WeekdayLetter returns an empty text for an invalid date.
QString CalendarDays::weekdayText(int k) const { return WeekdayLetter(m_dates[k]); }

QString CalendarDays::heading(int k) const { return dayText(k) + weekdayText(k); }

QColor CalendarDays::color(int k) const {
    if (!shown(k)) return QColor(0, 0, 0);
    switch (m_dates[k].dayOfWeek()) {
        case 7:
            return QColor(192, 0, 0);
        case 6:
            return QColor(0, 0, 192);
        default:
            return QColor(0, 0, 0);
    }
}

int CalendarDays::hiddenCount() const {
    int hidden = 0;
    for (int k = 0; k < kColumns; ++k) hidden += shown(k) ? 0 : 1;
    return hidden;
}

void CalendarDays::fillHeadings(layouts::CalendarHeadings& headings) const {
    for (int k = 0; k < kColumns; ++k) {
        headings.CalendarDayTexts[k] = dayText(k);
        headings.CalendarWeekdayTexts[k] = weekdayText(k);
    }
    // The heading arrays have a place after the 31st column; it is emptied so no earlier text is
    // printed there.
    headings.CalendarDayTexts[kColumns].clear();
    headings.CalendarWeekdayTexts[kColumns].clear();
}

}  // namespace rivo::calendar
