/*
 * Passes customers, periods and slips between screens through the context's shared handover
 * record. TakePaymentListHandover turns a waiting customer into the list's filter; HandOverListRow
 * stores a list row's slip number or payment date and names the screen to open for it.
 */
#include "payments/paymentlisthandover.h"

#include <utility>

#include "core/billingperiod.h"
#include "core/context.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

namespace {

std::optional<QDate> dateOrNone(const QDate& d) {
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

std::optional<PaymentListHandover> TakePaymentListHandover(core::Context& ctx) {
    core::Handover& h = ctx.handover;
    if (h.HandoverCustomer.isEmpty()) return std::nullopt;
    PaymentListHandover in;
    // Taking the customer empties the field, so a second call without a new handover returns
    // nullopt.
    in.customer = std::exchange(h.HandoverCustomer, QString());
    // The group goes with the customer: a grouped billing target is listed under its own
    // group, not the one the box showed before.
    in.group = std::exchange(h.HandoverGroup, QString());
    if (in.group.isNull()) in.group = QStringLiteral("");
    const QDate date = std::exchange(h.HandoverDate, QDate());
    if (date.isValid()) {
        // With closing day 0 the period is the calendar month: 10 May gives 1 to 31 May.
        const core::BillingPeriod p = core::CalcBillingPeriod(date, h.HandoverClosingDay);
        in.start = p.start;
        in.end = p.end;
    } else {
        // Without a date the period fields count; they are read but not cleared, and an invalid
        // end stays open.
        in.start = dateOrNone(h.HandoverPeriodStart);
        in.end = dateOrNone(h.HandoverPeriodEnd);
    }
    return in;
}

SlipScreen HandOverListRow(core::Context& ctx, const QString& kind, const QVariant& slipNo,
                           const QVariant& date) {
    core::Handover& h = ctx.handover;
    if (kind == QStringLiteral("売上伝票")) {
        h.HandoverSlipNo = slipNo.isValid() ? slipNo.toString() : QString();
        // The slip number and the payment date exclude each other, so setting one clears the
        // other.
        h.HandoverPayDate = QDate();
        const std::optional<QVariant> origin = ctx.DataDb.scalar(
            QStringLiteral("SELECT \"入力伝票\" FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ? "
                           "ORDER BY rowid LIMIT 1"),
            {slipNo});
        // Without a header row the slip opens as a sales slip.
        return origin && origin->toString() == QStringLiteral("C") ? SlipScreen::CalendarSlip
                                                                   : SlipScreen::SalesSlip;
    }
    if (kind == QStringLiteral("入金伝票")) {
        const std::optional<QDate> day = fromDbDate(date);
        if (!day) return SlipScreen::None;
        h.HandoverSlipNo = QString();
        h.HandoverPayDate = *day;
        return SlipScreen::PaymentSlip;
    }
    return SlipScreen::None;
}

}  // namespace rivo::payments
