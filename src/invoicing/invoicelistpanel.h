#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "invoicing/invoicereceiptstub.h"

namespace rivo::invoicing {

// What the invoice list's print runs read of the screen: the period boxes and the print-choice
// and receipt panels. The screen fills one from its controls; an empty box is nullopt.
struct InvoiceListPanel {
    std::optional<QDate> txt開始;
    std::optional<QDate> txt終了;
    QString cmb請求明細用紙;
    std::optional<qint64> nm印刷部数;
    std::optional<QDate> dt請求書印刷日;
    // The receipt panel Cn但書 (B650 only); the run puts each invoice's number into it.
    ReceiptStubInput receipt;
};

// The copies of one invoice or total invoice: the box's number, 1 when empty or 0.
inline qint64 CopiesOf(const InvoiceListPanel& p) {
    return p.nm印刷部数 && *p.nm印刷部数 != 0 ? *p.nm印刷部数 : 1;
}

}  // namespace rivo::invoicing
