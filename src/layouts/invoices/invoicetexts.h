#pragma once

#include <QDate>
#include <QString>

#include "platform/types/money.h"

namespace rivo::layouts {

struct InvoicePrintHeader;

// The texts of an invoice header that the invoice forms share.

// How a form lays out the customer's postal code and address lines.
enum class CustomerLines {
    // "〒" and the code, then a line break and each address that is not empty (B610, B620).
    Compact,
    // Compact, then a line break and "TEL " with " FAX " on the same line, or "FAX " alone (B630).
    CompactWithPhone,
    // Always three lines: the postal line (empty without a code) and both addresses (B640, B650).
    ThreeLines,
    // Each part that is not empty followed by a line break (the blank-A4 invoice).
    EachEnded,
};
QString InvoiceCustomerInfo(const InvoicePrintHeader& header, CustomerLines style);

// The customer name line: the name, one blank and the honorific. With `printName` a print name
// replaces the name and the blank comes only with an honorific (B610); without it the blank
// always stands (B620 to B650).
QString InvoiceCustomerName(const InvoicePrintHeader& header, bool printName);

// A date of an invoice header: "yyyy年mm月dd日", or "gggee年mm月dd日" unless the setting is "西暦".
// A text that reads as no date comes back unchanged.
QString InvoiceDateText(const QVariant& date, const QString& eraDisplaySetting);
// "[発行日]  " and the issue date; "" without one.
QString IssueDateLine(const QDate& issueDate, const QString& eraDisplaySetting);
// "[請求期間] " from " ～ " to; "" unless both ends are set.
QString PeriodLine(const InvoicePrintHeader& header, const QString& eraDisplaySetting);

// An amount of the summary boxes: "##,###,###,##0".
QString SummaryAmount(Money amount);
// Brought forward less payments and payment discounts.
Money CarriedForward(const InvoicePrintHeader& header);

// The unit of a line cut to 4 bytes of the Japanese code page, never inside a character.
QString CutUnit(const QString& unit);

}  // namespace rivo::layouts
