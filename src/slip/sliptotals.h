#pragma once

#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SalesSlip;

// Recomputes the three totals boxes (txt税抜計, txt税計, txt合計) from the posted lines, the
// ones registration writes, so the header and the tax row count exactly those lines. Tax is
// computed here only for "伝票" timing: "外税" adds it, "内税" takes it out of the lines;
// exempt lines count in the totals but not in the tax. With a zero total only txt税抜計
// ("0") is filled.
void Calc明細(const core::Context& ctx, SalesSlip& slip);

// The name of the first total of the posted lines beyond what an amount may hold (the sum,
// its taxable part, the boxes Calc明細 fills, the payment); nullopt when the slip may be
// registered. A taxable part past the limit would be taxed 0.
std::optional<QString> SlipTotalBeyondLimit(const core::Context& ctx, const SalesSlip& slip);

}  // namespace rivo::slip
