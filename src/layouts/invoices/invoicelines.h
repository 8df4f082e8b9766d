#pragma once

#include <cstdint>

namespace rivo::report {
class Report;
}

namespace rivo::layouts {

// What a form does to each invoice line before it prints: the product name's size fitted to
// its column (no fitting with width 0), and the unit cut to 4 bytes when even the smallest
// size leaves it cut by its box.
struct InvoiceLineRules {
    double fitWidth = 0;
    std::int16_t fitMode = 0;
    bool cutUnit = false;
};

// Applies the rules to the fields txt商品名 and txt単位 of the line being formatted; the number
// columns txt数量 and txt単価 print "#,###", a value above -1 as "-0".
void FormatInvoiceLine(report::Report& layout, const InvoiceLineRules& rules);

}  // namespace rivo::layouts
