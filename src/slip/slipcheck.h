#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SalesSlip;

// The box the operator must fill before registering, for the screen to focus.
// ReadAgain: nothing is missing, but the slip was read back before the data file was restored
// and the operator chose to read it again.
enum class MissingField { None, SlipNumber, Date, Customer, FirstLine, Totals, ReadAgain };

// The input check before registration: slip number, date, customer and the first line's
// product, in that order; the first line counts as missing where the posting would skip it
// (SlipLine::isPosted). At the first gap it shows its catalogue message and names the box.
// Without a gap, a number registration would refuse (NumberRefusal) names the number box,
// and a total beyond what an amount holds (SlipTotalBeyondLimit) is refused as Totals.
MissingField EntryCheck(core::Context& ctx, const SalesSlip& slip);

// A print or preview without registering: refused, naming the total, when the slip forms one
// beyond what an amount holds (its tax would reach paper as 0).
[[nodiscard]] bool PrintCheck(core::Context& ctx, const SalesSlip& slip);

}  // namespace rivo::slip
