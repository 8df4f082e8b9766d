/*
 * Builds the totals above the sales list from sums gathered while the rows were read. HeaderOf
 * starts from GreyedOnly and fills in the boxes that apply, using a separate query where the
 * listed rows do not cover what sales and slips must count. CalcHeader does the whole job alone:
 * it normalises the view, decides the scope, reads the rows without a list writer and hands the
 * sums to HeaderOf.
 */
#include "ledgerlist/salesheader.h"

#include "core/context.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/saleslistrows.h"
#include "ledgerlist/saleslistwriter.h"
#include "ledgerlist/salessums.h"
#include "platform/db/rowreader.h"

namespace rivo::ledgerlist {

namespace {

struct SalesAndSlips {
    Money sales;
    qint64 slips = 0;
};

// Sales (of the product, when one is given) and slips (of every product) of the period's rows
// of `where`, apart from the list's pass. The slip count leaves out opening balances,
// invoice-period tax, payments and payment discounts, none of which is a slip of its own.
std::optional<SalesAndSlips> salesAndSlips(core::Context& ctx, const QString& where,
                                           QVariantList params, const SalesListView& view) {
    // Each amount is rounded to a whole ten-thousandth of a yen before summing, so the total is an
    // exact integer sum. Slips count once by number: three rows of slip 12 and one of slip 13 make
    // 2.
    const QString sql =
        QStringLiteral(
            "SELECT SUM(CASE WHEN \"伝票区分\" = 1 AND (? = '' OR \"商品名\" = ?) THEN "
            "CAST(ROUND(\"金額\" * 10000) AS INTEGER) END), COUNT(DISTINCT CASE WHEN NOT "
            "(\"伝票区分\" = 0 OR \"伝票区分\" = 15 OR \"伝票区分\" = 21 OR \"伝票区分\" = 23) "
            "THEN "
            "\"伝票番号\" END) FROM \"顧客元帳\" WHERE ") +
        where + QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    // Placeholders bind by position: the product twice, then those of `where`, then the period.
    // The product therefore goes in front of the given parameters.
    params.prepend(view.product);
    params.prepend(view.product);
    params << PeriodStartBound(*view.start) << PeriodEndBound(*view.end);
    db::RowReader q(ctx.DataDb, sql, params);
    if (!q.next() || !q.ok()) return std::nullopt;
    return SalesAndSlips{Money::fromRaw(q.int64(0)), q.int64(1)};
}

}  // namespace

HeaderTotals GreyedOnly(const SalesListView& view) {
    HeaderTotals t;
    t.greyed = view.customer.isEmpty() || !view.start || !view.end;
    return t;
}

HeaderTotals HeaderOf(core::Context& ctx, const SalesListView& view, SalesScope scope,
                      const PeriodSums& own, Money carry) {
    HeaderTotals t = GreyedOnly(view);
    if (!view.start || !view.end) return t;
    SalesAndSlips counted{own.sales, own.slips()};
    if (view.customer.isEmpty() || !view.product.isEmpty()) {
        const std::optional<SalesAndSlips> apart =
            view.customer.isEmpty()
                ? salesAndSlips(ctx, QStringLiteral("1"), {}, view)
                : salesAndSlips(ctx, ScopeCondition(scope), {view.customer, view.group}, view);
        if (!apart) return t;
        counted = *apart;
    }
    t.売上計 = counted.sales;
    t.伝票枚数 = counted.slips;
    // Tax, payments and balance are not split by product, so under a product filter their boxes
    // stay empty.
    if (!view.product.isEmpty()) return t;

    const bool billTo = scope == SalesScope::BillToScope;
    if (billTo) {
        t.繰越 = carry;
        t.入金額 = own.payments;
        t.入金値引 = own.discounts;
    }
    // Inner tax is already within the sales, so it shows in 税計 but enters neither 売上合計 nor 残高.
    const Money inner = ctx.settings.ShowTaxEquivalent ? own.innerTax : Money();
    t.税計 = own.outerTax + inner;
    t.売上合計 = counted.sales + own.outerTax;
    t.taxEquivalentCaption = own.outerTax.isZero() && !inner.isZero();
    // A carry-over of 5000, sales of 10000, outer tax of 1000, payments of 6000 and a discount of
    // 500 leave 9500. Outside BillToScope the box holds 0 and is not empty.
    t.残高 = billTo ? carry + counted.sales + own.outerTax - own.payments - own.discounts : Money();
    return t;
}

HeaderTotals CalcHeader(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    if (!view.start || !view.end) return GreyedOnly(view);
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const std::optional<ListedPass> pass =
        ReadListedRows(ctx.DataDb, QStringLiteral("\"顧客元帳\""), ListedRowsOf(view, scope),
                       ListShape{}, ctx.dateTexts, nullptr);
    if (!pass) return GreyedOnly(view);
    return HeaderOf(ctx, view, scope, pass->sums,
                    CarryOver(ctx, scope, view.customer, view.group, *view.start, *view.end));
}

}  // namespace rivo::ledgerlist
