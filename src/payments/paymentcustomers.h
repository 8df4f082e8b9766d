#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::payments {

// The billing target of the customer (name, group) as its master row holds it; ("", "")
// when no customer of that name has that group (or the master cannot be read).
ledger::BillTo Seek顧客in入金伝票(core::Context& ctx, const QString& name, const QString& group);

// Whether the customer master holds a customer of that name and group.
[[nodiscard]] bool CustomerInMaster(core::Context& ctx, const QString& name, const QString& group);
// Whether it holds a customer of that name in any group.
[[nodiscard]] bool CustomerNameInMaster(core::Context& ctx, const QString& name);

// What the payment slip hands to the sales list and the payment list for the customer of a
// line: the customer, its group, the slip date (invalid for none) and that customer's closing
// day (0, the calendar month, when the master has no such customer).
void SetListHandover(core::Context& ctx, const QString& name, const QString& group,
                     const QDate& date);

// The quick customers' names by reading, for the payment list's customer box; nullopt when
// none is marked quick, so the box keeps what it held.
std::optional<QStringList> QuickCustomersOfList(core::Context& ctx);

}  // namespace rivo::payments
