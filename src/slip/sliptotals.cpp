/*
 * Computes the totals of a sales slip and checks them against the amount limit. Both entry points
 * start from postedSums, one pass over the lines that gives the whole sum and its taxable part.
 * Calc明細 writes the boxes of the slip it is given; SlipTotalBeyondLimit runs it on a copy, so the
 * caller's slip stays as it is.
 */
#include "slip/sliptotals.h"

#include "core/totallimit.h"
#include "slip/salesslip.h"
#include "slip/taxclosing.h"

namespace rivo::slip {

namespace {

struct LineSums {
    Money total;
    Money taxable;
};

LineSums postedSums(const SalesSlip& slip) {
    LineSums sums;
    for (const SlipLine& line : slip.lines) {
        // A line without an amount is skipped even when it is posted, so the dereferences below
        // have a value.
        if (!line.isPosted() || !line.金額) continue;
        sums.total += *line.金額;
        if (!line.非課税) sums.taxable += *line.金額;
    }
    return sums;
}

// Text that is empty or does not parse counts as zero.
Money boxMoney(const QString& text) { return Money::parse(text).value_or(Money()); }

}  // namespace

void Calc明細(const core::Context& ctx, SalesSlip& slip) {
    const auto [total, taxable] = postedSums(slip);
    slip.txt税抜計 = total.toPlainString();
    slip.txt税計 = QStringLiteral("");
    slip.txt合計 = QStringLiteral("");
    // No sum to tax, so the other two boxes stay empty. This also covers amounts that cancel out,
    // such as 500 and -500.
    if (total.isZero()) return;
    if (slip.cmb税処理 != QStringLiteral("伝票")) {
        slip.txt合計 = total.toPlainString();
        return;
    }
    const core::TaxRate rate = GetZeiPer(ctx, slip.txt日付);
    const core::RoundingMode mode = core::roundingModeFromText(slip.cmb税端数);
    if (slip.cmb税区分 == QStringLiteral("外税")) {
        const Money tax = rate.taxOn(taxable, mode);
        slip.txt税計 = tax.toPlainString();
        slip.txt合計 = (total + tax).toPlainString();
    } else if (slip.cmb税区分 == QStringLiteral("内税")) {
        const Money tax = rate.slipTaxIncludedIn(taxable, mode);
        slip.txt税計 = tax.toPlainString();
        // The lines already contain the tax: with a total of 1100 and a tax of 100, 税抜計 drops to
        // 1000 while 合計 stays 1100.
        slip.txt税抜計 = (total - tax).toPlainString();
        slip.txt合計 = total.toPlainString();
    } else {
        slip.txt合計 = total.toPlainString();
    }
}

std::optional<QString> SlipTotalBeyondLimit(const core::Context& ctx, const SalesSlip& slip) {
    // The boxes as this slip's lines give them, not as the screen last showed them.
    SalesSlip computed = slip;
    Calc明細(ctx, computed);
    const auto [total, taxable] = postedSums(slip);
    return core::TotalBeyondLimit({{QStringLiteral("税抜計"), total},
                                   {QStringLiteral("課税対象額"), taxable},
                                   {QStringLiteral("税抜計"), boxMoney(computed.txt税抜計)},
                                   {QStringLiteral("税"), boxMoney(computed.txt税計)},
                                   {QStringLiteral("税込合計"), boxMoney(computed.txt合計)},
                                   {QStringLiteral("入金"), boxMoney(slip.txt入金)}});
}

}  // namespace rivo::slip
