#pragma once

#include <QDate>
#include <QString>

namespace rivo::core {

// The billing period that holds a date for a customer's closing day (`締日`).
//
// One rule everywhere (lists, invoices, the invoice-period tax row): closing day 0 or 31 (or
// anything outside 1..30) closes at the end of each month; 1..30 closes on that day, or on the
// last day of a month that is shorter. A period runs from the day after the previous month's
// closing date to the next closing date on or after the date, so every date lies in exactly
// one period also for closing days 28-30 around February and 30-day months.
struct BillingPeriod {
    QDate start;
    QDate end;
};

// The closing date of a month for a closing day.
QDate ClosingDateOf(int year, int month, int closingDay);

// Invalid dates give an empty (invalid) period.
BillingPeriod CalcBillingPeriod(const QDate& date, int closingDay);

// Text form for the date boxes: rewrites `date` as "yyyy/mm/dd" and sets `start` and `end`.
// An empty or unreadable date changes nothing. `start` may be the same variable as `date`.
void CalcBillingPeriod(QString& date, QString& start, QString& end, int closingDay);

}  // namespace rivo::core
