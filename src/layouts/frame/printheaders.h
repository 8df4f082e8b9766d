#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

#include "platform/types/money.h"

namespace rivo::layouts {

// The header records a print driver fills before it runs a layout; the layouts read them
// while they format. Each starts empty; a field a driver does not write keeps what the
// previous print left. "value" fields are QVariant: an invalid QVariant is the empty value.

// A delivery slip or calendar slip print.
struct SlipPrintHeader {
    QString SlipNo;
    QString SlipDate;  // the slip's date, "yyyy/mm/dd"; "" when printed without date
    QString PeriodFrom;
    QString PeriodTo;
    QString PostalCode;
    QString Address1;
    QString Address2;
    QString Phone;
    QString Fax;
    QVariant CustomerName;
    QString CompanyName;
    QString CompanyName2;
    QString Honorific;
    QString Staff;
    QString Subtotal;  // totals as the slip's total boxes display them
    QString Tax;
    QString Payment;
    QString Total;
    int LineCount = 0;
    int TotalPages = 0;
    int CurrentPage = 0;
    QVariant PrintName;
    QVariant Remarks;
    QVariant GroupName;
    QVariant PaymentDate;
    QVariant ReceiptNo;
    QVariant ReceiptDate;
    QVariant ReceiptAmount;
    QVariant Proviso;
};

// The day numbers and weekday letters over the 31 day columns of a calendar slip (entry 31
// is never written); the calendar screen rewrites them each time it lays out its days.
struct CalendarHeadings {
    std::array<QString, 32> CalendarDayTexts;
    std::array<QString, 32> CalendarWeekdayTexts;
};

// An invoice print.
struct InvoicePrintHeader {
    QString PostalCode;
    QString IssueDateText;
    QString Address1;
    QString Address2;
    QString Phone;
    QString Fax;
    QVariant CustomerName;
    QVariant Honorific;
    Money PreviousBilling;
    Money SalesTotal;
    Money TaxTotal;
    Money PaymentTotal;
    Money BalanceTotal;
    QString PeriodFrom;
    QString PeriodTo;
    Money PaymentDiscount;
    int LineCount = 0;
    QVariant PrintName;
    QDate IssueDate;  // invalid = no date
    QVariant Proviso;
    QVariant TotalPages;
    QVariant Copies;
    QVariant ReceiptNo;
    // False when the number is a slip number: only numbers taken from the receipt counter are
    // recorded there once printed.
    bool ReceiptNoFromCounter = true;
    QDate IssueDateA4;
    QVariant ReceiptDate;
    // The blank-A4 invoice of one slip prints its header and totals even without lines; the
    // other A4 invoices print nothing with neither lines nor a previous billing.
    bool PrintsWithoutLines = false;
};

// The stand-alone receipt.
struct ReceiptPrintData {
    QVariant CustomerName;
    QVariant ReceiptDate;
    QVariant ReceiptNo;
    QVariant Amount;
    QVariant Proviso;
    QVariant CompanyName;
    QVariant CompanyName2;
    QVariant CompanyInfo;
    QVariant AmountPrefix;
    QVariant AmountSuffix;
};

// Lists, rankings, ledger cards and master lists.
struct ListPrintHeader {
    QString CustomerName;
    QString PeriodFrom;
    QString PeriodTo;
    QString CarryOver;
    QString PaymentTotal;
    QString SalesTotal;
    QString TaxTotal;
    QString Balance;
    QString SlipCount;
    QString ListCaption;
    QDate PrintDate;
    int StartLine = 0;
};

// Run first by every invoice driver: empties the customer, period and amount fields and
// leaves the rest (line and page counts, print name, dates, receipt fields, copies).
void ClearInvoicePrintHeader(InvoicePrintHeader& header);

}  // namespace rivo::layouts
