#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "invoicing/invoicereceiptstub.h"
#include "platform/types/money.h"

namespace rivo::invoicing {

// What the sales list's invoices read of the screen when a button is pressed: the list's
// customer, period and total boxes and its tax caption, and the invoice panel's choices. The
// screen fills one from its controls, tests build one directly; an empty box is nullopt.
struct SalesListOnScreen {
    QString cmb顧客名;
    QString cmbグループ名;
    std::optional<QDate> txt開始;
    std::optional<QDate> txt終了;
    std::optional<Money> txt繰越;
    std::optional<Money> txt売上計;
    std::optional<Money> txt税計;
    std::optional<Money> txt入金額;
    std::optional<Money> txt入金値引;
    std::optional<Money> txt残高;
    QString lbl消費税;

    QString cmb請求明細用紙;
    std::optional<qint64> nm印刷部数;
    std::optional<QDate> dt請求書印刷日;
    // The receipt frame Cn但書 (B650 only).
    ReceiptStubInput receipt;
};

}  // namespace rivo::invoicing
