#pragma once

#include "layouts/frame/printlayout.h"

namespace rivo::payments {

// The payment list print: one line per row of "w入金一覧" in list order (date, billing
// target, amount, kind) under a page header with the customer, period, print date, total
// received and "Page n / m" from ListPrintHeader.
class rpt入金一覧 : public layouts::PrintLayout {
public:
    rpt入金一覧(core::Context& ctx, layouts::PrintContext& print);

protected:
    void reportStart() override;

private:
    void design();
    void PageHeader_Format();
    void Detail_Format();
};

}  // namespace rivo::payments
