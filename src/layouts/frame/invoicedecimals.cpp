/*
 * Splits an invoice line's quantity and price for printing and counts an invoice's pages. In the
 * two-digit form SplitLineDecimals still supplies the whole part, and twoDigit replaces just the
 * decimals.
 */
#include "layouts/frame/invoicedecimals.h"

namespace rivo::layouts {

namespace {

SplitValue twoDigit(const std::optional<Money>& value, bool chosen) {
    SplitValue out = SplitLineDecimals(value, false);
    if (!chosen || !value || value->isZero()) return out;
    // The remainder of a negative number is negative, so the sign goes first: -2.25 gives 25, and
    // 3.05 gives 5, padded to "05".
    const std::int64_t raw = value->raw() < 0 ? -value->raw() : value->raw();
    // Two digits of the fraction, cut rather than rounded, so .995 never becomes "100".
    const std::int64_t hundredths = (raw % Money::kScale) / (Money::kScale / 100);
    out.decimals = QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
    return out;
}

}  // namespace

InvoiceLineDecimals SplitInvoiceLine(const std::optional<Money>& quantity,
                                     const std::optional<Money>& price, InvoiceDecimalForm form,
                                     const QString& decimalUseSetting) {
    if (form == InvoiceDecimalForm::Short)
        return {SplitLineDecimals(quantity, true), SplitLineDecimals(price, true)};
    return {twoDigit(quantity, QuantityHasDecimals(decimalUseSetting)),
            twoDigit(price, PriceHasDecimals(decimalUseSetting))};
}

int InvoicePageCount(int lines, int linesPerPage) {
    if (lines <= 0 || linesPerPage <= 0) return 1;
    // Rounds up: at 20 lines a page, 20 lines give 39 / 20 = 1 and 21 give 40 / 20 = 2.
    return (lines + linesPerPage - 1) / linesPerPage;
}

}  // namespace rivo::layouts
