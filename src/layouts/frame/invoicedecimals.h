#pragma once

#include <QString>
#include <optional>

#include "layouts/frame/splitlinedecimals.h"
#include "platform/types/money.h"

namespace rivo::layouts {

// The two ways the pre-printed invoice forms print the decimals of a line.
enum class InvoiceDecimalForm {
    // B640, B650: every line, whatever the decimal setting: "  " for a whole value, else the
    // fraction's digits in their shortest form ("5", "25", "05").
    Short,
    // B610 to B630: only the columns the decimal setting chooses, and only for a value that is
    // neither 0 nor empty: "00" for a whole value, else exactly two digits ("50", "25").
    TwoDigit,
};

// Quantity and unit price of one invoice line, split for printing. The whole parts keep the
// sign of a value above -1 as SplitLineDecimals does.
struct InvoiceLineDecimals {
    SplitValue quantity;
    SplitValue price;
};
InvoiceLineDecimals SplitInvoiceLine(const std::optional<Money>& quantity,
                                     const std::optional<Money>& price, InvoiceDecimalForm form,
                                     const QString& decimalUseSetting);

// The pages an invoice of `lines` lines needs at `linesPerPage` a page: at least 1, so an
// invoice without lines still counts its one page.
int InvoicePageCount(int lines, int linesPerPage);

}  // namespace rivo::layouts
