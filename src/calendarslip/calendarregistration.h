#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::calendarslip {

class CalendarSlipView;

// The refusal of a number that is not a calendar slip's to take.
inline constexpr char16_t kNumberRefusalText[] =
    u"この伝票番号使用できません。他の番号に変えてください";

enum class [[nodiscard]] CalendarRegisterOutcome{
    Registered,
    Refused,  // 0, 9999999, no number, a sales slip's number, a slip not read back, an amount
              // beyond the limit, no row to write ("登録商品データがありません。"): no write
    Failed,  // rolled back: ledger, header, masters and counter are as they were
};

// The required boxes: slip number, issue date, customer name. Reports the first one missing
// ("入力必須項目が空白です。") and puts the focus on it. A number that registration would refuse
// is refused here, before anything is printed, with the focus on the number box. A slip that
// would write no ledger row (no quantity on a shown day and no payment) is refused with
// "登録商品データがありません。". One that would form an amount beyond what an amount holds is
// refused naming that amount.
[[nodiscard]] bool EntryCheck(core::Context& ctx, CalendarSlipView& view);

// A print or preview without registering: refused, naming the amount, when the slip forms one
// beyond what an amount holds (its tax would print as 0), or when the rows cannot be read.
[[nodiscard]] bool PrintCheck(core::Context& ctx, CalendarSlipView& view);

// Registers the calendar slip the view shows in one transaction: masters, the old slip of the
// number removed (only one the view read back), a sales row per product and posted day, the
// per-day tax rows, the payment row, the header, then the invoice-period tax rows and balances of
// every billing target the old and the new rows touch (the old ones first), and the slip-number
// counter. Stops at the first statement that fails. Shows the refusal, failure or completion
// message; clearing the screen afterwards is the screen's. Precondition: EntryCheck found nothing
// missing.
CalendarRegisterOutcome Entry売伝カレンダ(core::Context& ctx, CalendarSlipView& view);

}  // namespace rivo::calendarslip
