#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::invoicing {

// The invoice list on plain paper: every row of "w請求一覧" as the table yields it, ticked or
// not (name, balance, first address line, telephone), under a page header with the period
// from ListPrintHeader, the print date and "Page n / m".
class rpt請求一覧 : public layouts::PrintLayout {
public:
    rpt請求一覧(core::Context& ctx, layouts::PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
};

}  // namespace rivo::invoicing
