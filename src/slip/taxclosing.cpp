#include "slip/taxclosing.h"

#include "core/billingperiod.h"

namespace rivo::slip {

core::TaxRate GetZeiPer(const core::Context& ctx, const QDate& date) {
    return core::GetTaxRate(ctx, date);
}

QDate NextClosingDate(const QDate& date, int closingDay) {
    return core::CalcBillingPeriod(date, closingDay).end;
}

QString Get次回締日(const QDate& date, int closingDay) {
    const QDate closing = NextClosingDate(date, closingDay);
    return closing.isValid() ? closing.toString(QStringLiteral("yy/MM/dd")) : QString();
}

}  // namespace rivo::slip
