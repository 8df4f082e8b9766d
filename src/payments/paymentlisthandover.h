#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::payments {

// What the payment list takes from the screen that opened it, and hands to the slip screen
// it opens for a listed row.

struct PaymentListHandover {
    QString customer;
    QString group;
    std::optional<QDate> start;
    std::optional<QDate> end;
};

// The waiting hand-over, taken once: nullopt when no customer was handed over. The period is
// the billing period that holds HandoverDate for HandoverClosingDay, or HandoverPeriod when
// no date was handed over. The customer, group and date are set back; the closing day and
// period stay for the other lists.
std::optional<PaymentListHandover> TakePaymentListHandover(core::Context& ctx);

enum class SlipScreen { None, SalesSlip, CalendarSlip, PaymentSlip };

// Sets the hand-over values for the slip behind a listed row (its 伝票区分 text, 伝票番号 and
// 日付) and says which screen shows it: a slip payment its sales or calendar slip, by the
// stored header's origin; a payment or discount the payment slip of its date.
SlipScreen HandOverListRow(core::Context& ctx, const QString& kind, const QVariant& slipNo,
                           const QVariant& date);

}  // namespace rivo::payments
