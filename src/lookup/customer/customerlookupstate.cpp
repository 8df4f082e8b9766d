/*
 * Provides the single lookup record, built on first use, and resets its choice.
 */
#include "lookup/customer/customerlookupstate.h"

namespace rivo::lookup {

void CustomerLookupState::clearChoice() {
    顧客名 = QStringLiteral("");
    グループ名 = com::Variant::null();
}

CustomerLookupState& customerLookupState() {
    static CustomerLookupState state;
    return state;
}

}  // namespace rivo::lookup
