/*
 * Checks and completes the period boxes of the invoice list, and moves the period on or back.
 * Chk請求条件 changes the period in place and returns the box that needs the operator's attention, or
 * None when the period is ready. Both entry points read the closing day through ClosingDayOf, and
 * a missing one counts as 0 in the period calculations.
 */
#include "invoicing/invoicelistperiod.h"

#include <cmath>

#include "core/billingperiod.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/stepperiod.h"

namespace rivo::invoicing {

// Fractions are cut downwards before the range check: "20.7" gives 20, "31.9" gives 31, while
// "-0.5" becomes -1 and is refused. Infinity and NaN parse as numbers, so they are ruled out
// before the cast to int.
std::optional<int> ClosingDayOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double whole = std::floor(value);
    if (whole < 0 || whole > 31) return std::nullopt;
    return int(whole);
}

namespace {

bool isBillingPeriod(const QDate& start, const QDate& end, int closingDay) {
    const core::BillingPeriod p = core::CalcBillingPeriod(start, closingDay);
    return p.start == start && p.end == end;
}

}  // namespace

InvoiceListBox Chk請求条件(core::Context& ctx, InvoiceListPeriod& period) {
    const bool hasClosingDay = !period.closingDay.trimmed().isEmpty();
    const std::optional<int> closingDay = ClosingDayOf(period.closingDay);
    if (hasClosingDay && !closingDay) {
        core::MsgInput(ctx, QStringLiteral("範囲外"), QStringLiteral("締日"));
        period.closingDay.clear();
        return InvoiceListBox::ClosingDay;
    }
    // Without a closing day just the empty boxes are filled; a date the operator entered stays.
    if (!closingDay) {
        const core::BillingPeriod month = core::CalcBillingPeriod(ctx.today(), 0);
        if (!period.start) period.start = month.start;
        if (!period.end) period.end = month.end;
    } else if (period.start || !period.end) {
        // Skipped when the end alone is filled in: that case goes on to the missing-start message.
        const QDate from = period.start.value_or(ctx.today());
        // A whole billing period shown already is the one wanted: a second read keeps it.
        if (!period.start || !period.end ||
            !isBillingPeriod(*period.start, *period.end, *closingDay)) {
            // The boxes get the period before the one holding the start. With closing day 20 and a
            // start of 10 May, the holding period is 21 April to 20 May, and 21 March to 20 April
            // is filled in. The check above stops a second call from stepping back once more.
            const core::BillingPeriod holding = core::CalcBillingPeriod(from, *closingDay);
            const core::BillingPeriod before =
                core::StepPeriod(holding.start, holding.end, *closingDay, -1);
            period.start = before.start;
            period.end = before.end;
        }
    }
    if (!period.start) {
        core::MsgInput(ctx, QStringLiteral("必須入力なし"), QStringLiteral("開始日付"));
        return InvoiceListBox::Start;
    }
    if (!period.end) {
        core::MsgInput(ctx, QStringLiteral("必須入力なし"), QStringLiteral("終了日付"));
        return InvoiceListBox::End;
    }
    return InvoiceListBox::None;
}

bool StepInvoiceListPeriod(InvoiceListPeriod& period, int direction) {
    if (!period.start || !period.end) return false;
    const core::BillingPeriod next = core::StepPeriod(
        *period.start, *period.end, ClosingDayOf(period.closingDay).value_or(0), direction);
    // Tested before either date is written, so a failed step leaves the period as it was.
    if (!next.start.isValid() || !next.end.isValid()) return false;
    period.start = next.start;
    period.end = next.end;
    return true;
}

}  // namespace rivo::invoicing
