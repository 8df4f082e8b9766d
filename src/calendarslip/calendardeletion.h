#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::calendarslip {

class CalendarSlipView;

enum class [[nodiscard]] CalendarDeleteOutcome{
    Deleted,
    NoNumber,   // the number box is empty: nothing asked, nothing done
    Refused,    // 0, 9999999, not a number, or a sales slip's number
    Cancelled,  // the operator answered No
    Failed,     // rolled back; the ledger is as it was
};

// DeleteCalDen: after asking, removes every ledger row and the header of the number in one
// transaction and brings the invoice-period tax rows and balances of every billing target
// the stored rows belonged to up to date, from their stored dates (not from what the screen
// shows). Clearing the screen afterwards is the screen's.
CalendarDeleteOutcome DeleteCalDen(core::Context& ctx, CalendarSlipView& view);

}  // namespace rivo::calendarslip
