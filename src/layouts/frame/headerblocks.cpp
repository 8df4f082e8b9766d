/*
 * Builds the multi-line texts and the date text that slip layouts put into their header blocks.
 * The company text can end with the lines of BankLinesText, which also serves alone; the customer
 * text is assembled separately. Both date functions read through readSlipDate but differ in the
 * output form and in what an unreadable text gives.
 */
#include "layouts/frame/headerblocks.h"

#include "core/companysettings.h"
#include "core/datetext.h"
#include "core/postal/postalcode.h"
#include "layouts/frame/printheaders.h"
#include "platform/text/datetext.h"

namespace rivo::layouts {

QString CompanyInfoText(const core::CompanySettings& c, const BankIndent& indent, bool withBanks,
                        bool breakAfterLonePhone) {
    QString text;
    const QString crlf = kCrLf.toString();
    if (!c.CompanyPostalCode.isEmpty())
        text += QStringLiteral("〒") + core::FormatPostalCode(c.CompanyPostalCode) + crlf;
    if (!c.CompanyAddress.isEmpty()) text += c.CompanyAddress + crlf;
    if (!c.CompanyPhone.isEmpty()) {
        text += QStringLiteral("TEL ") + c.CompanyPhone;
        // Where bank lines follow, leaving this break out would run the first bank on behind the
        // phone.
        if (c.CompanyFax.isEmpty() && breakAfterLonePhone) text += crlf;
    }
    if (!c.CompanyFax.isEmpty()) text += QStringLiteral("  FAX ") + c.CompanyFax + crlf;
    return withBanks ? text + BankLinesText(c, indent) : text;
}

// Each printed line ends in a break, the last one too. With only the second bank set, the text is
// its indent, the bank and a break, without the caption.
QString BankLinesText(const core::CompanySettings& c, const BankIndent& indent) {
    const QString crlf = kCrLf.toString();
    QString text;
    if (!c.CompanyBank1.isEmpty()) text += QStringLiteral("取引銀行 ") + c.CompanyBank1 + crlf;
    if (!c.CompanyBank2.isEmpty()) text += indent.second + c.CompanyBank2 + crlf;
    if (!c.CompanyBank3.isEmpty()) text += indent.third + c.CompanyBank3 + crlf;
    return text;
}

QString SlipCustomerInfoText(const SlipPrintHeader& h, bool phoneAndFax) {
    const QString crlf = kCrLf.toString();
    QString text = h.PostalCode.isEmpty() ? QString() : QStringLiteral("〒") + h.PostalCode + crlf;
    if (!h.Address1.isEmpty()) text += h.Address1;
    // From here on a break comes before its line, so a text ending in an address, phone or fax has
    // no trailing break.
    if (!h.Address2.isEmpty()) text += crlf + h.Address2;
    if (!phoneAndFax) return text;
    if (!h.Phone.isEmpty()) {
        text += crlf + QStringLiteral("TEL ") + h.Phone;
        if (!h.Fax.isEmpty()) text += QStringLiteral("  FAX ") + h.Fax;
    } else if (!h.Fax.isEmpty()) {
        text += crlf + QStringLiteral("  FAX ") + h.Fax;
    }
    return text;
}

namespace {

// The header's "yyyy/mm/dd", or a text in the date boxes' own form.
std::optional<QDate> readSlipDate(const QString& slipDate, const text::DateBoxFormats& formats) {
    // The first form that reads the text wins, so the order decides for a text valid in more than
    // one.
    std::optional<QDate> date = core::parseDateText(slipDate);
    if (!date) date = text::parseDate(slipDate, formats.display);
    if (!date) date = text::parseDate(slipDate, formats.edit);
    return date;
}

}  // namespace

std::optional<QString> SlipDateText(const QString& slipDate, const QString& eraDisplaySetting) {
    // This is a set optional holding an empty string, so a caller that writes what it gets clears
    // the field; nullopt below leaves the field alone.
    if (slipDate.trimmed().isEmpty()) return QString();
    const auto date = readSlipDate(slipDate, text::dateBoxFormats(eraDisplaySetting));
    if (!date) return std::nullopt;
    return text::formatDate(*date, text::isWesternEra(eraDisplaySetting)
                                       ? QStringLiteral("yyyy/mm/dd")
                                       : QStringLiteral("g ee/mm/dd"));
}

QString SlipDateAsShown(const QString& slipDate, const QString& eraDisplaySetting) {
    const text::DateBoxFormats formats = text::dateBoxFormats(eraDisplaySetting);
    const auto date = readSlipDate(slipDate, formats);
    return date ? text::formatDate(*date, formats.display) : slipDate;
}

QString TextOrEmpty(const QVariant& v) {
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace rivo::layouts
