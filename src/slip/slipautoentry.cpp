/*
 * Passes a slip's customer, products and remark on to the masters. The customer and product
 * functions only convert the slip into records and return what the store call reports. The remark
 * has two paths: a silent count of a known remark, and a dialogue that asks first and reports the
 * result.
 */
#include "slip/slipautoentry.h"

#include "core/codelists/countupremark.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/postedproducts.h"
#include "masters/slipcustomerentry.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {

// Keeps a Null cell distinct from an empty text when the value becomes a variant.
QVariant nullableText(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const SalesSlip& slip, const BillTo& billTo) {
    std::optional<masters::SlipCustomerEntry> asFilled;
    if (const auto& filled = slip.customerAsFilled) {
        // The earlier block's billing target comes from its own boxes, not from billTo, so both
        // entries describe their own state.
        const BillTo filledTo = SalesSlip::billToOf(*filled);
        asFilled = masters::CustomerEntryOf(*filled, filledTo.name, filledTo.group,
                                            masters::PrintName::Kept);
    }
    return masters::StoreSlipCustomer(
        ctx, masters::CustomerEntryOf(slip, billTo.name, billTo.group, masters::PrintName::Kept),
        asFilled);
}

bool AutoEntry商品(core::Context& ctx, const SalesSlip& slip) {
    QList<masters::PostedProduct> products;
    for (const SlipLine& line : slip.lines) {
        // Tests whether a price is present, not its value: a price of 0 is passed on, an empty one
        // is not.
        if (!line.単価 || !line.isPosted()) continue;
        products.append({line.商品名, nullableText(line.単位), nullableText(line.商品区分),
                         line.単価, nullableText(line.ふりがな), line.非課税, line.クイック});
    }
    return masters::StorePostedProducts(ctx, products, masters::EmptyCells::Clear);
}

bool CountUp売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return true;
    // Only the first row of the remark counts, as a record-set walk would find it.
    return ctx.DataDb.exec(
        QStringLiteral("UPDATE \"売伝備考\" SET \"Cnt\" = \"Cnt\" + 1 WHERE rowid = (SELECT rowid "
                       "FROM \"売伝備考\" WHERE \"sname\" = ? ORDER BY rowid LIMIT 1)"),
        {slip.txt備考});
}

core::Told Entry売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return false;
    // Declining returns false before anything is written, the same result as an empty remark or a
    // failed write.
    if (!core::MsgEntry(ctx, QStringLiteral("確認"), QStringLiteral(" 売上伝票の備考")))
        return false;
    if (!core::CountUpRemark(ctx, slip.txt備考)) {
        core::ShowRegisterFailed(ctx);
        return false;
    }
    core::MsgEntry(ctx, QStringLiteral("完了"), QStringLiteral("売上伝票の備考 "));
    return true;
}

}  // namespace rivo::slip
