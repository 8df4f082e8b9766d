#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::core {
struct CompanySettings;
struct CustomerInfo;
}  // namespace rivo::core

namespace rivo::invoicing {

// The texts of a total-invoice slip, shared by the sales list's total invoice and the invoice
// list's. Lines end in CR LF.

// "〒" and the postal code when there is one, the first address always (an empty one leaves an
// empty line), the second when there is one, then "TEL " and the phone always; no fax.
QString TotalInvoiceCustomerBlock(const core::CustomerInfo& customer);

// Each part only when set: the postal line, the address, "TEL " with "  FAX " on one line, and
// the three bank lines, the last without a line break.
QString TotalInvoiceCompanyBlock(const core::CompanySettings& company);

// A date as the total invoice prints it: "yyyy/mm/dd" under "西暦", else "gggee年mm月dd日".
QString TotalInvoiceDate(const QDate& date, const QString& eraDisplaySetting);

// The period: the start (after "請求期間  " in the era style), then " ～ " and the end; Null
// (nullopt) when neither box holds a date.
std::optional<QString> TotalInvoicePeriod(const std::optional<QDate>& start,
                                          const std::optional<QDate>& end,
                                          const QString& eraDisplaySetting);

}  // namespace rivo::invoicing
