/*
 * Puts the customer's name and group into CurrentCustomer, looks the record up, and hands out the
 * found record or a blank one with just those two.
 */
#include "invoicing/invoicecustomer.h"

#include "core/context.h"

namespace rivo::invoicing {

void LoadInvoiceCustomer(core::Context& ctx, const QString& customer, const QString& group) {
    // The look-up takes its keys from CurrentCustomer.
    ctx.CurrentCustomer.名称 = customer;
    ctx.CurrentCustomer.グループ名 = group;
    core::LoadCustomer(ctx, core::CustomerKey::GroupAndName);
}

core::CustomerInfo PrintedCustomer(const core::Context& ctx) {
    if (ctx.CurrentCustomer.Found) return ctx.CurrentCustomer;
    core::CustomerInfo blank;
    blank.名称 = ctx.CurrentCustomer.名称;
    blank.グループ名 = ctx.CurrentCustomer.グループ名;
    return blank;
}

}  // namespace rivo::invoicing
