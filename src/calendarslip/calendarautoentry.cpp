/*
 * Builds customer and product master entries from a calendar slip and its rows, and hands them to
 * the masters' store functions, whose result is returned unchanged. The two functions share no
 * state and do not depend on each other's order.
 */
#include "calendarslip/calendarautoentry.h"

#include "calendarslip/calendarslip.h"
#include "core/context.h"
#include "masters/postedproducts.h"
#include "masters/slipcustomerentry.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

// A zero counts as filled, because its text is "0" and not empty.
bool filled(const QVariant& v) { return v.isValid() && !v.toString().isEmpty(); }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const CalendarSlip& slip) {
    const ledger::BillTo billTo = slip.billTo();
    masters::SlipCustomerEntry e =
        masters::CustomerEntryOf(slip, billTo.name, billTo.group, masters::PrintName::FromBox);
    // Only the calendar has the quantity box a new customer's standard quantity comes from.
    e.標準数量 = Money::parse(slip.num指定数量);
    // Built the same way as the current entry so the two are comparable; it stays unset when the
    // slip carries no filled-in customer.
    std::optional<masters::SlipCustomerEntry> asFilled;
    if (const auto& filled = slip.customerAsFilled) {
        const ledger::BillTo filledTo = CalendarSlip::billToOf(*filled);
        asFilled = masters::CustomerEntryOf(*filled, filledTo.name, filledTo.group,
                                            masters::PrintName::FromBox);
    }
    return masters::StoreSlipCustomer(ctx, e, asFilled);
}

bool AutoEntry商品(core::Context& ctx, const QList<calendar::CalendarRow>& rows) {
    using namespace calendar;
    // The rows refresh unit, class and price only; the reading stays the master's.
    QList<masters::PostedProduct> products;
    for (const CalendarRow& row : rows) {
        const QVariant price = row.value(kPos単価);
        // Rows with neither price nor quantity are skipped. A row with quantity 5 and no price is
        // still passed on with its price unset, while a filled price that cannot be converted
        // becomes zero.
        if (!filled(price) && !filled(row.value(kPos数量計))) continue;
        products.append(
            {row.value(kPos商品名).toString(), row.value(kPos単位), row.value(kPos商品区分),
             filled(price) ? Money::fromVariant(price).value_or(Money()) : std::optional<Money>(),
             QVariant(), row.value(kPos非課税).toBool(), row.value(kPosクイック).toBool()});
    }
    return masters::StorePostedProducts(ctx, products, masters::EmptyCells::Keep);
}

}  // namespace rivo::calendarslip
