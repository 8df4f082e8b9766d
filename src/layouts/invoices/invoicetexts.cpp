/*
 * Turns the raw fields of an invoice print header into the texts the forms print: customer block,
 * name line, dates, billing period and amounts. The functions keep no state and touch no control,
 * so they can be called in any order and on every page. Missing parts are dealt with here by
 * leaving out their marks, captions or separators, as the chosen style requires.
 */
#include "layouts/invoices/invoicetexts.h"

#include "core/postal/postalcode.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/printheaders.h"
#include "platform/report/valueformat.h"
#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"
#include "platform/text/sjis.h"

namespace rivo::layouts {

namespace {

// Without a code the mark goes too, which lets EachEnded drop the whole line by testing it for
// empty.
QString postalLine(const QString& code) {
    return code.isEmpty() ? QString() : QStringLiteral("〒") + core::FormatPostalCode(code);
}

}  // namespace

QString InvoiceCustomerInfo(const InvoicePrintHeader& h, CustomerLines style) {
    const QString crlf = kCrLf.toString();
    if (style == CustomerLines::ThreeLines)
        return postalLine(h.PostalCode) + crlf + h.Address1 + crlf + h.Address2;
    if (style == CustomerLines::EachEnded) {
        QString text;
        for (const QString& part : {postalLine(h.PostalCode), h.Address1, h.Address2})
            if (!part.isEmpty()) text += part + crlf;
        return text;
    }
    // The break stands before each address, so a missing postal code leaves an empty first line
    // and the addresses keep their place below it.
    QString text = postalLine(h.PostalCode);
    for (const QString& address : {h.Address1, h.Address2})
        if (!address.isEmpty()) text += crlf + address;
    if (style == CustomerLines::CompactWithPhone) {
        if (!h.Phone.isEmpty()) {
            text += crlf + QStringLiteral("TEL ") + h.Phone;
            if (!h.Fax.isEmpty()) text += QStringLiteral(" FAX ") + h.Fax;
        } else if (!h.Fax.isEmpty()) {
            text += crlf + QStringLiteral("FAX ") + h.Fax;
        }
    }
    return text;
}

QString InvoiceCustomerName(const InvoicePrintHeader& h, bool printName) {
    const QString honorific = TextOrEmpty(h.Honorific);
    if (!printName) return TextOrEmpty(h.CustomerName) + QLatin1Char(' ') + honorific;
    // The print name wins only when it has text; with an empty one the customer name still prints.
    const QString name =
        TextOrEmpty(h.PrintName).isEmpty() ? TextOrEmpty(h.CustomerName) : TextOrEmpty(h.PrintName);
    return honorific.isEmpty() ? name : name + QLatin1Char(' ') + honorific;
}

QString InvoiceDateText(const QVariant& date, const QString& eraDisplaySetting) {
    return report::formatValue(text::isWesternEra(eraDisplaySetting)
                                   ? QStringLiteral("yyyy年mm月dd日")
                                   : QStringLiteral("gggee年mm月dd日"),
                               date);
}

QString IssueDateLine(const QDate& issueDate, const QString& eraDisplaySetting) {
    if (!issueDate.isValid()) return {};
    return QStringLiteral("[発行日]  ") + InvoiceDateText(issueDate, eraDisplaySetting);
}

QString PeriodLine(const InvoicePrintHeader& h, const QString& eraDisplaySetting) {
    // One missing end drops the whole line, caption included, so a half-open period never prints.
    if (h.PeriodFrom.isEmpty() || h.PeriodTo.isEmpty()) return {};
    return QStringLiteral("[請求期間] ") + InvoiceDateText(h.PeriodFrom, eraDisplaySetting) +
           QStringLiteral(" ～ ") + InvoiceDateText(h.PeriodTo, eraDisplaySetting);
}

QString SummaryAmount(Money amount) {
    return text::formatNumber(amount, QStringLiteral("##,###,###,##0"));
}

// With 100,000 billed before, 60,000 paid and a discount of 500, 39,500 is carried forward; an
// overpayment makes it negative.
Money CarriedForward(const InvoicePrintHeader& h) {
    return h.PreviousBilling - h.PaymentTotal - h.PaymentDiscount;
}

// Full-width characters count 2 bytes: "ケース" is 6 bytes and becomes "ケー", while "kg" is 2 and
// stays whole.
QString CutUnit(const QString& unit) {
    return text::sjisLength(unit) > 4 ? text::sjisLeft(unit, 4) : unit;
}

}  // namespace rivo::layouts
