#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::widgets {
class ComboBox;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::lookup {

class Lookups;

// The boxes of a slip screen's customer block that its lookups and postal code fill; the
// sales slip and the calendar lay out the same block.
struct CustomerBlockBoxes {
    widgets::ComboBox* name = nullptr;
    widgets::ComboBox* group = nullptr;
    widgets::ComboBox* honorific = nullptr;
    widgets::TextBox* billingName = nullptr;
    widgets::TextBox* billingGroup = nullptr;
    widgets::TextBox* postalCode = nullptr;
    widgets::TextBox* address1 = nullptr;
};

// The customer lookup: a chosen customer is loaded into the block as if its name were typed.
void LookUpBlockCustomer(core::Context& ctx, Lookups& lookups, const CustomerBlockBoxes& block);

// The billing-target lookup: only the billing name and group take the choice.
void LookUpBlockBillingTarget(core::Context& ctx, Lookups& lookups,
                              const CustomerBlockBoxes& block);

// The postal-address picker; without the dictionary file the operator is told so.
void PickBlockPostalAddress(core::Context& ctx, Lookups& lookups, const CustomerBlockBoxes& block);

// Leaving the postal code fills an empty first address line from the dictionary.
void FillBlockAddressFromPostalCode(core::Context& ctx, const CustomerBlockBoxes& block);

}  // namespace rivo::lookup
