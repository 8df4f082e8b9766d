#pragma once

#include <QStringList>
#include <optional>

namespace rivo::core {
struct PrintFormRecord;
}
namespace rivo::report {
class Report;
}

namespace rivo::layouts {

// The per-copy print switches of copy k: unit prices and amounts.
struct CopySwitches {
    bool unitPrice = true;
    bool amount = true;
};

// The switches of copy `copyIndex` when it is one of the layout's copies (1 to `copies`);
// nullopt for any other index (a part started outside a page run), which changes nothing.
std::optional<CopySwitches> SwitchesOfCopy(const core::PrintFormRecord& form, int copyIndex,
                                           int copies);

// The field names of the slip parts the multi-copy steps work on.
inline const QStringList kUnitPriceFields{QStringLiteral("txt単価"),
                                          QStringLiteral("txt単価小数部")};
inline const QString kAmountField = QStringLiteral("txt金額");
// In the order the footer step sets their tops.
inline const QStringList kTotalFields{QStringLiteral("txt税抜計"), QStringLiteral("txt合計"),
                                      QStringLiteral("txt税計"), QStringLiteral("txt入金計")};

// Detail of a part: unit price and its decimals, and the amount, shown by the copy's switches.
void ApplyCopyLineSwitches(report::Report& part, const std::optional<CopySwitches>& copy);

// GroupFooter1 of a part: footer height = base + pad, and the totals row at top = pad, so the
// totals stand on the printed totals row however few lines the page has.
void PadPartFooter(report::Report& part, double baseHeight, double pad);

// On a page that is not the slip's last (the page-number texts differ), the totals print
// `masks` in kTotalFields order.
void MaskPageTotals(report::Report& part, const QStringList& masks);

// The totals are hidden in a copy whose unit prices or amounts are switched off.
void HideCopyTotals(report::Report& part, const std::optional<CopySwitches>& copy);

}  // namespace rivo::layouts
