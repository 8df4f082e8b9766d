#pragma once

#include <QtGlobal>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SalesSlip;

enum class [[nodiscard]] RegisterOutcome{
    Registered,
    ReservedNumber,  // 0, 9999999 or no number: owned by opening balances and payment slips
    CalendarSlip,    // the number belongs to a slip of the sales calendar
    UnreadSlip,      // a stored slip the screen did not read back stands under the number
    TotalTooLarge,   // a total of the lines is beyond what an amount holds; nothing stored
    NoLine,          // no line to post ("商品未登録" shown): nothing written
    // The slip was read back before the data file was restored, and the operator chose to read
    // it again from what is stored now; nothing was written.
    ReadAgain,
    Failed,  // rolled back; the ledger is as it was
};

// Shows the refusal registration would give the slip's number (reserved, a calendar slip's, a
// stored slip the slip was not read back from) and returns it, so that nothing is printed under
// it; none when the number may be registered. A failed read is left to the registration to
// report.
[[nodiscard]] std::optional<RegisterOutcome> NumberRefusal(core::Context& ctx,
                                                           const SalesSlip& slip);

// Registers the slip in one transaction: masters from the slip, the old rows and header of
// the number removed, one row per posted line, the tax and payment rows, the header, the
// invoice-period tax rows and balances of every billing target the old and the new slip
// touch (the old slip's periods first, so the new slip decides a period they share), and the
// slip-number counter. Stops at the first failed statement; a failure leaves every table as it
// was. A stored slip is replaced only when the slip was read back from it (readBackNumber);
// once registered, the slip is the stored one of its number. Puts the current time into an
// empty txtTime. Shows the refusal, failure or completion message; the screen then clears
// itself.
// Precondition: EntryCheck found nothing missing; a slip whose first line posts nothing is
// still refused here, so that a header is never stored alone.
RegisterOutcome Entry売上伝票(core::Context& ctx, SalesSlip& slip);

// Every ledger row, and the header row, of a slip number. False when the statement failed.
[[nodiscard]] bool Del売上伝票(core::Context& ctx, qint64 slipNumber);
[[nodiscard]] bool Del顧客元帳ヘッダ(core::Context& ctx, qint64 slipNumber);

}  // namespace rivo::slip
