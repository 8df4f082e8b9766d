#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// The customer names the slip's name list offers, and the look-up of the customer typed.

// The quick customers' names by reading; nullopt when no customer is marked quick, so the
// list keeps what it offered before.
std::optional<QStringList> QuickCustomerNames(core::Context& ctx);

// The names of the customers of one group by reading (empty when the group has none).
QStringList GroupCustomerNames(core::Context& ctx, const QString& group);

// Loads ctx.CurrentCustomer for the name typed: with a group shown, only that group's
// customer; without one, the first customer of that name in any group. True when found.
bool FindSlipCustomer(core::Context& ctx, const QString& name, const QString& group);

}  // namespace rivo::slip
