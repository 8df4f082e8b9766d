#pragma once

#include <QDate>

#include "core/taxrate.h"

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// The tax rate of the slip screen: the one rule of core::GetTaxRate, so a slip, the calendar
// and the lists tax a day alike.
core::TaxRate GetZeiPer(const core::Context& ctx, const QDate& date);

}  // namespace rivo::slip
