#pragma once

#include <QString>

namespace rivo::core {
struct CompanySettings;
struct PrintFormRecord;
}  // namespace rivo::core
namespace rivo::report {
class Report;
}

namespace rivo::layouts {

struct SlipPrintHeader;

// What differs between the slip headers of D620, D630, D640 and D650.
struct SlipHeaderRules {
    // Block font sizes when the record's size is 0.
    double customerNameSize = 16;
    double customerInfoSize = 11;
    double companyNameSize = 16;
    double companyInfoSize = 11;
    // D620 prints the slip's print name in place of the customer name when there is one.
    bool printNameFirst = false;
    // Tops of the second company name and of the information, which moves up into the
    // second name's line when that prints nothing.
    double companyName2Top = 0;
    double companyInfoTop = 0;
};

// The slip header of the pre-printed slips: date by the era setting, page numbers, slip
// number, company block (while 自社情報印刷 is on), customer name and information (TEL and
// FAX while 電話番号印刷 is on), staff, the block fonts and the company block's tops. The
// fields are txt日付, txtカレントページ, txtトータルページ, txt伝票番号, txt自社名, txt自社名2,
// txt自社情報, txt顧客名, txt顧客情報 and txt担当者.
void FillSlipHeader(report::Report& layout, const core::CompanySettings& company,
                    const SlipPrintHeader& header, const core::PrintFormRecord& form,
                    const SlipHeaderRules& rules);

// The four totals of the slip: subtotal, tax, total and payment as the boxes showed them.
void FillSlipTotals(report::Report& layout, const SlipPrintHeader& header);

}  // namespace rivo::layouts
