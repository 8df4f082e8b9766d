#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace rivo::core {
struct CompanySettings;
}

namespace rivo::layouts {

struct SlipPrintHeader;

// The texts of the header blocks. Line breaks are CR LF, as the forms have always printed.
inline constexpr QStringView kCrLf = u"\r\n";

// The bank-line indents of the company information.
struct BankIndent {
    QString second = QStringLiteral("　　　　 ");
    QString third = QStringLiteral("　　　　 ");
};

// The company information, each line only when its value is not empty: "〒" and the postal
// code (through FormatPostalCode), the address, "TEL " and the phone (its line break only
// when there is no fax, so phone and fax share a line), "  FAX " and the fax, then the
// three bank lines unless `withBanks` is false (the receipt blocks). Without
// `breakAfterLonePhone` a phone without fax ends the text with no line break (the D620 stub).
QString CompanyInfoText(const core::CompanySettings& company, const BankIndent& indent = {},
                        bool withBanks = true, bool breakAfterLonePhone = true);

// The bank lines alone: "取引銀行 " and the first bank, then the second and third after their
// indents, each line only when its bank is set (the first printed line may be indented).
QString BankLinesText(const core::CompanySettings& company, const BankIndent& indent = {});

// The customer information of the slip forms: "〒" and the postal code and a line break,
// the first address, a line break and the second address; with `phoneAndFax`, a line break
// and "TEL " and the phone, then "  FAX " and the fax (a line break before the fax when
// there is no phone). The postal code arrives formatted by the driver.
QString SlipCustomerInfoText(const SlipPrintHeader& header, bool phoneAndFax);

// The slip date of a slip header: nullopt when the text reads as no date (the field keeps
// its text), "" for an empty date, else "yyyy/mm/dd" with the Western setting "西暦" and
// "g ee/mm/dd" with any other.
std::optional<QString> SlipDateText(const QString& slipDate, const QString& eraDisplaySetting);
// The slip date of a slip header as the date boxes show it under the setting; the text itself
// when it reads as no date.
QString SlipDateAsShown(const QString& slipDate, const QString& eraDisplaySetting);

// A stored number or text as a block prints it: Null or no value prints nothing.
QString TextOrEmpty(const QVariant& value);

}  // namespace rivo::layouts
