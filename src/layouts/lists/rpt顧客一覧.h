#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::layouts {

// The customer list: two lines per ticked customer of the customer screen ("w顧客一覧印刷",
// in the list's order) under a page header with the class filter, the print date and
// "Page n / m".
class rpt顧客一覧 : public PrintLayout {
public:
    rpt顧客一覧(core::Context& ctx, PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::layouts
