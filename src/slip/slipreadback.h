#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::slip {

struct SalesSlip;

enum class [[nodiscard]] ReadOutcome{
    Read,
    NotFound,      // no header of that number: the slip stays as it was
    CalendarSlip,  // a calendar slip's number: nothing is filled; the screen marks it red
    Failed,        // the header or the rows could not be read: what was filled is not the slip
};

// Restores the header of the slip numbered in txt伝票番号 into the slip's boxes; a box whose
// field is Null keeps its value, except the tax settings (company defaults), 印刷名称, 敬称
// and 領収証番号 (emptied), クイック (cleared) and 入金日 (emptied).
ReadOutcome Read売上伝票ヘッダ(core::Context& ctx, SalesSlip& slip);

// Reads the whole slip back onto a cleared slip: header, the date and time of its first
// row, the lines in line order, the payment and the tax, then recomputes the totals,
// loads the customer into CurrentCustomer, empties HandoverSlipNo and marks the slip as the
// stored one of its number (readBackNumber).
ReadOutcome Read売上伝票(core::Context& ctx, SalesSlip& slip);

}  // namespace rivo::slip
