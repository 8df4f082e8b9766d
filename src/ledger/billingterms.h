#pragma once

#include "core/roundamount.h"
#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// What a billing target's invoice-period tax follows besides its lines: one closing day and one
// rounding for every customer billed to it, whichever slip touched the period last.
struct [[nodiscard]] BillingTerms {
    bool ok = false;  // the master was read; the step must not go on without it
    // The target's own 締日 (0 for Null, the month's end); the month's end for a target in no
    // master. Its branches' slips and their boxes never cut its periods.
    int closingDay = 0;
    // The target's own 税端数, else the settings', else 切り捨て.
    core::RoundingMode rounding = core::RoundingMode::Down;

    [[nodiscard]] static BillingTerms read(core::Context& ctx, const BillTo& billTo);
};

}  // namespace rivo::ledger
