#pragma once

#include <QString>

#include "lookup/common/postalsearch.h"
#include "lookup/common/productchoice.h"

namespace rivo::core {
class Context;
}

namespace rivo::lookup {

// A customer chosen in the customer lookup; an empty name means nothing was chosen. A
// customer without group has the empty text as group.
struct CustomerChoice {
    QString name;
    QString group;
};

// The dialogs a screen waits in for a choice: the customer lookup, the
// postal-address picker, the product lookup and the remark picker. Our dialogs in the program, a
// scripted chooser in tests.
class Lookups {
public:
    virtual ~Lookups() = default;
    // Nothing chosen also when the lookup cannot be created.
    virtual CustomerChoice lookupCustomer(core::Context& ctx) = 0;
    // An entry with an empty code means nothing was chosen.
    virtual PostalEntry pickPostalAddress(core::Context& ctx) = 0;
    // The product lookup for one product; nothing chosen when it cannot be created.
    virtual ProductChoice lookupProduct(core::Context& ctx) {
        (void)ctx;
        return {};
    }
    // A remark of the remark history; empty when nothing was chosen.
    virtual QString pickRemark(core::Context& ctx) {
        (void)ctx;
        return {};
    }
};

}  // namespace rivo::lookup
