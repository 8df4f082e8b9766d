#pragma once

#include <QString>
#include <optional>

#include "layouts/frame/multicopy.h"

namespace rivo::report {
class Report;
}

namespace rivo::layouts {

// The page's lines of a delivery slip, as the print driver writes them for each page.
inline const QString kSlipLineSource = QStringLiteral("select * from w売伝明細印刷 order by rowid");

// The product name's font size fitted to its 85 mm column (txt商品名).
void FitSlipProductName(report::Report& layout);

// Detail_Format of a slip line: unit price and amount shown by the copy's switches, quantity
// and unit price through their whole part, and the product name fitted when `fitName` is set.
void FormatSlipLine(report::Report& layout, const std::optional<CopySwitches>& copy, bool fitName);

}  // namespace rivo::layouts
