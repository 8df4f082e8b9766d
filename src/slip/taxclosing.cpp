/*
 * Passes the slip screen's rate lookup straight on to core::GetTaxRate.
 */
#include "slip/taxclosing.h"

namespace rivo::slip {

core::TaxRate GetZeiPer(const core::Context& ctx, const QDate& date) {
    return core::GetTaxRate(ctx, date);
}

}  // namespace rivo::slip
