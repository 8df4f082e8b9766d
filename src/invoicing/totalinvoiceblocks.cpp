/*
 * Builds the text blocks of a total-invoice slip: the customer's address, the company's details, a
 * date and the billing period. The address blocks are put together line by line, and an empty part
 * leaves out its line break too, so no gap appears. The period uses the same date format as the
 * single date, chosen by the era setting.
 */
#include "invoicing/totalinvoiceblocks.h"

#include "core/companysettings.h"
#include "core/customerinfo.h"
#include "core/postal/postalcode.h"
#include "platform/text/datetext.h"

namespace rivo::invoicing {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString TotalInvoiceCustomerBlock(const core::CustomerInfo& c) {
    QString text;
    if (!c.郵便番号.isEmpty())
        text += QStringLiteral("〒") + core::FormatPostalCode(c.郵便番号) + kCrLf;
    // An empty first address line would print as a blank line inside the block.
    if (!c.住所1.isEmpty()) text += c.住所1 + kCrLf;
    if (!c.住所2.isEmpty()) text += c.住所2 + kCrLf;
    // The phone line closes the block without a line break, and its label stays even when there is
    // no number.
    return text + QStringLiteral("TEL ") + c.電話番号;
}

QString TotalInvoiceCompanyBlock(const core::CompanySettings& c) {
    QString text;
    if (!c.CompanyPostalCode.isEmpty())
        text += QStringLiteral("〒") + core::FormatPostalCode(c.CompanyPostalCode) + kCrLf;
    if (!c.CompanyAddress.isEmpty()) text += c.CompanyAddress + kCrLf;
    // Phone and fax share a line, so the break is added once after both, if either is set. With a
    // fax alone the line starts with the two spaces before "FAX".
    if (!c.CompanyPhone.isEmpty()) text += QStringLiteral("TEL ") + c.CompanyPhone;
    if (!c.CompanyFax.isEmpty()) text += QStringLiteral("  FAX ") + c.CompanyFax;
    if (!c.CompanyPhone.isEmpty() || !c.CompanyFax.isEmpty()) text += kCrLf;
    if (!c.CompanyBank1.isEmpty()) text += c.CompanyBank1 + kCrLf;
    if (!c.CompanyBank2.isEmpty()) text += c.CompanyBank2 + kCrLf;
    // The third bank line ends the text without a break; when it is empty, the text ends with the
    // break of the part before it.
    return text + c.CompanyBank3;
}

QString TotalInvoiceDate(const QDate& date, const QString& era) {
    return text::formatDate(date, text::isWesternEra(era) ? QStringLiteral("yyyy/mm/dd")
                                                          : QStringLiteral("gggee年mm月dd日"));
}

std::optional<QString> TotalInvoicePeriod(const std::optional<QDate>& start,
                                          const std::optional<QDate>& end, const QString& era) {
    // Only two missing dates give nullopt; a single date still gives a text.
    if (!start && !end) return std::nullopt;
    QString text;
    // Under the western setting, 1 to 30 April 2024 gives "2024/04/01 ～ 2024/04/30". The label
    // belongs to the start date, so a period with only an end begins with " ～ " in either style.
    if (start)
        text = (text::isWesternEra(era) ? QString() : QStringLiteral("請求期間  ")) +
               TotalInvoiceDate(*start, era);
    if (end) text += QStringLiteral(" ～ ") + TotalInvoiceDate(*end, era);
    return text;
}

}  // namespace rivo::invoicing
