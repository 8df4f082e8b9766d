#pragma once

#include <QDate>
#include <QString>

#include "core/taxrate.h"

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// The tax rate of the slip screen: the one rule of core::GetTaxRate, so a slip, the calendar
// and the lists tax a day alike.
core::TaxRate GetZeiPer(const core::Context& ctx, const QDate& date);

// The closing date on or after `date` for a closing day, by the billing-period rule of
// core::CalcBillingPeriod; invalid for an invalid date.
QDate NextClosingDate(const QDate& date, int closingDay);
// The same as "yy/mm/dd"; empty for an invalid date.
QString Get次回締日(const QDate& date, int closingDay);

}  // namespace rivo::slip
