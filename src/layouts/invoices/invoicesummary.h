#pragma once

#include <QString>

namespace rivo::report {
class Report;
}

namespace rivo::layouts {

struct InvoicePrintHeader;

// The summary boxes of an invoice header by their names on one form. `carried` is empty on a
// form without a carried-forward box.
struct SummaryFields {
    QString previous = QStringLiteral("txt前回請求");
    QString payment = QStringLiteral("txt入金計");
    QString discount = QStringLiteral("txt入金値引");
    QString carried = QStringLiteral("txt繰越");
    QString sales = QStringLiteral("txt売上計");
    QString tax = QStringLiteral("txt税計");
    QString billed = QStringLiteral("txt合計金額");
    QString discountLabel = QStringLiteral("lbl入金値引");
};

// What the discount box and its caption show on the pages after the first.
enum class LaterDiscount {
    MaskWhenSet,  // the mask and the caption with a discount, else empty and hidden
    AsPageOne,    // as page 1 left them
    MaskAlways,   // the mask in the box; the caption as page 1 left it
};

// How a form covers its amounts on the pages after the first (MaskPageTotals of invoices).
struct SummaryMasks {
    QString amounts = QStringLiteral("******");
    QString tax = QStringLiteral("******");
    LaterDiscount discount = LaterDiscount::MaskWhenSet;
};

// Page 1: every amount as "##,###,###,##0"; the carried-forward amount is worked out here as
// previous billing less payments and payment discount; the discount and its caption only
// with a discount. The amount billed is the driver's, never added up.
void ShowSummary(report::Report& layout, const SummaryFields& fields,
                 const InvoicePrintHeader& header);
// Every later page.
void MaskSummary(report::Report& layout, const SummaryFields& fields, const SummaryMasks& masks,
                 const InvoicePrintHeader& header);

}  // namespace rivo::layouts
