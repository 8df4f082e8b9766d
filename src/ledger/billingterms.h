#pragma once

#include <QString>
#include <optional>

#include "core/roundamount.h"
#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// What a billing target's invoice-period tax follows besides its lines: one closing day for
// every customer billed to it, and the rounding its slips fall back on.
struct [[nodiscard]] BillingTerms {
    bool ok = false;  // the master was read; the step must not go on without it
    // The target's own 締日 (0 for Null, the month's end) where the target is a customer of the
    // master; its branches' slips and their boxes never cut its periods.
    std::optional<int> closingDay;
    // The target's own 税端数, else the settings', else "切り捨て": never empty.
    QString rounding;

    // The mode a slip's stored rounding text gives: its own where it holds one, else the
    // target's (an empty text never means "切り上げ").
    core::RoundingMode roundingOf(const QString& stated) const;

    [[nodiscard]] static BillingTerms read(core::Context& ctx, const BillTo& billTo);
};

}  // namespace rivo::ledger
