/*
 * Completes the view's period in place from today's billing period, then reports the first date
 * still missing. Start is tested before end, so when both are missing only the start is named and
 * gets the focus.
 */
#include "ledgerlist/saleslistcheck.h"

#include "core/billingperiod.h"
#include "core/context.h"
#include "core/messages/showmsg.h"

namespace rivo::ledgerlist {

PeriodCheck chk売上一覧(core::Context& ctx, SalesListView& view) {
    const core::BillingPeriod current = core::CalcBillingPeriod(ctx.today(), view.closingDay);
    // An invalid computed date is not stored, which leaves the box empty for the checks below.
    if (!view.start && current.start.isValid()) view.start = current.start;
    if (!view.end && current.end.isValid()) view.end = current.end;
    if (!view.start) {
        core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("必須入力なし"),
                      QStringLiteral("開始日付"));
        return {false, PeriodBox::Start};
    }
    if (!view.end) {
        core::ShowMsg(ctx, QStringLiteral("入力"), QStringLiteral("必須入力なし"),
                      QStringLiteral("終了日付"));
        return {false, PeriodBox::End};
    }
    return {true, PeriodBox::None};
}

}  // namespace rivo::ledgerlist
