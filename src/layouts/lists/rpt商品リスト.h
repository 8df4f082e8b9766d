#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The product list on blank A4: one line per row of the product screen's list "w商品マスタ",
// as the screen lists it, under a page header with the print date, "Page n / m" and the
// class the list was narrowed to (ListPrintHeader.ListCaption).
class rpt商品リスト : public PrintLayout {
public:
    rpt商品リスト(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::layouts
