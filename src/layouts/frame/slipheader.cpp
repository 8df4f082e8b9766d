/*
 * Copies a slip's header and totals from the print header, company settings and form record into
 * the layout's named fields. FillSlipHeader writes texts first, then fonts, then the tops of the
 * company block, since the last step depends on a text set earlier. FillSlipTotals is independent
 * of it.
 */
#include "layouts/frame/slipheader.h"

#include "core/companysettings.h"
#include "core/printform/printformrecord.h"
#include "layouts/frame/blockfonts.h"
#include "layouts/frame/headerblocks.h"
#include "layouts/frame/printheaders.h"
#include "platform/report/report.h"

namespace rivo::layouts {

using report::Control;

void FillSlipHeader(report::Report& layout, const core::CompanySettings& company,
                    const SlipPrintHeader& h, const core::PrintFormRecord& r,
                    const SlipHeaderRules& rules) {
    // When no date text results, the field keeps the text it already has.
    if (const auto date = SlipDateText(h.SlipDate, company.EraDisplaySetting))
        layout.control(QStringLiteral("txt日付")).text = *date;
    layout.control(QStringLiteral("txtトータルページ")).text = QString::number(h.TotalPages);
    layout.control(QStringLiteral("txtカレントページ")).text = QString::number(h.CurrentPage);
    layout.control(QStringLiteral("txt伝票番号")).text = h.SlipNo;

    Control& name = layout.control(QStringLiteral("txt自社名"));
    Control& name2 = layout.control(QStringLiteral("txt自社名2"));
    Control& info = layout.control(QStringLiteral("txt自社情報"));
    // With the switch off, the three company fields are left untouched. With it on, an empty
    // company name keeps the field's present text, while the information is overwritten in any
    // case.
    if (r.自社情報印刷) {
        if (!company.CompanyName.isEmpty()) name.text = company.CompanyName;
        if (!company.CompanyName2.isEmpty()) name2.text = company.CompanyName2;
        info.text = CompanyInfoText(company);
    }

    const QString printName = h.PrintName.toString();
    const QString shownName =
        rules.printNameFirst && !printName.isEmpty() ? printName : h.CustomerName.toString();
    Control& customer = layout.control(QStringLiteral("txt顧客名"));
    // The two blanks are added even when the honorific is empty.
    customer.text = shownName + QStringLiteral("  ") + h.Honorific;
    Control& customerInfo = layout.control(QStringLiteral("txt顧客情報"));
    customerInfo.text = SlipCustomerInfoText(h, r.電話番号印刷);
    layout.control(QStringLiteral("txt担当者")).text = h.Staff;

    ApplyHeaderBlockFonts(layout, r,
                          {rules.customerNameSize, rules.customerInfoSize, rules.companyNameSize,
                           rules.companyInfoSize});

    name2.setTop(rules.companyName2Top);
    // Tests the field's text, not the company setting, so it must follow the company block above.
    // With tops 300 and 600, the information stands at 300 when the second name is empty,
    // otherwise at 600.
    info.setTop(name2.text.isEmpty() ? rules.companyName2Top : rules.companyInfoTop);
}

void FillSlipTotals(report::Report& layout, const SlipPrintHeader& h) {
    // These are ready-made display texts; nothing is calculated or formatted here.
    layout.control(QStringLiteral("txt税抜計")).text = h.Subtotal;
    layout.control(QStringLiteral("txt税計")).text = h.Tax;
    layout.control(QStringLiteral("txt合計")).text = h.Total;
    layout.control(QStringLiteral("txt入金計")).text = h.Payment;
}

}  // namespace rivo::layouts
