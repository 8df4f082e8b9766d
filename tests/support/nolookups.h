#pragma once

#include "lookup/common/lookups.h"

namespace rivo::test {

// The lookups of a screen whose test opens none: nothing is ever chosen.
class NoLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
};

}  // namespace rivo::test
