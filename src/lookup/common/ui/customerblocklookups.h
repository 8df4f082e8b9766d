#pragma once

namespace rivo::core {
class Context;
struct CustomerTabs;
}  // namespace rivo::core

namespace rivo::lookup {

class Lookups;

// The lookups and the postal code of the customer block the sales slip and the calendar share.

// The customer lookup: a chosen customer is loaded into the block as if its name were typed.
void LookUpBlockCustomer(core::Context& ctx, Lookups& lookups, const core::CustomerTabs& block);

// The billing-target lookup: only the billing name and group take the choice.
void LookUpBlockBillingTarget(core::Context& ctx, Lookups& lookups,
                              const core::CustomerTabs& block);

// The postal-address picker; without the dictionary file the operator is told so.
void PickBlockPostalAddress(core::Context& ctx, Lookups& lookups, const core::CustomerTabs& block);

// Leaving the postal code fills an empty first address line from the dictionary.
void FillBlockAddressFromPostalCode(core::Context& ctx, const core::CustomerTabs& block);

}  // namespace rivo::lookup
