#pragma once

#include <QString>

#include "core/customerinfo.h"

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// Loads the customer of the list's customer and group boxes into CurrentCustomer, as every
// invoice button of the sales list does before its driver runs.
void LoadInvoiceCustomer(core::Context& ctx, const QString& customer, const QString& group);

// The customer an invoice prints: CurrentCustomer when its last look-up found it; otherwise
// only its name, with empty address, phone, honorific and print name, so a customer the master
// lacks never prints with an earlier customer's address.
core::CustomerInfo PrintedCustomer(const core::Context& ctx);

}  // namespace rivo::invoicing
