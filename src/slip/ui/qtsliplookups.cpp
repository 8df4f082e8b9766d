#include "slip/ui/qtsliplookups.h"

#include "core/context.h"
#include "slip/ui/postalpickerdialog.h"

namespace rivo::slip {

CustomerChoice QtSlipLookups::lookupCustomer(core::Context&) {
    // The customer-lookup library is not part of this build yet: nothing can be chosen.
    return {};
}

PostalEntry QtSlipLookups::pickPostalAddress(core::Context& ctx) {
    PostalPickerDialog picker(ctx.paths.PostalDbPath, m_owner);
    if (picker.exec() != QDialog::Accepted) return {};
    return picker.chosen();
}

}  // namespace rivo::slip
