#include "slip/sliptotals.h"

#include "slip/salesslip.h"
#include "slip/taxclosing.h"

namespace rivo::slip {

void Calc明細(const core::Context& ctx, SalesSlip& slip) {
    Money total;
    Money taxable;
    for (const SlipLine& line : slip.lines) {
        if (!line.isPosted() || !line.金額) continue;
        total += *line.金額;
        if (!line.非課税) taxable += *line.金額;
    }
    slip.txt税抜計 = total.toPlainString();
    slip.txt税計 = QStringLiteral("");
    slip.txt合計 = QStringLiteral("");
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
        slip.txt税抜計 = (total - tax).toPlainString();
        slip.txt合計 = total.toPlainString();
    } else {
        slip.txt合計 = total.toPlainString();
    }
}

}  // namespace rivo::slip
