#include "ledgerlist/salesheader.h"

#include "core/context.h"
#include "core/taxrate.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/salesscope.h"
#include "platform/db/rowreader.h"

namespace rivo::ledgerlist {

namespace {

struct Sums {
    Money sales, outerTax, innerTaxRows, invoiceInnerSales, payments, discounts;
    qint64 slips = 0;
};

// Amounts summed as whole ten-thousandths, so the totals stay exact money.
QString raw(const char* field) {
    return QStringLiteral("CAST(ROUND(\"%1\" * 10000) AS INTEGER)").arg(QString::fromUtf8(field));
}

// One pass over the period's rows of `where`. Kinds are compared one by one: SQLite builds a
// table for each IN list and looks every row up in it. Outer tax is what the walk adds: kind 5
// "外税" and kind 15 "外税" or "混在" (whose 金額 holds the outer part). The slip count leaves out
// opening balances, invoice-period tax, payments and payment discounts, none of which is a
// slip of its own.
std::optional<Sums> sumPeriod(core::Context& ctx, const QString& where, QVariantList params,
                              const SalesListView& view) {
    const QString sql =
        QStringLiteral(
            "SELECT SUM(CASE WHEN \"伝票区分\" = 1 AND (? = '' OR \"商品名\" = ?) THEN ") +
        raw("金額") +
        QStringLiteral(
            " END), COUNT(DISTINCT CASE WHEN NOT (\"伝票区分\" = 0 OR \"伝票区分\" = 15 OR "
            "\"伝票区分\" = 21 OR \"伝票区分\" = 23) "
            "THEN \"伝票番号\" END), SUM(CASE WHEN (\"伝票区分\" = 5 AND \"税区分\" = "
            "'外税') OR (\"伝票区分\" = 15 AND (\"税区分\" = '外税' OR \"税区分\" = '混在')) "
            "THEN ") +
        raw("金額") +
        QStringLiteral(
            " END), SUM(CASE WHEN (\"伝票区分\" = 6 OR \"伝票区分\" = 15) AND \"税区分\" = '内税' "
            "THEN ") +
        raw("金額") +
        QStringLiteral(
            " END), SUM(CASE WHEN \"伝票区分\" = 1 AND \"税区分\" = '内税' AND "
            "\"税処理\" = '請求書' THEN ") +
        raw("金額") +
        QStringLiteral(" END), SUM(CASE WHEN (\"伝票区分\" = 7 OR \"伝票区分\" = 21) THEN ") +
        raw("入金額") + QStringLiteral(" END), SUM(CASE WHEN \"伝票区分\" = 23 THEN ") +
        raw("入金額") + QStringLiteral(" END) FROM \"顧客元帳\" WHERE ") + where +
        QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    params.prepend(view.product);
    params.prepend(view.product);
    params << PeriodStartBound(*view.start) << PeriodEndBound(*view.end);
    db::RowReader q(ctx.DataDb, sql, params);
    if (!q.next()) return std::nullopt;
    const auto money = [&q](int i) { return Money::fromRaw(q.value(i).toLongLong()); };
    Sums s;
    s.sales = money(0);
    s.slips = q.value(1).toLongLong();
    s.outerTax = money(2);
    s.innerTaxRows = money(3);
    s.invoiceInnerSales = money(4);
    s.payments = money(5);
    s.discounts = money(6);
    return s;
}

}  // namespace

HeaderTotals CalcHeader(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    HeaderTotals t;
    t.greyed = view.customer.isEmpty() || !view.start || !view.end;
    if (!view.start || !view.end) return t;
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const std::optional<Sums> own =
        sumPeriod(ctx, ScopeCondition(scope), {view.customer, view.group}, view);
    if (!own) return t;
    // Without a customer, sales and slips cover every customer of the period.
    const std::optional<Sums> all =
        view.customer.isEmpty() ? sumPeriod(ctx, QStringLiteral("1"), {}, view) : own;
    if (!all) return t;
    t.売上計 = all->sales;
    t.伝票枚数 = all->slips;
    if (!view.product.isEmpty()) return t;

    const bool billTo = scope == SalesScope::BillToScope;
    if (billTo) {
        t.繰越 = CarryOver(ctx, scope, view.customer, view.group, *view.start, *view.end);
        t.入金額 = own->payments;
        t.入金値引 = own->discounts;
    }
    Money inner;
    if (ctx.settings.ShowTaxEquivalent) {
        inner = own->innerTaxRows;
        if (!own->invoiceInnerSales.isZero())
            inner += core::GetTaxRate(ctx, *view.start)
                         .taxIncludedIn(own->invoiceInnerSales,
                                        core::roundingModeFromText(ctx.CurrentCustomer.税端数));
    }
    t.税計 = own->outerTax + inner;
    t.売上合計 = *t.売上計 + own->outerTax;
    t.taxEquivalentCaption = own->outerTax.isZero() && !inner.isZero();
    t.残高 = billTo ? *t.繰越 + *t.売上計 + own->outerTax - *t.入金額 - *t.入金値引 : Money();
    return t;
}

}  // namespace rivo::ledgerlist
