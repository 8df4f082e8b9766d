#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

// The calendar's customer name lists and the look-up of the customer typed.

// The quick customers without group (group the empty text, not Null) by reading; nullopt when
// there is none, so the list keeps what it offered before.
std::optional<QStringList> QuickUngroupedCustomerNames(core::Context& ctx);
// Every customer of one group, quick or not, by reading.
QStringList CalendarGroupCustomerNames(core::Context& ctx, const QString& group);
// Loads ctx.CurrentCustomer for exactly this name and group (an empty group finds only
// customers whose group is empty). True when found.
bool FindCalendarCustomer(core::Context& ctx, const QString& name, const QString& group);

}  // namespace rivo::calendar
