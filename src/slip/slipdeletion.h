#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SalesSlip;

enum class [[nodiscard]] DeleteOutcome{
    Deleted,
    NoNumber,        // the number box is empty: nothing asked, nothing done
    Cancelled,       // the operator answered No
    ReservedNumber,  // 0 or 9999999
    CalendarSlip,    // the number belongs to a slip of the sales calendar
    NotStored,       // no slip of that number is stored: nothing to delete
    Failed,          // rolled back; the ledger is as it was
};

// Deletes the slip whose number the slip shows, after asking: its ledger rows and header in
// one transaction, then the invoice-period tax rows and balances of every billing target
// the stored rows belonged to, from the stored date on (not from what the boxes show now).
// Shows the question, refusal, failure or completion message.
DeleteOutcome DeleteSlip(core::Context& ctx, const SalesSlip& slip);

}  // namespace rivo::slip
